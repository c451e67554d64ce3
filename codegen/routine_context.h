#pragma once
// The state of the routine whose body is being translated: its variables,
// the compiler's temporaries, the block levels and the C indentation, and
// the labels of the loops and switches around the statement being written.
// Each routine's C function is written with a context of its own
// (codegen/routine_emit.cpp); while it is, the compiler reaches it as
// `Compiler::routine_context`.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "base/fail.h"
#include "codegen/variable.h"
#include "compiler/compiler.h"

struct Routine_Declaration;
struct Token;
struct Type;

struct Routine_Context {
  Compiler& compiler;
  Routine_Declaration* routine;                ///< the routine being translated
  std::vector<std::uint32_t> break_labels;     ///< label numbers for `break`, innermost loop last; 0: none yet
  std::vector<std::uint32_t> continue_labels;  ///< label numbers for `continue`
  std::vector<std::uint32_t> loop_levels;      ///< the level of each enclosing loop
  std::vector<std::uint32_t> switch_levels;    ///< the level of each enclosing switch
  std::uint32_t label_count = 0;               ///< generated C labels so far
  bool cast_suppress = false;                  ///< set while a call statement's expression is emitted
  Token* callee_name = nullptr;                ///< the name of the routine that the call being emitted reads
  std::uint32_t level = 0;                     ///< block nesting depth
  std::uint32_t c_indent = 0;                  ///< C indentation depth: four blanks a level
  std::deque<Variable> variable_store;         ///< every variable and temporary, owned here
  std::vector<Variable*> variables;            ///< arguments and locals, in insertion order
  Name_Table<Variable*> variable_table;        ///< arguments and locals by name
  std::vector<Variable*> temporaries;          ///< the temporaries `t__<n>`, in order
  /// Locals defined in the open blocks, in the order defined: a block's end
  /// looks only at its own, not at every variable of the routine.
  std::vector<Variable*> defined_locals;
  std::vector<std::size_t> block_starts;  ///< where each open block's locals begin in `defined_locals`

  Routine_Context(Compiler& compiler, Routine_Declaration* routine) : compiler(compiler), routine(routine) {}

  /// Enters an argument (level 0) or a local under its C name
  /// (`variable_c_name`); a second one of the same name is reported and the
  /// first returned.
  Variable* variable_insert(std::string_view name, Type* type, bool is_argument);
  /// The same for a name written in the source, which must not be the name
  /// of a type or of a temporary: in C it would hide the type from the
  /// declarations after it, or be declared twice. An argument of a
  /// `takes_import` clause keeps its name in C (`is_import`): the clause's
  /// C declaration names it.
  Variable* variable_insert(Token* name, Type* type, bool is_argument, bool is_import = false);
  /// The C name of a variable named `name`: the name, or the name followed
  /// by "___k" where C would read the name as something else (a keyword, a
  /// macro, a name kept for C's implementation) or where the variable would
  /// hide from the statements a C name they write (an external routine's C
  /// function or a named external's C object that the module sees, the
  /// runtime's CAST union, a C name of the form `Type__name`). A name that
  /// ends in "___k" gets the suffix too, so two variables never share a C
  /// name.
  std::string variable_c_name(std::string_view name);
  /// Whether `name` has the form of the C names that generated code gives
  /// typed names and enumerators (`Type__name`, `Type___value`, the
  /// runtime's `Zarn_C_C__...`), or of a name already given the suffix.
  bool is_generated_form(std::string_view name) const;
  /// Enters a variable under the C name given.
  Variable* variable_enter(std::string_view name, std::string c_name, Type* type, bool is_argument);
  /// Whether `name` is the C name of an external that the routine's module sees.
  bool external_c_name_seen(std::string_view name);
  Variable* variable_lookup(Name name) const;
  /// Defines a local in the current block: it gets the block's level until
  /// the block ends. Every definition goes through here.
  void variable_define(Variable* variable);
  /// A new temporary `t__<n>` of `type`; its name.
  const std::string& variable_temporary(Type* type);

  /// A new variable of `name`, C name `c_name` and `type`, entered nowhere yet.
  Variable* variable_make(std::string_view name, std::string c_name, Type* type);

  /// One block level deeper (variables) and one C indentation step further.
  void level_begin();
  /// Back out of a block: the locals it defined go out of scope.
  void level_end();
  /// The current C indentation in blanks.
  std::uint32_t c_pad_get() const { return c_indent * 4; }
  /// Appends the current C indentation to `text`.
  void pad_append(std::string& text) const { text.append(c_pad_get(), ' '); }
};

/// The context of the routine whose body `compiler` is translating.
inline Routine_Context& routine_context_get(Compiler& compiler) {
  ZRCC_ASSERT(compiler.routine_context != nullptr);
  return *compiler.routine_context;
}
