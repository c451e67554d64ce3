#pragma once
// Where the lexer reports problems in its input: the compiler implements it
// with its message list (Compiler::log); a test may implement it alone.
#include <string_view>

struct Token;

/// A receiver of messages at tokens.
struct Message_Sink {
  /// Logs `text` at `location` (nullptr: no location).
  virtual void log(Token* location, std::string_view text) = 0;
  /// Whether trace lines are wanted: the literal decoder then writes its steps.
  virtual bool is_tracing() const = 0;

 protected:
  ~Message_Sink() = default;
};
