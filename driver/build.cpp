#include "driver/build.h"

#include <algorithm>
#include <cstdio>

#include "compiler/compiler.h"
#include "base/shell.h"
#include "syntax/type.h"

namespace {

/// " <base><middlefix>.o" for one object of the link.
void object_append(std::string& command, std::string_view base_name, const Compiler& compiler) {
  form_append(command, " %s%", shell_quote(form("%s%%s%.o", base_name, compiler.middlefix)));
}

/// `texts` sorted, each once.
std::vector<std::string> sorted_once(std::vector<std::string> texts) {
  std::sort(texts.begin(), texts.end());
  texts.erase(std::unique(texts.begin(), texts.end()), texts.end());
  return texts;
}

/// " <base><middlefix>.o" for each required C file, sorted and each once.
void requires_append(std::string& command, const Compiler& compiler) {
  // A file that no search directory holds is not reported: the link then
  // names an object that does not exist, and the linker says so.
  for (const std::string& base : sorted_once(compiler.options->require_bases)) object_append(command, base, compiler);
}

std::string output_name(const Compiler& compiler, const Build& build) {
  if (!compiler.options->executable_name.empty()) return compiler.options->executable_name;
  if (build.library_generate) return build.library_full_name;
  return form("%s%%s%", compiler.sources.front()->base_name, compiler.middlefix);
}

}  // namespace

std::uint32_t requires_compile(Compiler& compiler, const Build& build) {
  const Options& options = *compiler.options;
  std::uint32_t failures = 0;
  for (const std::string& base : sorted_once(options.require_bases)) {
    File* file = File::read(base, "", ".c", compiler);
    if (file == nullptr) continue;
    std::string compile = options.compiler_executable;
    compile += " -g";
    // A shared library can hold only position-independent code.
    if (build.library_generate) compile += " -fPIC";
    if (options.optimize) compile += " -O2";
    form_append(compile, " -c -o %s% %s% %s%", shell_quote(form("%s%%s%.o", base, compiler.middlefix)),
                compiler.search_options, shell_quote(form("%s%/%s%.c", file->directory, base)));
    std::fputs(form("%s%\n", compile).c_str(), stderr);
    if (!shell_execute(compile)) ++failures;
  }
  return failures;
}

Build Build::create(Compiler& compiler) {
  Build build;
  const Source* first = compiler.sources.front();
  build.collection0 = first->collection;
  build.library_generate = build.collection0 != nullptr;
  if (!build.library_generate) {
    std::string entry = form("%s%%s%.c", first->base_name, compiler.middlefix);
    build.main_file_name = compiler.private_directory.file_path(entry);
  } else {
    const Collection& collection = *build.collection0;
    build.library_full_name =
        form("lib%s%.so.%d%.%d%", collection.name, collection.version_major, collection.version_minor);
    build.library_partial_name = form("lib%s%.so.%d%", collection.name, collection.version_major);
  }
  return build;
}

std::string link_command(Compiler& compiler, const Build& build) {
  const Options& options = *compiler.options;
  std::string command = options.linker_executable;
  if (build.library_generate) {
    form_append(command, " -shared %s%", shell_quote("-Wl,-soname," + build.library_partial_name));
  }
  command += " -g";
  if (options.optimize) command += " -O2";
  form_append(command, " -o %s% ", shell_quote(output_name(compiler, build)));
  if (!options.plain_main && !build.library_generate) command += shell_quote(build.main_file_name);
  for (Source* source : compiler.sources) {
    if (build.library_generate) {
      if (source->collection != build.collection0) continue;
      // What the library's modules load, the library is linked with: the
      // program that links the library does not scan them.
      Source::link_scan(source, compiler);
      object_append(command, source->base_name, compiler);
    } else if (source->collection == nullptr) {
      // Modules of other collections come from their libraries (-l below).
      Source::link_scan(source, compiler);
      object_append(command, source->base_name, compiler);
    }
  }
  requires_append(command, compiler);
  if (options.profile) command += " -pg ";
  if (!build.library_generate && !compiler.collections.empty()) {
    command += options.linker_options;
    for (Collection* collection : compiler.collections) form_append(command, " -l%s%", shell_quote(collection->name));
  }
  // A load string is linker text its module's author wrote: it goes in as written.
  for (const std::string& load : sorted_once(compiler.loads)) form_append(command, " %s%", load);
  return command;
}

std::string main_file_text(std::vector<Type*> scanned_types) {
  std::stable_sort(scanned_types.begin(), scanned_types.end(),
                   [](Type* type1, Type* type2) { return Type::compare(type1, type2) < 0; });
  scanned_types.erase(std::unique(scanned_types.begin(), scanned_types.end(), Type::equal), scanned_types.end());
  // Array__append is declared with its void result: a declaration without
  // a type (implicit int) is an error for current C compilers.
  std::string text =
      "typedef struct Array__Struct *Array;\n"
      "typedef struct String__Struct *String;\n\n"
      "extern Array Array__new(void);\n"
      "extern String String__new(void);\n"
      "extern void String__unix_append(String, char *);\n"
      "extern void Array__append(Array, String);\n\n"
      "extern int Zarn_C__main(Array);\n";
  // A call of an undeclared function is an error for current C compilers.
  for (Type* type : scanned_types) form_append(text, "extern void %s%__Initialize(void);\n", Type::base_name(type));
  text +=
      "int main(\n"
      "  int argc,\n"
      "  char **argv)\n"
      "{\n"
      "    int index;\n"
      "    int phase;\n"
      "    Array arguments;\n"
      "    String argument;\n\n"
      "    arguments = Array__new();\n"
      "    for (index = 0; index < argc; index++) {\n"
      "\targument = String__new();\n"
      "\tString__unix_append(argument, argv[index]);\n"
      "\tArray__append(arguments, argument);\n"
      "    }\n"
      "\n";
  for (Type* type : scanned_types) form_append(text, "    %s%__Initialize();\n", Type::base_name(type));
  text +=
      "    return Zarn_C__main(arguments);\n"
      "}\n";
  return text;
}
