#pragma once
// Expressions: the tree built by the operator-precedence parser from the
// tokens of one line, and the precedence tables and lexeme rewrites it uses.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "lexer/token.h"
#include "syntax/node_word.h"
#include "syntax/parser.h"

struct Error;
struct Binary_Expression;
struct Bracket_Expression;
struct List_Expression;
struct Parenthesis_Expression;
struct Unary_Expression;

/// The alternatives of `Expression`, in their fixed order.
enum class Expression_Kind : std::uint8_t {
#define EXPRESSION_KIND(identifier, name) identifier,
#include "syntax/expression_kind.def"
#undef EXPRESSION_KIND
};

/// The states of the expression prescan.
enum class Expression_State : std::uint8_t {
#define EXPRESSION_STATE(identifier, name) identifier,
#include "syntax/expression_state.def"
#undef EXPRESSION_STATE
};

/// The name of an expression kind ("" for an unknown value).
std::string_view string_convert(Expression_Kind kind);
/// The name of a prescan state ("" for an unknown value).
std::string_view string_convert(Expression_State state);

/// What an expression reads as: its kind, and the node or token of that kind.
struct Expression_Node {
  Expression_Kind kind = Expression_Kind::error;
  union {
    Binary_Expression* binary;
    Bracket_Expression* bracket;
    Token* character;
    Token* float_number;
    List_Expression* list;
    Token* number;
    Parenthesis_Expression* parenthesis;
    Token* string;
    Token* symbol;
    Unary_Expression* unary;
    Error* error;
  };

  Expression_Node() : binary(nullptr) {}
  const Expression_Node* operator->() const { return this; }
};

/// An expression: a variant over the kinds above, held in one word, so that
/// a node needs no record of its own beside the node or token it is. Leaves
/// (character, float_number, number, string, symbol) are their token. The
/// kind is kept in the word's top byte, above every user-space address.
/// `expression->kind` and `expression->binary` read it as a node would.
class Expression {
 public:
  Expression() = default;
  Expression(std::nullptr_t) {}

  Expression_Node operator->() const;
  explicit operator bool() const { return word_ != 0; }
  friend bool operator==(Expression expression1, Expression expression2) = default;
  friend bool operator==(Expression expression, std::nullptr_t) { return expression.word_ == 0; }
  /// The word, for hashing.
  std::uintptr_t word() const { return word_; }

  /// New nodes of each kind; a leaf of `kind` holds `token`.
  static Expression create(Binary_Expression* binary);
  static Expression create(Bracket_Expression* bracket);
  static Expression create(List_Expression* list);
  static Expression create(Parenthesis_Expression* parenthesis);
  static Expression create(Unary_Expression* unary);
  static Expression create(Error* error);
  static Expression create(Expression_Kind kind, Token* token);

  /// Parses the expression that runs from the parser's `index` to the end of
  /// its line. On success `index` is left at the line's `end_of_line`; on
  /// failure returns nullptr with `index` unchanged, after logging a message.
  static Expression parse(Parser& parser);
  /// Writes the expression's source text, white space included.
  static void traverse(Expression expression, Traverser& traverser);

  /// Checks operand/operator alternation and bracket matching and rewrites
  /// ambiguous lexemes; returns the index of the expression's last token,
  /// nothing on failure (after logging a message).
  static std::optional<std::uint32_t> prescan(Parser& parser, bool trace);
  /// The prescan's bracket check: pops the opener that `token` closes and
  /// settles the closing token's lexeme; true, after logging, on a mismatch.
  static bool bracket_pop(Parser& parser, Token* token, bool trace);
  /// Builds the tree of the tokens from `index` to `end_index`; nullptr on failure.
  static Expression shift_reduce(Parser& parser, std::uint32_t end_index, bool trace);

  /// The token at which to report about an expression.
  static Token* location_get(Expression expression);

 private:
  Expression(Expression_Kind kind, const void* node);

  std::uintptr_t word_ = 0;
};

inline Expression_Node Expression::operator->() const {
  Expression_Node node;
  node.kind = static_cast<Expression_Kind>(node_word::kind(word_));
  // Every alternative is a pointer: the address is stored as the one chosen.
  node_word::address_store(word_, &node.binary);
  return node;
}

/// `left operator right`, for the non-associative operators.
struct Binary_Expression {
  Expression left = nullptr;
  Token* operator_ = nullptr;
  Expression right = nullptr;
};

/// A call, an index or type arguments: `expression1 [ expression2 ]`.
struct Bracket_Expression {
  Expression expression1 = nullptr;  ///< what is called, indexed or given type arguments
  Token* open_bracket = nullptr;     ///< open_bracket, open_invoke, type_invoke or open_type
  Expression expression2 = nullptr;  ///< the contents
  Token* close_bracket = nullptr;    ///< close_bracket, close_invoke or close_type
};

/// A run of operators of one associative precedence level, kept flat.
/// `operators[i]` (i >= 1) stands between `expressions[i - 1]` and
/// `expressions[i]`; `operators[0]` is the same token as `operators[1]`.
/// An empty list stands for the contents of empty call brackets.
/// The node and both arrays are one block of the arena: the expressions,
/// then the operators, follow the node.
struct List_Expression {
  Token* location = nullptr;
  std::uint32_t size = 0;  ///< how many expressions, and as many operators

  /// A new list of `expressions` and their `operators` (as many).
  static List_Expression* create(std::span<Token* const> operators, std::span<const Expression> expressions,
                                 Token* location);
  std::span<const Expression> expressions() const { return {reinterpret_cast<const Expression*>(this + 1), size}; }
  std::span<Token* const> operators() const {
    return {reinterpret_cast<Token* const*>(expressions().data() + size), size};
  }

  static void traverse(List_Expression* list, Traverser& traverser);
};

/// `( expression )`.
struct Parenthesis_Expression {
  Token* open_parenthesis = nullptr;
  Expression expression = nullptr;
  Token* close_parenthesis = nullptr;
};

/// A prefix operator applied to its operand.
struct Unary_Expression {
  Token* operator_ = nullptr;
  Expression expression = nullptr;
};

/// Precedence of `lexeme` as the operator on top of the stack.
std::uint32_t f_precedence(Lexeme lexeme);
/// Precedence of `lexeme` as the incoming token.
std::uint32_t g_precedence(Lexeme lexeme);
/// `add`, `minus` and `concatenate` in prefix position.
Lexeme unary_transmute(Lexeme lexeme);
/// Parentheses after an operand: the brackets of a call.
Lexeme invoke_transmute(Lexeme lexeme);
/// Brackets after `@` and a type name: type arguments.
Lexeme type_transmute(Lexeme lexeme);

/// Writes both stacks of the expression parser to standard error, after
/// the token at `index`; a debugging aid.
void stacks_show(const Parser& parser, std::uint32_t index);

/// `%e%`: the expression's source text.
void f(std::string& out, std::string_view directive, Expression expression);
