// A routine in C: its prototype in the module header, and its function in
// the C file (signature, declarations of locals and temporaries, body,
// closing brace).
#include "base/arena.h"
#include "codegen/c_pointer.h"
#include "codegen/code_chunk.h"
#include "codegen/declaration_emit.h"
#include "codegen/floating.h"
#include "codegen/routine_context.h"
#include "codegen/statement_emit.h"
#include "compiler/c_text.h"
#include "compiler/compiler.h"
#include "declarations/routine_declaration.h"
#include "syntax/root.h"

namespace {

Type* owner_type(Routine_Declaration* routine) { return routine->typed_name->type; }

/// The C return type and `declarator` (the function's name and arguments).
/// A routine that returns a routine type returns a pointer to a function,
/// whose C declaration is written around the function's declarator.
std::string c_function_head(Routine_Declaration* routine, std::string_view declarator, Compiler& compiler) {
  Type* return_type = Routine_Declaration_return_type(routine);
  if (Type::is_routine(return_type)) {
    return Type::c_type(return_type, owner_type(routine), declarator, compiler.type_context);
  }
  return form("%s% %s%", Type::c_type(return_type, owner_type(routine), "", compiler.type_context), declarator);
}

/// OWNER__NAME: the C name of a routine defined in the language.
std::string c_function_name(Routine_Declaration* routine) {
  return form("%s%__%s%", Type::base_name(owner_type(routine)), routine->typed_name->name->value());
}

/// The C declaration of one argument, with `name` as declarator ("" for
/// the bare type, as prototypes write it).
std::string argument_c_declaration(Routine_Declaration* routine, Routine_Clause take, std::string_view name,
                                   Compiler& compiler) {
  if (take->kind == Routine_Clause_Kind::take_import) return Token::string_convert(take->take_import->string, compiler);
  return Type::c_type(take->take->type, owner_type(routine), name, compiler.type_context);
}

/// `-M` makes the program's main routine the C program's own `main`.
bool is_plain_main(Routine_Declaration* routine, Compiler& compiler) {
  return compiler.settings->plain_main && routine->typed_name->name->value() == "main" &&
         Type::equal(owner_type(routine), compiler.type_zarn_c);
}

/// The signature line(s) and the arguments entered as variables.
void signature_emit(Routine_Declaration* routine, std::string& buffer, Routine_Context& context) {
  Compiler& compiler = context.compiler;
  std::string_view interrupt = Routine_Declaration_interrupt(routine);
  if (!interrupt.empty()) {
    form_append(buffer, "ISR(%s%)\n", interrupt);
    return;
  }
  std::string declarator = is_plain_main(routine, compiler) ? std::string("main") : c_function_name(routine);
  std::vector<Routine_Clause> takes = Routine_Declaration_take_clauses_extract(routine);
  declarator += takes.empty() ? "(void" : "(\n";
  for (std::size_t index = 0; index < takes.size(); index++) {
    Routine_Clause take = takes[index];
    bool is_import = take->kind == Routine_Clause_Kind::take_import;
    Token* argument = is_import ? take->take_import->name : take->take->name;
    Type* type = is_import ? take->take_import->type : take->take->type;
    if (is_import) c_text_check(take->take_import->string, "takes_import", compiler);
    Variable* variable = context.variable_insert(argument, type, true, is_import);
    form_append(declarator, "  %s%%s%", argument_c_declaration(routine, take, variable->c_name, compiler),
                index + 1 < takes.size() ? ",\n" : "");
  }
  form_append(buffer, "%s%\n", c_function_head(routine, declarator + ")", compiler));
}

void locals_register(Routine_Declaration* routine, Routine_Context& context) {
  for (Routine_Clause clause : routine->routine_clauses) {
    if (clause->kind == Routine_Clause_Kind::local) {
      context.variable_insert(clause->local->name, clause->local->type, false);
    }
  }
}

std::string body_emit(Routine_Declaration* routine, Routine_Context& context) {
  std::string code;
  context.level_begin();
  for (Routine_Clause clause : routine->routine_clauses) Routine_Clause_visit(clause, code, context.compiler);
  context.level_end();
  return code;
}

/// The last clause of the body that is not a blank or comment line: the
/// closing brace stands at its line, so stepping leaves the routine from there.
Token* last_clause_location(Routine_Declaration* routine) {
  Node_List<Routine_Clause> clauses = routine->routine_clauses;
  for (auto clause = clauses.rbegin(); clause != clauses.rend(); ++clause) {
    Routine_Clause_Kind kind = (*clause)->kind;
    if (kind != Routine_Clause_Kind::end_of_line && kind != Routine_Clause_Kind::note) {
      return Routine_Clause_location_get(*clause);
    }
  }
  return routine->routine;
}

/// A routine with a result must not run off its end: its last statement
/// (blank and comment lines aside) is a `return` or a `fail`.
void end_check(Routine_Declaration* routine, Compiler& compiler) {
  Type* return_type = Routine_Declaration_return_type(routine);
  if (return_type == nullptr) return;
  Node_List<Routine_Clause> clauses = routine->routine_clauses;
  for (auto clause = clauses.rbegin(); clause != clauses.rend(); ++clause) {
    Routine_Clause_Kind kind = (*clause)->kind;
    if (kind == Routine_Clause_Kind::end_of_line || kind == Routine_Clause_Kind::note) continue;
    if (kind != Routine_Clause_Kind::return_ && kind != Routine_Clause_Kind::fail) {
      compiler.log(routine->typed_name->at_sign,
                   form("%t% returns %t% but does not end in return/fail", routine->typed_name, return_type));
    }
    return;
  }
}

/// Locals, and the variables the body defined, then the temporaries; the
/// arguments (level 0) are declared by the signature.
void declarations_emit(Routine_Declaration* routine, std::string& buffer, const Routine_Context& context) {
  auto declare = [&](Variable* variable) {
    form_append(buffer, "    %s%;\n",
                Type::c_type(variable->type, owner_type(routine), variable->c_name, context.compiler.type_context));
  };
  for (Variable* variable : context.variables) {
    if (variable->level != 0) declare(variable);
  }
  for (Variable* temporary : context.temporaries) declare(temporary);
}

/// A cast routine is a C cast of its value to its target, which C makes of
/// no floating value to a pointer or back.
void scalar_cast_check(Routine_Declaration* routine, Type* cast, Compiler& compiler) {
  std::vector<Routine_Clause> takes = Routine_Declaration_take_clauses_extract(routine);
  if (takes.empty() || takes[0]->kind != Routine_Clause_Kind::take) return;
  Type* value = takes[0]->take->type;
  bool floating_value = is_floating(value, compiler.type_context);
  bool floating_cast = is_floating(cast, compiler.type_context);
  if ((floating_value && Type_is_c_pointer(cast, compiler)) || (floating_cast && Type_is_c_pointer(value, compiler))) {
    compiler.trace(Type::location_get(cast));
    compiler.log(Type::location_get(cast), form("scalar_cast can not make %t% of %t%: C casts no floating value "
                                                "to a pointer or back",
                                                cast, value));
  }
}

}  // namespace

