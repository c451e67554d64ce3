// Compiles arbitrary bytes as a program: registration, the definition check
// and every pass up to the C text, all in memory. Nothing may crash, abort,
// hang or trip a sanitizer: every problem of the input must be a message.
//
// The input is one module, `Fuzz`; a line "####" splits off a second one,
// `Fuzz_Library`, which the first can name with `library Fuzz_Library`. The
// runtime (Zarn_C), Unix and Zarn_Parse modules are found in the source tree.
// The C preprocessor that lists the macros for `defines_prefix` and
// `enumeration_prefix` prints the fixed listing macro_listing.txt instead;
// no C compiler runs.
//
// With ZRCC_FUZZ_KEEP set to a directory, an input that compiles without any
// message leaves its generated files there (for the check that gcc accepts
// them, tests/fuzz/c_check.sh).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "base/arena.h"
#include "compiler/compiler.h"
#include "compiler/output_file.h"
#include "declarations/declaration.h"
#include "declarations/typed_name_object.h"
#include "driver/driver.h"
#include "driver/options.h"
#include "driver/stage_clock.h"
#include "lexer/file.h"

namespace {

constexpr std::string_view module_separator = "\n####\n";

/// The module `base_name` from `text`, as if read from a search directory.
void module_add(Compiler& compiler, std::string_view base_name, std::string_view text) {
  std::string contents(text);
  if (contents.empty() || contents.back() != '\n') contents += '\n';
  File* file = File::create(std::string(base_name) + ".zrc", std::move(contents));
  compiler.tokenizer->tokenize(file);
  compiler.file_table.emplace(file->name, file);
}

Options* options_create() {
  auto* options = arena_new<Options>();
  // The preprocessor's arguments follow this text: they become arguments of
  // the script, which ignores them.
  options->compiler_executable = "sh -c 'cat \"$0\"' '" ZRCC_SOURCE_DIR "/tests/fuzz/macro_listing.txt'";
  options->linker_executable = "true";
  options->debug = true;
  for (const char* directory : {"runtime", "unix", "parsing"}) {
    options->searches.push_back(std::string(ZRCC_SOURCE_DIR) + "/" + directory);
    options->search_options += "-I" + options->searches.back() + " ";
  }
  options->source_bases.push_back("Fuzz");
  // A statement on this line traces, so the trace output runs too.
  options->trace_line = 9;
  return options;
}

/// The generated files, into ZRCC_FUZZ_KEEP.
void files_keep(const Text_Table<std::string>& files) {
  const char* directory = std::getenv("ZRCC_FUZZ_KEEP");
  if (directory == nullptr) return;
  for (const auto& [name, text] : files) {
    if (!text_write(std::string(directory) + "/" + name, text)) std::abort();
  }
}

}  // namespace

// The compiler frees nothing before it exits, by design; the fuzz sessions
// are short for that reason, and leaks are not findings.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input(reinterpret_cast<const char*>(data), size);
  Options* options = options_create();
  Compiler& compiler = *Compiler::create(options, Messages::create());
  compiler.declarations = {Declaration_visit, Typed_Name_Object_equal};
  Text_Table<std::string> files;
  compiler.files_kept = &files;
  std::size_t split = input.find(module_separator);
  module_add(compiler, "Fuzz", input.substr(0, split));
  if (split != std::string_view::npos) {
    module_add(compiler, "Fuzz_Library", input.substr(split + module_separator.size()));
  }
  Stage_Clock clock;
  bool problems = Zarn_C::translate(compiler, *options, clock);
  compiler.private_directory.remove();
  if (!problems) files_keep(files);
  return 0;
}
