#pragma once
// The macro listing of the C preprocessor: `-dM` prints one "#define NAME
// VALUE" line per macro in effect; filtered through sed and read with a
// small grammar of its own, the lines whose value is one number token are
// the numeric #define values that modules and interface extraction take.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/parser.h"

struct Compiler;
struct Define_Line;

/// `define` NAME NUMBER, the end of the line: a macro whose value is a plain number.
struct Define_Line {
  Token* define = nullptr;
  Token* name = nullptr;
  Token* number = nullptr;
  Token* end_of_line = nullptr;

  static Define_Line* parse(Parser& parser);
  static void traverse(Define_Line* line, Traverser& traverser);
  /// By name, as the runtime compares strings.
  static int compare(const Define_Line* line1, const Define_Line* line2);
};

#define VARIANT Define
#define VARIANT_KIND Define_Kind
#define VARIANT_LIST "compiler/macro_listing_kind.def"
#include "syntax/variant.inc"

/// The whole listing: its lines up to the end of the file.
struct Define_Root {
  Node_List<Define> defines;
  Token* end_of_file = nullptr;

  static Define_Root* parse(Parser& parser);
  static void traverse(Define_Root* root, Traverser& traverser);
};

/// The shell command that lists the macros `preprocess` (a preprocessor
/// command with `-dM -E`) defines: every "#" removed, and without the lines
/// whose number forms the tokenizer would report as malformed.
std::string define_listing_command(std::string_view preprocess);

/// The filters of `define_listing_command`, which the preprocessor's output
/// is piped through.
std::string_view define_listing_filter();

/// The output `text` of a host tool (a macro listing, preprocessed C),
/// tokenized with the compiler's tokenizer as the file `name`, every line
/// ended at its line feed whatever its last token: every token,
/// structure tokens included, the end-of-file token last. Lexical problems are
/// logged in the compiler's messages; when `grown` is given, it receives,
/// for every token during whose reading the message list grew, the index
/// one past that token.
std::vector<Token*>& output_tokenize(Compiler& compiler, std::string_view name, std::string text,
                                     std::vector<std::uint32_t>* grown = nullptr);

/// The value of an integer constant of C, and whether it is written in
/// hexadecimal.
struct C_Integer {
  std::uint64_t value;
  bool hexadecimal;
};

/// The value of `text` when it is an integer constant that C compilers
/// take: digits of its radix (0x hexadecimal, 0b binary, a leading 0
/// octal), at least one after a radix prefix, a value of 64 bits at most
/// and a C suffix; nullopt otherwise. The tokenizer makes numbers of 0x, 08
/// or 12f, which C rejects.
std::optional<C_Integer> c_integer_read(std::string_view text);

/// The `define NAME NUMBER` lines among `tokens` whose number is an integer
/// constant of C, sorted by name (equal names keep listing order). Every
/// other line is skipped: its parse problems go to a message list of their
/// own, which is thrown away.
std::vector<Define_Line*> define_lines_sorted(const std::vector<Token*>& tokens);
