// Numeric #define values from C headers: the C preprocessor lists every macro
// in effect after a module's includes, and the macros whose value is a plain
// number and whose name has a wanted prefix become Define_Data records.
#include <algorithm>

#include "base/arena.h"
#include "base/shell.h"
#include "compiler/compiler.h"
#include "compiler/declarations.h"
#include "compiler/macro_listing.h"
#include "compiler/output_file.h"
#include "syntax/define_data.h"
#include "syntax/root.h"
#include "syntax/whole_type.h"

namespace {

/// The include list: one line per `include` declaration of the module.
std::string include_list(Compiler& compiler) {
  std::string text;
  for (Include_String_Declaration* include : compiler.includes) {
    form_append(text, "#include \"%s%\"/*C1*/\n", Token::string_convert(include->string, compiler));
  }
  return text;
}

/// The macros in effect after `include_list_path`, "#" removed, without the
/// number forms the tokenizer would reject.
std::string listing_read(Compiler& compiler, const std::string& include_list_path) {
  const std::string& program = compiler.settings->compiler_executable;
  std::string preprocess = form("%s% -E %s% -I. -dM %s%", program.empty() ? std::string("gcc") : program,
                                compiler.search_options, shell_quote(include_list_path));
  return shell_read(define_listing_command(preprocess));
}

std::string lower_case(std::string text) {
  for (char& character : text) {
    if (character >= 'A' && character <= 'Z') character = static_cast<char>(character - 'A' + 'a');
  }
  return text;
}

/// The module's values by typed name ("name@Type"): each becomes one C global.
using Value_Table = Text_Table<Define_Data*>;

/// Records a value of a `defines_prefix` declaration. Overlapping prefixes
/// can give one macro the same typed name twice, which adds nothing; two
/// macros under one typed name would be one global with two values.
void value_add(Compiler& compiler, Source* source, Value_Table& values, Define_Data data,
               Defines_Prefix_Declaration* prefix) {
  auto [entry, added] = values.emplace(data.new_name + "@" + data.type_name, nullptr);
  if (!added) {
    const Define_Data* earlier = entry->second;
    if (earlier->old_name != data.old_name) {
      compiler.log(prefix->prefix, form("#define values %s% and %s% both become %s%@%s%", earlier->old_name,
                                        data.old_name, data.new_name, data.type_name));
    }
    return;
  }
  entry->second = arena_new<Define_Data>(std::move(data));
  source->zrc->define_datas.push_back(entry->second);
}

/// Records a value of an `enumeration_prefix` clause, the clause's
/// `position`-th of the module. Two macros whose names differ only in case
/// would be one enumeration item.
void item_add(Compiler& compiler, Value_Table& items, Define_Data data, Enumeration_Prefix_Clause* clause,
              std::size_t position) {
  auto [entry, added] = items.emplace(form("%s% %d%", data.new_name, static_cast<std::uint32_t>(position)), nullptr);
  if (!added) {
    compiler.log(clause->prefix, form("#define values %s% and %s% both become %s%", entry->second->old_name,
                                      data.old_name, data.new_name));
    return;
  }
  entry->second = arena_new<Define_Data>(std::move(data));
  clause->define_datas_initialized = true;
  clause->define_datas.push_back(entry->second);
}

/// Whether a value of the macros, as C reads `number`, is one that `type_name`
/// holds; a type that is no whole number is C's to judge.
bool value_fits(const C_Integer& number, std::string_view type_name, Compiler& compiler) {
  const Whole_Type* whole = Whole_Type::of(Type::simple_create(type_name), compiler.type_context);
  return whole == nullptr || whole->holds_positive(number.value, number.hexadecimal);
}

/// An enumeration's value as a number of the language: the macro's own text
/// where the language reads it as C does, else its value in decimal (a
/// leading zero is no octal number there, and 0b and the C suffixes are no
/// numbers).
std::string item_value(std::string_view text, const C_Integer& number) {
  bool decimal = !text.empty() && text.front() != '0' && text.find_first_not_of("0123456789") == std::string::npos;
  bool hexadecimal = number.hexadecimal && text.find_first_not_of("0123456789abcdefABCDEF", 2) == std::string::npos;
  return decimal || hexadecimal || text == "0" ? std::string(text) : std::to_string(number.value);
}

/// Whether an `enumeration_prefix` clause of the module takes the macro
/// `line_name` of value `number` as an item.
bool is_enumeration_item(const Compiler& compiler, std::string_view line_name, const C_Integer& number) {
  // An enumeration's values are Unsigned.
  return number.value <= UINT32_MAX &&
         std::ranges::any_of(compiler.enumeration_prefixes, [&](const Enumeration_Prefix_Clause* clause) {
           return line_name.starts_with(clause->prefix->value());
         });
}

/// Records `line` for every prefix it matches and whose type holds its value.
void line_match(Compiler& compiler, Source* source, Value_Table& values, Value_Table& items, const Define_Line* line) {
  std::string_view line_name = line->name->value();
  std::string name(line_name);
  std::string value(line->number->value());
  C_Integer number = *c_integer_read(value);
  bool item = is_enumeration_item(compiler, line_name, number);
  for (Defines_Prefix_Declaration* prefix : compiler.defines_prefixes) {
    std::string_view match = prefix->match->value();
    std::string type_name(prefix->type_name->value());
    if (!line_name.starts_with(match) || !value_fits(number, type_name, compiler)) continue;
    std::string new_name = lower_case(std::string(prefix->prefix->value()) + name.substr(match.size()));
    // The enumeration's item defines this value as name@Unsigned already.
    if (item && type_name == "Unsigned" && new_name == lower_case(name)) continue;
    value_add(compiler, source, values, Define_Data{name, new_name, value, type_name}, prefix);
  }
  if (!item) return;
  for (std::size_t position = 0; position < compiler.enumeration_prefixes.size(); position++) {
    Enumeration_Prefix_Clause* clause = compiler.enumeration_prefixes[position];
    if (!line_name.starts_with(clause->prefix->value())) continue;
    item_add(compiler, items, Define_Data{name, lower_case(name), item_value(value, number), ""}, clause, position);
  }
}

/// Where to report a module that asks for values but includes no header.
Token* prefix_location(const Compiler& compiler) {
  if (!compiler.defines_prefixes.empty()) return compiler.defines_prefixes.front()->defines_prefix;
  return compiler.enumeration_prefixes.front()->enumeration_prefix;
}

}  // namespace