void Routine_Declaration_h_externs_emit(Routine_Declaration* routine, std::string& buffer, Compiler& compiler) {
  std::string_view external = Routine_Declaration_external(routine);
  std::string declarator = external.empty() ? c_function_name(routine) : std::string(external);
  declarator += "(";
  std::vector<Routine_Clause> takes = Routine_Declaration_take_clauses_extract(routine);
  if (takes.empty()) declarator += "void";
  for (std::size_t index = 0; index < takes.size(); index++) {
    if (index > 0) declarator += ", ";
    declarator += argument_c_declaration(routine, takes[index], "", compiler);
  }
  form_append(buffer, "extern %s%;\n", c_function_head(routine, declarator + ")", compiler));
}

void Routine_Declaration_c_emit(Routine_Declaration* routine, std::string& buffer, Compiler& compiler) {
  // These routines are C functions, casts or indexing written elsewhere.
  if (Type* cast = Routine_Declaration_scalar_cast(routine)) scalar_cast_check(routine, cast, compiler);
  if (!Routine_Declaration_external(routine).empty() || Routine_Declaration_scalar_cast(routine) != nullptr ||
      Routine_Declaration_c_array_access(routine)) {
    return;
  }
  // The types and copies made for the body last only while it is written.
  Arena_Scratch_Scope scratch;
  Routine_Context context(compiler, routine);
  compiler.routine_context = &context;
  compiler.undefs_append(buffer);
  std::size_t head = buffer.size();
  signature_emit(routine, buffer, context);
  buffer += "{\n";
  locals_register(routine, context);
  std::string code = body_emit(routine, context);
  buffer.insert(head, compiler.word_adapters_pending);
  std::size_t start = head + compiler.word_adapters_pending.size();
  compiler.word_adapters_pending.clear();
  end_check(routine, compiler);
  declarations_emit(routine, buffer, context);
  buffer += code;
  line_directive_append(buffer, compiler, last_clause_location(routine));
  buffer += "}\n\n";
  line_directives_insert(buffer, start, compiler, routine->routine);
  compiler.routine_context = nullptr;
  Code_Chunk_release_all();
}
