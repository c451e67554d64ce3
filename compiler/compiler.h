#pragma once
// The compiler record: the one owner of every table of a run.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "lexer/file.h"
#include "lexer/messages.h"
#include "lexer/token.h"
#include "lexer/tokenizer.h"

/// Hashes std::string keys and std::string_view probes alike, so lookups
/// by slice build no string.
struct Text_Hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

/// All translation state of one run.
struct Compiler {
  /// Files read, by name (base name, middlefix and suffix).
  std::unordered_map<std::string, File*, Text_Hash, std::equal_to<>> file_table;
  Messages* messages = nullptr;   ///< all diagnostics
  std::vector<std::string> searches;  ///< directories in which files are looked up, in order
  std::string temporary;          ///< scratch text shared by many routines
  Tokenizer* tokenizer = nullptr;
  std::uint32_t trace_line = 0;   ///< source line at which tracing switches on (0: never)
  bool tracing = false;           ///< the trace switch: messages are echoed at once

  /// The compiler of this run, logging into `messages`; it becomes the one
  /// that `one_and_only` returns.
  static Compiler* create(Messages* messages);
  static Compiler* one_and_only();

  /// Logs `text` at `location`; while tracing, also writes it to standard error.
  void log(Token* location, std::string_view text);
  /// Prints the messages sorted to standard error and empties the list;
  /// whether there was any.
  bool messages_dump();
  /// Sets `tracing` to whether `location` stands on `trace_line`.
  void trace(Token* location);
};
