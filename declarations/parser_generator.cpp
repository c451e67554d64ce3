// The parser generator: the parse and traverse routines that a `generate`
// clause names, in the language's own syntax, built from the definition's
// first record or variant clause. They behave as the record and variant
// rules of the compiler's own grammar engine (syntax/grammar_engine.h): a
// record matches its fields in order and puts the position back when one
// fails; a variant takes the first alternative that matches.
#include "base/form.h"
#include "compiler/compiler.h"
#include "declarations/define_declaration.h"
#include "declarations/define_emit.h"
#include "declarations/define_support.h"
#include "syntax/define_clause.h"

namespace {

/// The first record or variant clause; later ones are not part of the grammar.
Define_Clause structure_clause(const Define_Declaration* define) {
  for (Define_Clause clause : define->define_clauses) {
    if (clause->kind == Define_Clause_Kind::record || clause->kind == Define_Clause_Kind::variant) return clause;
  }
  return nullptr;
}

bool is_token(Type* type) { return Type::base_name(type) == "Token"; }

/// The first type argument of a list type.
Type* item_type(Type* type) { return type->parameterized->sub_types->sub_types.front(); }

/// The lexeme a `Token` named `name` matches: its own name, when that names a lexeme.
std::string_view token_lexeme(std::string_view name) { return is_lexeme_string(name) ? name : "symbol"; }

/// The call that parses a field or member `name` of a simple type, after
/// "parse@": a token of the kind it names, the keyword it names, or a node
/// of its type.
void simple_parse_emit(std::string& text, Type* type, std::string_view name) {
  if (is_token(type)) {
    form_append(text, "Token(parser, %s%@Lexeme)\n", token_lexeme(name));
  } else if (Type::base_name(type) == "Keyword") {
    form_append(text, "Keyword(parser, %qv%)\n", name);
  } else {
    form_append(text, "%t%(parser)\n", type);
  }
}

/// The call that parses one record field, after "parse@"; the lexeme that
/// ends a list is the name of the field that follows it.
void field_parse_emit(std::string& text, Field* field, Field* next, Compiler& compiler) {
  Type* type = field->type;
  if (Type::is_parameterized(type)) {
    form_append(text, "%t%(parser, parse@%t%, null@%t%, %s%@Lexeme)\n", type, item_type(type), item_type(type),
                next->name->value());
  } else if (Type::is_routine(type)) {
    compiler.log(field->name, form("parse routine for %t% not allowed", type));
  } else {
    simple_parse_emit(text, type, field->name->value());
  }
}

/// Whether a field or member name is one the generated parse routine needs for
/// its own locals (the parser, a record's saved index, the new node named
/// after its type); such a field would make that routine's text invalid, so
/// it is reported instead.
bool clashes_with_parse_locals(Compiler& compiler, std::string_view field_name, std::string_view type_name,
                               Token* location, bool saves_index) {
  bool clashes =
      field_name == "parser" || (saves_index && field_name == "index") || field_name == form("%l%", type_name);
  if (!clashes) return false;
  compiler.log(location, form("Field %qv% of %s% has a name that its generated parse routine uses for itself",
                              field_name, type_name));
  return true;
}

/// Text A matches the fields in order and returns the null object when one
/// fails; text B builds the record from them.
void record_parse_emit(std::string& a, std::string& b, Define_Declaration* define, Record_Clause* record,
                       Compiler& compiler) {
  std::string_view name = define_name(define);
  a += "    index :@= parser.index\n";
  form_append(b, "    %l% :@= new@%t%()\n", name, define->type);
  std::vector<Field*> fields = fields_of(record->field_clauses);
  for (std::size_t i = 0; i < fields.size(); ++i) {
    Field* field = fields[i];
    std::string_view field_name = field->name->value();
    bool is_list = Type::is_parameterized(field->type);
    if (is_list && i + 1 == fields.size()) {
      compiler.log(field->name, form("List field %qv% is the last field of %s%: no field follows to end the list",
                                     field_name, name));
      continue;
    }
    if (clashes_with_parse_locals(compiler, field_name, name, field->name, true)) continue;
    form_append(a, "    %s% :@= parse@", field_name);
    field_parse_emit(a, field, is_list ? fields[i + 1] : nullptr, compiler);
    if (is_list) {
      form_append(a, "    if %s%.size = 0\n", field_name);
    } else {
      form_append(a, "    if %s% == null@%t%\n", field_name, field->type);
    }
    a += "\tparser.index := index\n";
    form_append(a, "\treturn null@%t%\n\n", define->type);
    form_append(b, "    %l%.%s% := %s%\n", name, field_name, field_name);
  }
  form_append(b, "    return %l%\n\n", name);
}

/// Text A tries the members in order and returns the first that matches;
/// text B returns the null object when none does.
void variant_parse_emit(std::string& a, std::string& b, Define_Declaration* define, Variant_Clause* variant,
                        Compiler& compiler) {
  std::string_view name = define_name(define);
  form_append(a, "    %l% :@= new@%t%()\n", name, define->type);
  form_append(b, "    return null@%t%\n\n", define->type);
  for (Field* member : fields_of(variant->field_clauses)) {
    std::string_view member_name = member->name->value();
    if (clashes_with_parse_locals(compiler, member_name, name, member->name, false)) continue;
    if (Type::is_routine(member->type)) {
      compiler.log(member->name, form("parse routine for %t% not allowed", member->type));
      continue;
    }
    // A keyword member matches its own name, as a keyword field of a record does.
    form_append(a, "    %s% :@= parse@", member_name);
    simple_parse_emit(a, member->type, member_name);
    form_append(a, "    if %s% !== null@%t%\n", member_name, member->type);
    form_append(a, "\t%l%.%s% := %s%\n", name, member_name, member_name);
    form_append(a, "\treturn %l%\n\n", name);
  }
}

/// Text C visits the record's fields in order, or the variant's chosen member.
void structure_traverse_emit(std::string& c, Define_Declaration* define, Define_Clause clause, Compiler& compiler) {
  std::string_view name = define_name(define);
  if (clause->kind == Define_Clause_Kind::variant) {
    form_append(c, "    switch %l%.%s%\n", name, clause->variant->kind_name->value());
    for (Field* member : fields_of(clause->variant->field_clauses)) {
      if (Type::is_routine(member->type)) {
        compiler.log(member->name, form("Traverse of type (%t%) not allowed", member->type));
        continue;
      }
      form_append(c, "      case %s%\n", member->name->value());
      form_append(c, "\tcall traverse@%t%(%l%.%s%, traverser)\n", member->type, name, member->name->value());
    }
    return;
  }
  for (Field* field : fields_of(clause->record->field_clauses)) {
    if (Type::is_routine(field->type)) {
      compiler.log(field->name, form("Traverse of type (%t%) not allowed", field->type));
    } else if (Type::is_parameterized(field->type)) {
      form_append(c, "    call traverse@%t%(%l%.%s%, traverser, traverse@%t%)\n", field->type, name,
                  field->name->value(), item_type(field->type));
    } else {
      form_append(c, "    call traverse@%t%(%l%.%s%, traverser)\n", field->type, name, field->name->value());
    }
  }
}

}  // namespace

