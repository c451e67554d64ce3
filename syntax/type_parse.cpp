// The syntax of types and typed names.
#include "base/arena.h"
#include "syntax/grammar_engine.h"
#include "syntax/type.h"

RECORD(Parameterized_Type, SYMBOL(name), TOKEN(open_bracket), LIST(sub_types), TOKEN(close_bracket))
RECORD(Typed_Name, SYMBOL(name), TOKEN(at_sign), NODE(type))
RECORD_TABLE(Routine_Type, TOKEN(open_bracket), LIST(return_types), TOKEN(less_than_or_equal), LIST(takes_types),
             TOKEN(close_bracket))
RECORD_TRAVERSE(Routine_Type)

namespace {

constexpr auto type_alternatives =
    std::tuple{grammar::alternative<Type>(Type_Kind::parameterized, &Type::parameterized),
               grammar::alternative<Type>(Type_Kind::simple, &Type::simple, Lexeme::symbol),
               grammar::alternative<Type>(Type_Kind::routine, &Type::routine)};

/// Either `closing` directly (no types) or a comma list of types followed by it.
bool types_then(Parser& parser, Comma_Separated<Type>*& types, Token*& closing, Lexeme lexeme) {
  types = arena_new<Comma_Separated<Type>>();
  closing = Token::parse(parser, lexeme);
  if (closing != nullptr) {
    return true;
  }
  if (!types->parse_into(parser, lexeme)) {
    return false;
  }
  closing = Token::parse(parser, lexeme);
  return closing != nullptr;
}

}  // namespace

Type* Type::parse(Parser& parser) { return grammar::variant_parse<Type>(parser, type_alternatives); }

void Type::traverse(Type* type, Traverser& traverser) {
  grammar::variant_traverse<Type>(type, traverser, type_alternatives);
}

// The lists of a routine type may be empty, so this record is parsed by hand:
// `[`, results (none or a comma list), `<=`, arguments (likewise), `]`.
Routine_Type* Routine_Type::parse(Parser& parser) {
  std::uint32_t start = parser.index;
  Routine_Type type;
  type.open_bracket = Token::parse(parser, Lexeme::open_bracket);
  if (type.open_bracket != nullptr &&
      types_then(parser, type.return_types, type.less_than_or_equal, Lexeme::less_than_or_equal) &&
      types_then(parser, type.takes_types, type.close_bracket, Lexeme::close_bracket)) {
    return arena_new<Routine_Type>(type);
  }
  parser.index = start;
  return nullptr;
}
