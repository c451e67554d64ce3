// Loops to C: while, and the break and continue that leave or restart one.
#include <cstdint>
#include <limits>

#include "base/fail.h"
#include "base/unsigned_convert.h"
#include "codegen/emit_support.h"
#include "codegen/expression_emit.h"
#include "codegen/statement_emit.h"
#include "syntax/statement.h"

// while loops, and the break and continue labels they place.
void While_Statement_visit(While_Statement* statement, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  compiler.pad_append(buffer);
  form_append(buffer, "while (%s%) {\n", condition_code(statement->expression, compiler));
  std::size_t loops = compiler.loop_levels.size();
  ZRCC_ASSERT(compiler.break_labels.size() == loops && compiler.continue_labels.size() == loops);
  compiler.break_labels.push_back(0);
  compiler.continue_labels.push_back(0);
  compiler.loop_levels.push_back(compiler.level);
  compiler.level_begin();
  for (Statement* body_statement : statement->statements) {
    Statement_visit(body_statement, buffer, compiler);
  }
  if (compiler.continue_labels[loops] != 0) {
    compiler.pad_append(buffer);
    form_append(buffer, "continue__%d%:;\n", compiler.continue_labels[loops]);
  }
  compiler.level_end();
  compiler.pad_append(buffer);
  buffer += "}\n";
  if (compiler.break_labels[loops] != 0) {
    compiler.pad_append(buffer);
    form_append(buffer, "break__%d%:;\n", compiler.break_labels[loops]);
  }
  compiler.break_labels.resize(loops);
  compiler.continue_labels.resize(loops);
  compiler.loop_levels.resize(loops);
}

// break and continue, with or without a loop count. A C break or continue
// reaches only the innermost loop, and a break inside a switch only leaves
// the switch, so every other jump goes to a label that the loop writer
// places after the loop (break) or at the end of its body (continue).
namespace {

/// One kind of jump: its word and the loops' labels for it.
struct Jump {
  std::string_view word;
  std::vector<std::uint32_t> Compiler::*labels;
};

constexpr Jump break_jump{"break", &Compiler::break_labels};
constexpr Jump continue_jump{"continue", &Compiler::continue_labels};

/// The label of the loop `depth` loops out from the innermost (0), made on
/// first need.
std::uint32_t label_get(Compiler& compiler, const Jump& jump, std::size_t depth) {
  std::vector<std::uint32_t>& labels = compiler.*jump.labels;
  ZRCC_ASSERT(labels.size() == compiler.loop_levels.size());
  std::uint32_t& label = labels[labels.size() - 1 - depth];
  if (label == 0) {
    label = ++compiler.label_count;
  }
  return label;
}

/// Whether a switch lies between the jump and its innermost loop.
bool switch_inside_loop(const Compiler& compiler) {
  return !compiler.switch_levels.empty() && compiler.switch_levels.back() > compiler.loop_levels.back();
}

/// Writes the jump out of (or on in) the loop `count` loops out, counting
/// the innermost as 1. `location` is where a problem is reported.
void jump_write(const Jump& jump, std::uint32_t count, Token* location, std::string& buffer, Compiler& compiler) {
  std::size_t loops = compiler.loop_levels.size();
  if (count > loops) {
    compiler.log(location, form("Currently nested in %d% loops, %s% %d% will not work", loops, jump.word, count));
    return;
  }
  compiler.pad_append(buffer);
  if (count == 1 && !switch_inside_loop(compiler)) {
    form_append(buffer, "%s%;\n", jump.word);
  } else {
    form_append(buffer, "goto %s%__%d%;\n", jump.word, label_get(compiler, jump, count - 1));
  }
}

/// A jump without a count leaves (or goes on in) the innermost loop.
void empty_jump(const Jump& jump, Token* end_of_line, std::string& buffer, Compiler& compiler) {
  if (compiler.phase != Phase::c_emit) return;
  if (compiler.loop_levels.empty()) {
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
  if (count_overflows(number->value)) {
    compiler.log(number, form("Currently nested in %d% loops, %s% %s% will not work", compiler.loop_levels.size(),
                              jump.word, number->value));
    return;
  }
  std::uint32_t count = unsigned_convert(number->value);
  if (count == 0) {
    compiler.log(number, form("%s% must be followed by a positive number, not %qv%", jump.word, number->value));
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
