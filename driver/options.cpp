#include "driver/options.h"

#include <cstdio>
#include <string_view>

#include "base/form.h"
#include "base/shell.h"
#include "base/unsigned_convert.h"
#include "driver/executable_directory.h"

namespace {

constexpr std::string_view usage = "Usage: [-[c]]* [-[CIoS] arg]* base\n";
// The letters of the options that take a value ("CIjLoSTX").
constexpr char value_letters[] = {
#define TEXT_OPTION(letter, field, may_be_empty, value, help) letter,
#define LIST_OPTION(letter, field, may_be_empty, value, help) letter,
#define NUMBER_OPTION(letter, field, value, help) letter,
#include "driver/option.def"
    '\0'};
constexpr std::string_view value_options(value_letters, sizeof value_letters - 1);

// Extraction state beyond the record: the error flag and which options with a
// single value have been given, so a second one can be told from the first.
struct Extraction {
  Options* options;
  bool error = false;
  std::string given;
};

void text_write(std::string_view text) { std::fwrite(text.data(), 1, text.size(), stderr); }

// Writes the message `format` about `argument` and notes the error.
void problem(Extraction& extraction, std::string_view format, std::string_view argument) {
  text_write(form(format, argument));
  extraction.error = true;
}

// Applies option `argument` (a value option) with `value`; `present` is false
// when the command line ended before the value.
void value_apply(Extraction& extraction, std::string_view argument, const std::string& value, bool present) {
  Options& options = *extraction.options;
  char letter = argument[1];
  bool replaces = false;
  bool may_be_empty = true;
  switch (letter) {
#define TEXT_OPTION(option_letter, field, empty_allowed, value_name, help_line) \
  case option_letter:                                                           \
    replaces = extraction.given.find(letter) != std::string::npos;              \
    may_be_empty = empty_allowed;                                               \
    options.field = value;                                                      \
    break;
#define LIST_OPTION(option_letter, field, empty_allowed, value_name, help_line) \
  case option_letter:                                                           \
    may_be_empty = empty_allowed;                                               \
    options.field.push_back(value);                                             \
    break;
#define NUMBER_OPTION(option_letter, field, value_name, help_line) \
  case option_letter:                                              \
    replaces = options.field != 0;                                 \
    options.field = unsigned_convert(value);                       \
    break;
#include "driver/option.def"
  }
  extraction.given += letter;
  if (present && value.empty() && !may_be_empty) problem(extraction, "Empty value after %v%\n", argument);
  if (replaces) problem(extraction, "Duplicate %v% option replaces previous\n", argument);
}

// Sets the field of a flag option; false when `letter` names none.
bool flag_apply(Options& options, char letter) {
  switch (letter) {
#define FLAG_OPTION(option_letter, field, help_line) \
  case option_letter:                                \
    options.field = true;                            \
    return true;
#include "driver/option.def"
  }
  return false;
}

void arguments_walk(Extraction& extraction, const std::vector<std::string>& arguments) {
  Options& options = *extraction.options;
  for (std::size_t index = 1; index < arguments.size(); index++) {
    const std::string& argument = arguments[index];
    bool is_option = argument.size() == 2 && argument[0] == '-';
    if (is_option && value_options.find(argument[1]) != std::string_view::npos) {
      index++;
      bool present = index < arguments.size();
      if (!present) problem(extraction, "No value after %v%\n", argument);
      value_apply(extraction, argument, present ? arguments[index] : std::string(), present);
    } else if (is_option && flag_apply(options, argument[1])) {
      continue;
    } else if (argument == "--help" || argument == "--version") {
      options.information = argument;
    } else if (!argument.empty() && argument[0] == '-') {
      problem(extraction, "Unrecognized command line option %v%\n", argument);
    } else if (argument.find('/') != std::string::npos) {
      // Every file of a module is made in the current directory, and the
      // C compiler leaves its object there too: a module elsewhere is found
      // through its directory.
      problem(extraction, "Base name %v% holds a directory: give the directory with -I\n", argument);
    } else {
      options.source_bases.push_back(argument);
    }
  }
}

// The executable directory joins the search list unless it is the current
// directory, which always comes last.
void searches_complete(Extraction& extraction) {
  Options& options = *extraction.options;
  if (!options.command_name.empty() &&
      Unix::executable_directory_lookup(options.command_name, options.executable_directory))
    problem(extraction, "Cannot find the directory of the executable %v%\n", options.command_name);
  std::string current_directory;
  Unix::real_path(".", current_directory);
  if (!options.executable_directory.empty() && current_directory != options.executable_directory)
    options.searches.push_back(options.executable_directory);
  for (std::size_t index = 0; index < options.searches.size(); index++) {
    if (options.verbose) text_write(form("searches[%d%]: %v%\n", index, options.searches[index]));
    options.search_options += "-I";
    options.search_options += shell_quote(options.searches[index]);
    options.search_options += ' ';
  }
  options.searches.push_back(".");
  options.search_options += "-I. ";
}

}  // namespace

Options* Options::extract(const std::vector<std::string>& arguments) {
  Options options;
  Extraction extraction{&options, false, {}};
  if (arguments.size() < 2) {
    text_write(form(usage));
    extraction.error = true;
  } else {
    options.command_name = arguments[0];
  }
  arguments_walk(extraction, arguments);
  searches_complete(extraction);
  for (const std::string& directory : options.linker_searches) {
    options.linker_options += " -L";
    options.linker_options += shell_quote(directory);
  }
  if (extraction.given.find('C') == std::string::npos) options.compiler_executable = "gcc";
  options.linker_executable = options.compiler_executable;
  return extraction.error ? nullptr : new Options(std::move(options));
}
