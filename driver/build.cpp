#include "driver/build.h"

#include <algorithm>
#include <cstdio>

#include <unistd.h>

#include "base/file_replace.h"
#include "base/shell.h"
#include "compiler/compiler.h"
#include "driver/entry_directory.h"
#include "driver/object_cache.h"
#include "driver/options.h"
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
  for (const std::string& base : sorted_once(compiler.require_bases)) object_append(command, base, compiler);
}

/// The compile of the required C file `base` found in `directory`, making `object`.
std::string required_command(const Compiler& compiler, const Build& build, const std::string& base,
                             const std::string& directory, const std::string& object) {
  const Options& options = *build.options;
  std::string compile = options.compiler_executable;
  compile += " -g";
  // A shared library can hold only position-independent code.
  if (build.library_generate) compile += " -fPIC";
  if (options.optimize) compile += " -O2";
  // The C halves of the runtime and the libraries allocate through the
  // runtime's allocation macros, which this switches to the collector.
  if (options.collect) compile += " -DZARN_C_C_COLLECT";
  form_append(compile, " -c -o %s% %s% %s%", shell_quote(object), compiler.search_options,
              shell_quote(form("%s%/%s%.c", directory, base)));
  return compile;
}

/// `compile` (of the C file `source`) with what the cache says of it: done
/// when the cache holds its object, else made to write its dependency output.
Compile compile_make(const Build& build, Object_Cache& cache, const std::string& source, Compile compile) {
  compile.key = cache.key(compile.job.shown, source);
  Cache_Find found = cache.fetch(compile.key, compile.object, compile.job.output, compile.job.error);
  if (build.options->verbose && found != Cache_Find::miss) {
    compile.job.note =
        form(found == Cache_Find::hit ? "reused %s%" : "damaged cache entry of %s% removed", compile.object);
  }
  compile.job.skip = found == Cache_Find::hit;
  if (compile.job.skip) {
    replacement_abandon(compile.made);
  } else if (!compile.key.empty()) {
    compile.dependencies = replacement_name(compile.object + ".d");
    form_append(compile.job.text, " -MD -MF %s%", shell_quote(compile.dependencies));
  }
  return compile;
}

/// Removes a compile's dependency output when the compile has been dealt with.
struct Dependencies_Remove {
  const std::string& path;
  ~Dependencies_Remove() {
    if (!path.empty()) replacement_abandon(path);
  }
};

/// A compile of the build's own: its object and the name it is made under.
Compile compile_start(const std::string& object) {
  Compile compile;
  compile.object = object;
  compile.made = replacement_name(object);
  return compile;
}

}  // namespace

std::string output_name(const Compiler& compiler, const Build& build) {
  if (!build.options->executable_name.empty()) return build.options->executable_name;
  if (build.library_generate) return build.library_full_name;
  return form("%s%%s%", compiler.sources.front()->base_name, compiler.middlefix);
}

std::vector<Compile> compiles_prepare(Compiler& compiler, const Build& build, Object_Cache& cache) {
  std::vector<Compile> compiles;
  for (Source* source : compiler.sources) {
    if (!source->should_compile(compiler)) continue;
    std::string c_file = form("%s%%s%.c", source->base_name, compiler.middlefix);
    Compile compile = compile_start(form("%s%%s%.o", source->base_name, compiler.middlefix));
    compile.job.shown = Source::c_compile_command(source, compiler);
    // The command's own default output is the object.
    compile.job.text = form("%s% -o %s%", compile.job.shown, shell_quote(compile.made));
    compiles.push_back(compile_make(build, cache, c_file, std::move(compile)));
  }
  for (const std::string& base : sorted_once(compiler.require_bases)) {
    File* file = File::read(base, "", ".c", compiler);
    if (file == nullptr) continue;
    Compile compile = compile_start(form("%s%%s%.o", base, compiler.middlefix));
    compile.job.shown = required_command(compiler, build, base, file->directory, compile.object);
    compile.job.text = required_command(compiler, build, base, file->directory, compile.made);
    compiles.push_back(compile_make(build, cache, form("%s%/%s%.c", file->directory, base), std::move(compile)));
  }
  return compiles;
}

std::uint32_t compiles_run(Compiler& compiler, std::vector<Compile>& compiles, unsigned parallel, Object_Cache& cache) {
  std::vector<Command_Job> jobs;
  for (const Compile& compile : compiles) jobs.push_back(compile.job);
  commands_run(jobs, parallel, compiler.private_directory);
  std::uint32_t failures = 0;
  for (std::size_t index = 0; index < compiles.size(); index++) {
    const Compile& compile = compiles[index];
    if (jobs[index].skip) continue;
    Dependencies_Remove remove{compile.dependencies};
    if (!jobs[index].succeeded) {
      ++failures;
      replacement_abandon(compile.made);
      continue;
    }
    // A command that succeeds without making the object (-C true) leaves
    // what was there.
    if (::access(compile.made.c_str(), F_OK) != 0) {
      replacement_abandon(compile.made);
      continue;
    }
    cache.store(compile.key, compile.made, compile.dependencies, jobs[index].output, jobs[index].error);
    if (!replacement_commit(compile.made, compile.object)) ++failures;
  }
  return failures;
}

Build Build::create(Compiler& compiler, const Options& options) {
  Build build;
  build.options = &options;
  const Source* first = compiler.sources.front();
  build.collection0 = first->collection;
  build.library_generate = build.collection0 != nullptr;
  if (build.library_generate) {
    const Collection& collection = *build.collection0;
    build.library_full_name =
        form("lib%s%.so.%d%.%d%", collection.name, collection.version_major, collection.version_minor);
    build.library_partial_name = form("lib%s%.so.%d%", collection.name, collection.version_major);
  }
  return build;
}

void link_scan_all(Compiler& compiler, const Build& build) {
  // What a library's modules load, the library is linked with: the program
  // that links the library does not scan them. Modules of other collections
  // come from their libraries.
  for (Source* source : compiler.sources) {
    if (source->collection == (build.library_generate ? build.collection0 : nullptr)) {
      Source::link_scan(source, compiler);
    }
  }
}

bool main_file_keep(Compiler& compiler, Build& build) {
  std::string name = form("%s%%s%.c", compiler.sources.front()->base_name, compiler.middlefix);
  build.main_file_name = entry_file_keep(name, main_file_text(compiler.scanned_types));
  return !build.main_file_name.empty();
}

std::string link_command(Compiler& compiler, const Build& build, const std::string& output) {
  const Options& options = *build.options;
  std::string command = options.linker_executable;
  if (build.library_generate) {
    form_append(command, " -shared %s%", shell_quote("-Wl,-soname," + build.library_partial_name));
  }
  command += " -g";
  if (options.optimize) command += " -O2";
  form_append(command, " -o %s% ", shell_quote(output.empty() ? output_name(compiler, build) : output));
  if (!options.plain_main && !build.library_generate) command += shell_quote(build.main_file_name);
  for (Source* source : compiler.sources) {
    if (source->collection == (build.library_generate ? build.collection0 : nullptr)) {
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
  if (options.collect) command += " -lgc";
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
