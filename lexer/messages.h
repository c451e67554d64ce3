#pragma once
// Diagnostics: every problem in the input is a message at a token, printed
// sorted by file, line and logging order at the next check point.
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

struct Token;

/// One diagnostic.
struct Message {
  Token* location = nullptr;  ///< where the problem was found; gives file and line
  std::string text;
  std::uint32_t sequence = 0;  ///< how many messages were logged before this one

  static Message* create(Token* location, std::string_view text, std::uint32_t sequence);
  /// By file name, then line, then sequence.
  static int compare(const Message* message1, const Message* message2);
  /// Replaces `buffer` by "file:"name" line:N text\n", the form of trace echoes.
  static void buffer_append(const Message* message, std::string& buffer);
};

/// The shared list of diagnostics.
struct Messages {
  std::vector<Message*> errors;  ///< in the order logged
  /// The compiler's trace switch, when a compiler owns this list: while it
  /// is on, every message is echoed at once.
  const bool* tracing = nullptr;

  static Messages* create();
  void log(Token* location, std::string_view text);
  /// Logs at `location1` a message that names the place of `location2`.
  void log2(Token* location1, Token* location2, std::string_view text);
  std::uint32_t size_get() const { return static_cast<std::uint32_t>(errors.size()); }
  /// Appends every message as "file:line: text\n", sorted, and empties the
  /// list; whether there was any.
  bool dump(std::string& out);
  /// The same, written to `out_stream`.
  bool dump(std::FILE* out_stream);
};