void Define_Declaration_parse_generate(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  std::string_view name = define_name(define);
  form_append(buffer, "routine parse@%s%\n", name);
  buffer += "    takes parser Parser\n";
  form_append(buffer, "    returns %s%\n\n", name);
  std::string a;
  std::string b;
  if (Define_Clause clause = structure_clause(define); clause == nullptr) {
  } else if (clause->kind == Define_Clause_Kind::record) {
    record_parse_emit(a, b, define, clause->record, compiler);
  } else {
    variant_parse_emit(a, b, define, clause->variant, compiler);
  }
  // An empty block of local declarations comes first.
  buffer += "\n";
  buffer += a;
  buffer += b;
}

void Define_Declaration_traverse_generate(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  std::string_view name = define_name(define);
  form_append(buffer, "routine traverse@%s%\n", name);
  form_append(buffer, "    takes %l% %t%\n", name, define->type);
  buffer += "    takes traverser Traverser\n";
  buffer += "    returns_nothing\n\n";
  std::string c;
  if (Define_Clause clause = structure_clause(define)) structure_traverse_emit(c, define, clause, compiler);
  buffer += "\n";
  buffer += c;
  buffer += "\n";
}

/// The routines that the `generate` clause names, in its order.
void Define_Declaration_generated_routines_emit(Define_Declaration* define, std::string& buffer, Compiler& compiler) {
  Generate_Clause* generate = Define_Declaration_generate(define);
  if (generate == nullptr) return;
  for (Generate_Name* generate_name : generate->names->sub_types) {
    std::string_view word = generate_name->name->value();
    if (word == "parse") {
      Define_Declaration_parse_generate(define, buffer, compiler);
    } else if (word == "traverse") {
      Define_Declaration_traverse_generate(define, buffer, compiler);
    } else {
      compiler.log(generate_name->name, form("Unrecognized %qv% generate keyword", word));
    }
  }
}
