// The files of one module: the generated Zarn companion (.zrg), the header
// (.h) and the C file (.c), its C compilation, and the link scan. One buffer
// serves every file in turn; each section is the module's tree (and its
// companion's) visited in the phase of that section.
#include <cstdio>

#include <sys/stat.h>

#include "base/fail.h"
#include "base/shell.h"
#include "compiler/compiler.h"
#include "compiler/declarations.h"
#include "compiler/include_prefix.h"
#include "compiler/output_file.h"
#include "syntax/define_data.h"
#include "syntax/root.h"

namespace {

std::string generated_name(const Source* source, const Compiler& compiler, std::string_view extension) {
  return form("%s%%s%%s%", source->base_name, compiler.middlefix, extension);
}

void companion_visit(Source* source, Compiler& compiler, Phase phase) {
  if (source->zrg != nullptr) Root_visit(source->zrg->root, compiler.buffer, compiler, phase);
}

/// The module's tree, then its companion's, in `phase`.
void both_visit(Source* source, Compiler& compiler, Phase phase) {
  Root_visit(source->zrc->root, compiler.buffer, compiler, phase);
  companion_visit(source, compiler, phase);
}

bool has_tree(const Source* source) { return source->zrc != nullptr && source->zrc->root != nullptr; }

}  // namespace

