// The grammar of the C declarations read by interface extraction.
#include "cimport/c_declaration.h"

#include "syntax/grammar_engine.h"

// Lists the parts of each C declaration form in the order they appear in the text, and sets up the
// choices between forms. Typedefs and skipped declarations have parse functions written out here,
// because one records a name and the other accepts arbitrary tokens. A last function gives both
// extern forms a common view.
RECORD(C_Root, LIST(c_declarations), TOKEN(end_of_file))
RECORD(C_Struct, KEYWORD(struct_), SYMBOL(name), TOKEN(open_brace), LIST(fields), TOKEN(close_brace), TOKEN(semicolon))
RECORD(C_Extern1, KEYWORD(extern_), NODE(return_type), SYMBOL(name), TOKEN(open_parenthesis), LIST(arguments),
       TOKEN(close_parenthesis), SYMBOL(attribute), NODE(nest), TOKEN(semicolon))
RECORD(C_Extern2, KEYWORD(extern_), NODE(return_type), SYMBOL(name), TOKEN(open_parenthesis), LIST(arguments),
       TOKEN(close_parenthesis), TOKEN(semicolon))
RECORD(C_Nest1, TOKEN(open_parenthesis), NODE(nest), TOKEN(close_parenthesis))
RECORD(C_Nest2, TOKEN(open_parenthesis), SYMBOL(nothrow), TOKEN(close_parenthesis))
RECORD(C_Field1, NODE(type), SYMBOL(name), TOKEN(open_bracket), TOKEN(number), TOKEN(close_bracket), TOKEN(semicolon))
RECORD(C_Field2, NODE(type), SYMBOL(name), TOKEN(semicolon))
RECORD(C_Argument, NODE(type), SYMBOL(name))

RECORD_TABLE(C_Typedef, KEYWORD(typedef_), NODE(type), SYMBOL(name), TOKEN(semicolon))
RECORD_TRAVERSE(C_Typedef)

C_Typedef* C_Typedef::parse(Parser& parser) {
  // The name is recorded only once the whole declaration has parsed, semicolon included, so a
  // failed attempt adds nothing here.
  C_Typedef* declaration = grammar::record_parse<C_Typedef>(parser, C_Typedef_fields);
  if (declaration != nullptr) {
    C_Type::typedef_record(parser, declaration->name->value(), *declaration->type);
  }
  return declaration;
}

#define VARIANT C_Field
#define VARIANT_KIND C_Field_Kind
#define VARIANT_LIST "cimport/c_field_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT C_Extern
#define VARIANT_KIND C_Extern_Kind
#define VARIANT_LIST "cimport/c_extern_kind.def"
#include "syntax/variant_rules.inc"

#define VARIANT C_Declaration
#define VARIANT_KIND C_Declaration_Kind
#define VARIANT_LIST "cimport/c_declaration_kind.def"
#include "syntax/variant_rules.inc"

C_Error* C_Error::parse(Parser& parser) {
  auto* error = arena_new<C_Error>();
  // The end token is left unconsumed, because C_Root still has to match it.
  for (Token* token = parser.current(); token->lexeme != Lexeme::end_of_file; token = parser.current()) {
    parser.index += 1;
    // The first semicolon ends the skip even inside braces, so the rest of a skipped structure is
    // read as further declarations.
    if (token->lexeme == Lexeme::semicolon) {
      error->semicolon = token;
      break;
    }
    error->tokens.push_back(token);
  }
  return error;
}

void C_Error::traverse(C_Error* error, Traverser& traverser) {
  if (traverser.no_errors) return;
  if (traverser.outline != nullptr) grammar::outline_open(traverser, "C_Error", '(');
  // The semicolon is kept apart from the other tokens, so it is visited last to preserve text
  // order.
  for (Token* token : error->tokens) Token::traverse(token, traverser);
  if (error->semicolon != nullptr) Token::traverse(error->semicolon, traverser);
  if (traverser.outline != nullptr) grammar::outline_close(traverser, ')');
}

// The result points at the declaration's own nodes; nothing is copied.
C_Function c_function(const C_Extern* declaration) {
  switch (declaration->kind) {
    case C_Extern_Kind::extern1:
      return {declaration->extern1->return_type, declaration->extern1->name, declaration->extern1->arguments};
    case C_Extern_Kind::extern2:
      return {declaration->extern2->return_type, declaration->extern2->name, declaration->extern2->arguments};
  }
  // Reached only when kind holds neither listed value.
  fail("Variant", __FILE_NAME__, __LINE__);
}