std::uint32_t Source::prefix_scan(Source* source, Compiler& compiler) {
  compiler.includes.clear();
  compiler.defines_prefixes.clear();
  compiler.enumeration_prefixes.clear();
  if (source->zrc == nullptr || source->zrc->root == nullptr) return 1;
  compiler.define_datas = &source->zrc->define_datas;
  std::uint32_t logged = compiler.messages->size_get();
  Root_visit(source->zrc->root, compiler.buffer, compiler, Phase::prefix_scan);
  if (compiler.defines_prefixes.empty() && compiler.enumeration_prefixes.empty()) return 0;
  // An include reported above would make the preprocessor's own errors.
  if (compiler.messages->size_get() != logged) return 0;
  if (compiler.includes.empty()) {
    compiler.log(prefix_location(compiler), "There are no 'include' declarations to fetch from");
    return 0;
  }
  std::string include_list_path = compiler.private_directory.file_path("includes.c");
  if (include_list_path.empty() || !text_write(include_list_path, include_list(compiler))) return 1;
  std::vector<Token*>& tokens = output_tokenize(compiler, "includes.c", listing_read(compiler, include_list_path));
  Value_Table values;
  Value_Table items;
  for (const Define_Line* line : define_lines_sorted(tokens)) line_match(compiler, source, values, items, line);
  // C has no empty enumeration, and a prefix that takes nothing is most
  // likely misspelt.
  for (Enumeration_Prefix_Clause* clause : compiler.enumeration_prefixes) {
    if (clause->define_datas.empty()) {
      compiler.log(clause->prefix, form("No #define value of the includes begins with %s%", clause->prefix->value()));
    }
  }
  return 0;
}
