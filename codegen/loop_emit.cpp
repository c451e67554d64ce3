// Loops to C: while, and the break and continue that leave or restart one.
#include <cstdint>
#include <limits>

#include "base/fail.h"
#include "base/unsigned_convert.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/routine_context.h"
#include "codegen/statement_emit.h"
#include "syntax/statement.h"

// while loops, and the break and continue labels they place.
void While_Statement_visit(While_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  Routine_Context& context = routine_context_get(compiler);
  context.pad_append(buffer);
  form_append(buffer, "while (%s%) {\n", condition_code(statement->expression, compiler));
  std::size_t loops = context.loop_levels.size();
  ZRCC_ASSERT(context.break_labels.size() == loops && context.continue_labels.size() == loops);
  context.break_labels.push_back(0);
  context.continue_labels.push_back(0);
  context.loop_levels.push_back(context.level);
  context.level_begin();
  for (Statement body_statement : statement->statements) {
    Statement_visit(body_statement, buffer, compiler);
  }
  if (context.continue_labels[loops] != 0) {
    context.pad_append(buffer);
    form_append(buffer, "continue__%d%:;\n", context.continue_labels[loops]);
  }
  context.level_end();
  context.pad_append(buffer);
  buffer += "}\n";
  if (context.break_labels[loops] != 0) {
    context.pad_append(buffer);
    form_append(buffer, "break__%d%:;\n", context.break_labels[loops]);
  }
  context.break_labels.resize(loops);
  context.continue_labels.resize(loops);
  context.loop_levels.resize(loops);
}

// break and continue, with or without a loop count. A C break or continue
// reaches only the innermost loop, and a break inside a switch only leaves
// the switch, so every other jump goes to a label that the loop writer
// places after the loop (break) or at the end of its body (continue).
namespace {

/// One kind of jump: its word and the loops' labels for it.
struct Jump {
  std::string_view word;
  std::vector<std::uint32_t> Routine_Context::*labels;
};

constexpr Jump break_jump{"break", &Routine_Context::break_labels};
constexpr Jump continue_jump{"continue", &Routine_Context::continue_labels};

/// The label of the loop `depth` loops out from the innermost (0), made on
/// first need.
std::uint32_t label_get(Routine_Context& context, const Jump& jump, std::size_t depth) {
  std::vector<std::uint32_t>& labels = context.*jump.labels;
  ZRCC_ASSERT(labels.size() == context.loop_levels.size());
  std::uint32_t& label = labels[labels.size() - 1 - depth];
  if (label == 0) {
    label = ++context.label_count;
  }
  return label;
}

/// Whether a switch lies between the jump and its innermost loop.
bool switch_inside_loop(const Routine_Context& context) {
  return !context.switch_levels.empty() && context.switch_levels.back() > context.loop_levels.back();
}

/// Writes the jump out of (or on in) the loop `count` loops out, counting
/// the innermost as 1. `location` is where a problem is reported.
void jump_write(const Jump& jump, std::uint32_t count, Token* location, std::string& buffer, Compiler& compiler) {
  Routine_Context& context = routine_context_get(compiler);
  std::size_t loops = context.loop_levels.size();
  if (count > loops) {
    compiler.log(location, form("Currently nested in %d% loops, %s% %d% will not work", loops, jump.word, count));
    return;
  }
  context.pad_append(buffer);
  if (count == 1 && !switch_inside_loop(context)) {
    form_append(buffer, "%s%;\n", jump.word);
  } else {
    form_append(buffer, "goto %s%__%d%;\n", jump.word, label_get(context, jump, count - 1));
  }
}

/// A jump without a count leaves (or goes on in) the innermost loop.
void empty_jump(const Jump& jump, Token* end_of_line, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  if (routine_context_get(compiler).loop_levels.empty()) {
    // Written as nothing, the jump would vanish without a word; it is reported.
    compiler.log(end_of_line, form("Currently nested in 0 loops, %s% will not work", jump.word));
    return;
  }
  jump_write(jump, 1, end_of_line, buffer, compiler);
}

/// Whether a count's text denotes a number beyond 32 bits, which the
/// conversion would wrap round to a small count.
bool count_overflows(std::string_view text) {
  Integer_Digits read = integer_digits_read(text);
  return read.out_of_range || read.value > std::numeric_limits<std::uint32_t>::max();
}

void level_jump(const Jump& jump, Token* number, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  if (count_overflows(number->value())) {
    compiler.log(number, form("Currently nested in %d% loops, %s% %s% will not work",
                              routine_context_get(compiler).loop_levels.size(), jump.word, number->value()));
    return;
  }
  std::uint32_t count = unsigned_convert(number->value());
  if (count == 0) {
    compiler.log(number, form("%s% must be followed by a positive number, not %qv%", jump.word, number->value()));
    return;
  }
  jump_write(jump, count, number, buffer, compiler);
}

}  // namespace

void Break_Empty_Statement_visit(Break_Empty_Statement* statement, std::string& buffer, Compiler& compiler) {
  empty_jump(break_jump, statement->end_of_line, buffer, compiler);
}

void Break_Level_Statement_visit(Break_Level_Statement* statement, std::string& buffer, Compiler& compiler) {
  level_jump(break_jump, statement->number, buffer, compiler);
}

void Continue_Empty_Statement_visit(Continue_Empty_Statement* statement, std::string& buffer, Compiler& compiler) {
  empty_jump(continue_jump, statement->end_of_line, buffer, compiler);
}

void Continue_Level_Statement_visit(Continue_Level_Statement* statement, std::string& buffer, Compiler& compiler) {
  level_jump(continue_jump, statement->number, buffer, compiler);
}