namespace {

/// Whether the file `file_name` is absent, or one this compiler wrote: its
/// C files begin with the include of their header, marked (or with the
/// heading of the headers included before it), and its headers with their
/// guard. A companion (.zrg) has no such mark and is not told.
bool is_ours_or_absent(const std::string& file_name) {
  struct stat status;
  // What is no regular file cannot be replaced, and is reported so.
  if (::stat(file_name.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return true;
  std::FILE* stream = std::fopen(file_name.c_str(), "rb");
  if (stream == nullptr) return true;
  char start[512];
  std::string_view text(start, std::fread(start, 1, sizeof start, stream));
  std::fclose(stream);
  std::string_view first_line = text.substr(0, text.find('\n'));
  if (file_name.ends_with(".c")) {
    return (first_line.starts_with("#include \"") && first_line.ends_with("/*cc2*/")) ||
           first_line == include_prefix_heading;
  }
  if (file_name.ends_with(".h")) {
    std::string_view guard = first_line.substr(first_line.find(' ') + 1);
    return first_line.starts_with("#ifndef ") && guard.ends_with("_INCLUDED") &&
           text.substr(first_line.size() + 1).starts_with(form("#define %s% 1\n", guard));
  }
  return true;
}

}  // namespace

bool Compiler::module_file_write(const std::string& file_name, const std::string& text) {
  if (files_kept == nullptr && !is_ours_or_absent(file_name)) {
    std::fputs(form("File %v% was not written by ZRCC: it is left as it is, and nothing is built\n", file_name).c_str(),
               stderr);
    return false;
  }
  if (files_kept == nullptr) return text_write(file_name, text);
  (*files_kept)[file_name] = text;
  return true;
}

std::uint32_t Source::zrg_generate(Source* source, Compiler& compiler) {
  if (!has_tree(source)) return 1;
  std::string& buffer = compiler.buffer;
  buffer.clear();
  Root_visit(source->zrc->root, buffer, compiler, Phase::generate_emit);
  for (Define_Data* data : source->zrc->define_datas) {
    form_append(buffer, "external %s%@%s% %s%\n", data->new_name, data->type_name, data->type_name);
  }
  if (buffer.empty()) return 0;
  std::string file_name = generated_name(source, compiler, ".zrg");
  if (!compiler.module_file_write(file_name, buffer)) return 1;
  // The companion is compiled from the text just built, not read back: its
  // diagnostics still name the file.
  File* zrg = File::create(file_name, buffer);
  compiler.tokenizer->tokenize(zrg);
  compiler.parser->file_parse(zrg);
  source->zrg = zrg;
  return 0;
}

std::uint32_t Source::typed_name_object_find(Source* source, Compiler& compiler) {
  if (!has_tree(source)) return 1;
  compiler.buffer.clear();
  Root_visit(source->zrc->root, compiler.buffer, compiler, Phase::zrh_scan);
  ZRCC_ASSERT(source->zrg == nullptr || source->zrg->root != nullptr);
  companion_visit(source, compiler, Phase::zrh_scan);
  return 0;
}

namespace {

/// Writes the module's header.
std::uint32_t header_write(Source* source, Compiler& compiler) {
  std::string& buffer = compiler.buffer;
  const std::string& base = source->base_name;
  buffer.clear();
  form_append(buffer, "#ifndef %u%_INCLUDED\n#define %u%_INCLUDED 1\n\n", base, base);
  buffer += "/* Declare all enum's and typedef's first: */\n/* h_emit1 */\n";
  if (!has_tree(source)) return 1;
  Root_visit(source->zrc->root, buffer, compiler, Phase::h_typedefs_emit);
  buffer += "/* h_emit2 */\n";
  companion_visit(source, compiler, Phase::h_typedefs_emit);
  buffer += "/* h_emit3 */\n";
  buffer += compiler.simple_typedefs;
  compiler.simple_typedefs.clear();
  buffer += "\n/* Include other libraries exactly once: */\n";
  for (Source* library : compiler.global_libraries) {
    const std::string& name = library->base_name;
    form_append(buffer, "#ifndef %u%_INCLUDED\n#include \"%s%.h\"\n#endif /* %u%_INCLUDED */\n", name, name, name);
  }
  both_visit(source, compiler, Phase::h_includes_emit);
  if (!compiler.other_typedefs.empty()) {
    buffer += "\n/* Other typedefs: */\n";
    buffer += compiler.other_typedefs;
    compiler.other_typedefs.clear();
  }
  buffer += "\n/* Define the structures: */\n";
  both_visit(source, compiler, Phase::h_structs_emit);
  buffer += "\n/* Declare the routine prototypes: */\n";
  both_visit(source, compiler, Phase::h_externs_emit);
  // The module's own extracted values: its header can name their types.
  const std::vector<Define_Data*>& datas = source->zrc->define_datas;
  if (!datas.empty()) buffer += "\n/* Declare extracted #define values: */\n";
  for (Define_Data* data : datas) {
    form_append(buffer, "extern %s% %s%__%s%;\n", data->type_name, data->type_name, data->new_name);
  }
  form_append(buffer, "#endif /* %u%_INCLUDED */\n", base);
  return compiler.module_file_write(generated_name(source, compiler, ".h"), buffer) ? 0 : 1;
}

}  // namespace

std::uint32_t Source::h_emit(Source* source, Compiler& compiler) {
  if (source->should_compile(compiler)) return header_write(source, compiler);
  // A library build compiles only its collection, yet its C includes the
  // headers of the plain modules it uses (the runtime's among them), which
  // no earlier build need have left here. Their headers are written too; the
  // C files they require stay out of the library, for the program that
  // links those modules compiles them.
  if (source->collection != nullptr) return 0;
  std::vector<std::string> require_bases = compiler.require_bases;
  std::uint32_t errors = header_write(source, compiler);
  compiler.require_bases = std::move(require_bases);
  return errors;
}

void Compiler::undefs_append(std::string& buffer) {
  if (undefs_generated) return;
  undefs_generated = true;
  // Macros of the C library that would capture ordinary names in generated code.
  buffer +=
      "/* #undef lower case macros */\n"
      "#undef i386\n"
      "#undef linux\n"
      "#undef unix\n"
      "#undef errno\n"
      "#undef makedev\n"
      "#undef major\n"
      "#undef minor\n"
      "#undef alloca\n"
      "\n";
}

std::uint32_t Source::c_emit(Source* source, Compiler& compiler) {
  std::uint32_t errors = 0;
  if (source->should_compile(compiler)) {
    compiler.undefs_generated = false;
    compiler.word_adapter_names.clear();
    if (!has_tree(source)) return 1;
    std::string& buffer = compiler.buffer;
    buffer.clear();
    std::vector<Source*> prefix = include_prefix(source, compiler);
    if (!prefix.empty()) form_append(buffer, "%s%\n", include_prefix_heading);
    for (const Source* header : prefix)
      form_append(buffer, "#include \"%s%%s%.h\"\n", header->base_name, compiler.middlefix);
    form_append(buffer, "#include \"%s%%s%.h\"/*cc2*/\n", source->base_name, compiler.middlefix);
    both_visit(source, compiler, Phase::c_emit);
    const std::vector<Define_Data*>& datas = source->zrc->define_datas;
    if (!datas.empty()) {
      buffer += "\n/* #define values: */\n";
      for (Define_Data* data : datas) {
        form_append(buffer, "%s% %s%__%s% = %s%;\t/* =%s% */\n", data->type_name, data->type_name, data->new_name,
                    data->old_name, data->value);
      }
      buffer += "\n";
    }
    Root_visit(source->zrc->root, buffer, compiler, Phase::c_defines_emit);
    buffer += "\n";
    if (!compiler.module_file_write(generated_name(source, compiler, ".c"), buffer)) errors = 1;
  }
  errors += compiler.messages->size_get();
  compiler.messages_dump();
  return errors;
}

std::string Source::c_compile_command(Source* source, Compiler& compiler) {
  const Settings& settings = *compiler.settings;
  std::string command = settings.compiler_executable;
  command += " -c";
  if (settings.debug) command += " -g";
  // Members of a collection go into a shared library.
  if (source->collection != nullptr) command += " -fPIC";
  if (settings.optimize) command += " -O2";
  if (settings.profile) command += " -pg";
  form_append(command, " %s% %s%", compiler.search_options, shell_quote(generated_name(source, compiler, ".c")));
  return command;
}

std::uint32_t Source::link_scan(Source* source, Compiler& compiler) {
  if (!has_tree(source)) return 0;
  Root_visit(source->zrc->root, compiler.buffer, compiler, Phase::link_scan);
  return 0;
}
