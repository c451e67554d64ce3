#include "driver/driver.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <thread>

#include <unistd.h>

#include "base/file_replace.h"
#include "base/interrupt.h"
#include "base/shell.h"
#include "cimport/clang_extraction.h"
#include "cimport/interface_extraction.h"
#include "compiler/compiler.h"
#include "compiler/output_file.h"
#include "declarations/routine_declaration.h"
#include "driver/build.h"
#include "driver/help.h"
#include "driver/object_cache.h"
#include "driver/options.h"
#include "driver/stage_clock.h"
#include "syntax/root.h"
#include "syntax/routine_clause.h"

namespace {

struct Pass {
  const char* label;
  Pass_Routine routine;
};

/// The passes over all modules, in order; each must end cleanly for the next to run.
constexpr Pass passes[] = {
    {"5a", Source::prefix_scan}, {"5b", Source::zrg_generate}, {"7", Source::typed_name_object_find},
    {"8", Source::h_emit},       {"9", Source::c_emit},
};

/// How many commands run at once: -j, else one per processor.
unsigned parallel_jobs(const Options& options) {
  if (options.jobs != 0) return options.jobs;
  return std::max(1u, std::thread::hardware_concurrency());
}

/// A library is linked from the objects of its collection's modules, and a
/// run compiles them only when the first module is the one named after the
/// collection: from any other, the library would be linked from whatever
/// objects an earlier build left. True when the run is refused for that.
bool library_refused(Compiler& compiler, const Build& build) {
  const Source* first = compiler.sources.front();
  if (!build.library_generate || build.collection0->name == first->base_name) return false;
  std::fputs(form("Module %s% belongs to collection %s%: build the library from its module %s%\n", first->base_name,
                  build.collection0->name, build.collection0->name)
                 .c_str(),
             stderr);
  return true;
}

/// Headers that the C of every module reaches with #include <...> (the
/// runtime's header and its C file, and what the C library's headers include
/// in turn): the header of a module of that name, in the directory that -I.
/// searches first, would stand in for them.
constexpr std::string_view c_headers[] = {
    "assert", "ctype",  "errno", "features", "limits", "math",    "setjmp", "stdarg",
    "stddef", "stdint", "stdio", "stdlib",   "string", "strings", "time",   "unistd",
};

/// The headers that the program's modules name in `include` declarations
/// (the C halves of the runtime and the libraries among them): a module's
/// header of that name, beside the C that includes it, is found first.
std::set<std::string, std::less<>> included_headers(Compiler& compiler) {
  std::set<std::string, std::less<>> headers;
  for (const Source* source : compiler.sources) {
    if (source->zrc == nullptr || source->zrc->root == nullptr) continue;
    for (Declaration declaration : source->zrc->root->declarations) {
      if (declaration->kind != Declaration_Kind::include_string) continue;
      headers.insert(Token::string_convert_quiet(declaration->include_string->string, compiler));
    }
  }
  return headers;
}

/// True, after a message per module, when a module is named like one of them.
bool header_names_refused(Compiler& compiler) {
  bool refused = false;
  std::set<std::string, std::less<>> included = included_headers(compiler);
  for (const Source* source : compiler.sources) {
    if (std::ranges::find(c_headers, source->base_name) == std::end(c_headers) &&
        !included.contains(source->base_name + ".h")) {
      continue;
    }
    std::fputs(form("Module %s% is named like the C header %s%.h, which its own header would stand in for\n",
                    source->base_name, source->base_name)
                   .c_str(),
               stderr);
    refused = true;
  }
  return refused;
}

/// A C file that a module of the build requires and no search directory
/// holds would be named by the link as an object that no compile made (an
/// object made before, without its C file, is linked as it is): true, after
/// a message at the first `require` of each, when one is missing.
bool requires_missing(Compiler& compiler) {
  std::uint32_t logged = compiler.messages->size_get();
  std::set<std::string, std::less<>> reported;
  for (const Source* source : compiler.sources) {
    if (!source->should_compile(compiler) || source->zrc == nullptr || source->zrc->root == nullptr) continue;
    for (Declaration declaration : source->zrc->root->declarations) {
      if (declaration->kind != Declaration_Kind::require) continue;
      Token* name = declaration->require->name;
      if (reported.contains(name->value()) || File::read(name->value(), "", ".c", compiler) != nullptr ||
          ::access(form("%s%%s%.o", name->value(), compiler.middlefix).c_str(), F_OK) == 0) {
        continue;
      }
      reported.emplace(name->value());
      compiler.log(name, form("require names the C file %s%.c, which no search directory holds", name->value()));
    }
  }
  return compiler.messages->size_get() != logged && compiler.messages_dump();
}

/// The clause of `routine` that leaves it without a C function under the
/// name `entry` (an interrupt handler, a C function of another name, a cast
/// or C indexing): its keyword, or nullptr.
Token* entry_clause(Routine_Declaration* routine, std::string_view entry) {
  for (Routine_Clause clause : routine->routine_clauses) {
    switch (clause->kind) {
      case Routine_Clause_Kind::interrupt: return clause->interrupt->interrupt;
      case Routine_Clause_Kind::c_array_access: return clause->c_array_access->c_array_access;
      case Routine_Clause_Kind::scalar_cast: return clause->scalar_cast->scalar_cast;
      case Routine_Clause_Kind::external:
        if (clause->external->name->value() != entry) return clause->external->external;
        break;
      default: break;
    }
  }
  return nullptr;
}

/// Where a take clause stands: its argument's name.
Token* take_location(Routine_Clause take) {
  return take->kind == Routine_Clause_Kind::take ? take->take->name : take->take_import->name;
}

/// The entry file declares main@Zarn_C's C function as it calls it, taking
/// the Array of arguments and returning the Integer exit status: a routine
/// of another form would be called as if it had that one. Logs where the
/// routine's form differs.
void entry_form_check(Compiler& compiler, Routine_Declaration* routine) {
  constexpr std::string_view text = "main@Zarn_C, where the program starts, must %s%";
  auto is = [&compiler](Type* type, std::string_view name) {
    return type != nullptr && !Type::is_routine(type) && Type::c_base_name(type, compiler.type_context) == name;
  };
  Token* name = routine->typed_name->name;
  Type* result = Routine_Declaration_return_type(routine);
  if (!is(result, "Integer")) {
    compiler.log(result == nullptr ? name : Type::location_get(result), form(text, "return an Integer"));
  }
  std::vector<Routine_Clause> takes = Routine_Declaration_take_clauses_extract(routine);
  if (takes.empty() || takes[0]->kind != Routine_Clause_Kind::take || !is(takes[0]->take->type, "Array")) {
    compiler.log(takes.empty() ? name : take_location(takes[0]), form(text, "take an Array of its arguments"));
  } else if (takes.size() > 1) {
    compiler.log(take_location(takes[1]), form(text, "take only the Array of its arguments"));
  }
}

/// The entry file calls main@Zarn_C's C function (with -M, it is `main`):
/// true, after a message at the clause, when main@Zarn_C has none, or has
/// not the form that the entry file calls.
bool main_form_refused(Compiler& compiler, const Build& build) {
  if (build.library_generate) return false;
  Typed_Name_Object* main = compiler.type_name_lookup("main", Type::simple_create("Zarn_C"), nullptr);
  if (main == nullptr || main->kind != Typed_Name_Object_Kind::routine) return false;
  std::uint32_t logged = compiler.messages->size_get();
  Token* clause = entry_clause(main->routine, build.options->plain_main ? "main" : "Zarn_C__main");
  if (clause != nullptr) {
    compiler.log(clause, form("main@Zarn_C, where the program starts, can not have a %s% clause", clause->value()));
  } else if (!build.options->plain_main) {
    entry_form_check(compiler, main->routine);
  }
  return compiler.messages->size_get() != logged && compiler.messages_dump();
}

/// A program's entry calls main@Zarn_C (or is it, with -M): a link that
/// failed for want of the routine says so after the linker's messages. (A
/// linker such as `true` makes a program of the objects without it.)
void main_missing_report(Compiler& compiler, const Build& build) {
  if (build.library_generate) return;
  Typed_Name_Object* main = compiler.type_name_lookup("main", Type::simple_create("Zarn_C"), nullptr);
  if (main != nullptr && main->kind == Typed_Name_Object_Kind::routine) return;
  std::fputs(
      form("Program %s% has no routine main@Zarn_C to start from\n", compiler.sources.front()->base_name).c_str(),
      stderr);
}

/// Links the build: writes the entry file, shows the link command and runs
/// it, making the output under a name of its own and putting it in place
/// only when the link succeeded. An output that the same link made from the
/// same files is left as it is. The exit status.
int link_run(Compiler& compiler, Build& build, Object_Cache& cache) {
  link_scan_all(compiler, build);
  if (!build.library_generate && !main_file_keep(compiler, build)) return 1;
  std::string output = output_name(compiler, build);
  std::string command = link_command(compiler, build);
  std::string key = cache.link_key(command, output);
  Command_Job link;
  link.shown = form("link command: %v%", command);
  link.skip = cache.link_holds(key, output);
  if (link.skip && build.options->verbose) link.note = form("reused %s%", output);
  std::string made = link.skip ? "" : replacement_name(output);
  if (!link.skip) link.text = link_command(compiler, build, made);
  bool linked = command_run(link, compiler.private_directory);
  if (!link.skip) {
    // A linker that succeeds without an output (-C true) leaves what was there.
    if (linked && ::access(made.c_str(), F_OK) == 0) {
      linked = replacement_commit(made, output);
      if (linked) cache.link_store(key, output);
    } else {
      replacement_abandon(made);
    }
  }
  if (!linked) main_missing_report(compiler, build);
  return compiler.messages_dump() || !linked ? 1 : 0;
}

/// The stages after the command line; the exit status. A C compile that
/// fails stops the run before the link, which would otherwise make the
/// program of objects left by an earlier build.
int stages_run(Compiler& compiler, const Options& options) {
  Stage_Clock clock;
  if (Zarn_C::translate(compiler, options, clock)) return 1;
  Build build = Build::create(compiler, options);
  if (library_refused(compiler, build) || header_names_refused(compiler) || requires_missing(compiler) ||
      main_form_refused(compiler, build)) {
    return 1;
  }
  Object_Cache cache = Object_Cache::open(options.compiler_executable);
  std::vector<Compile> compiles = compiles_prepare(compiler, build, cache);
  std::uint32_t failures = compiles_run(compiler, compiles, parallel_jobs(options), cache);
  if (compiler.messages_dump()) return 1;
  clock.lap("C compilation");
  int status = 1;
  if (failures == 0) {
    status = link_run(compiler, build, cache);
    clock.lap("link");
  } else {
    std::fputs(form("Not linked: %d% C compile%s% failed\n", failures, failures == 1 ? "" : "s").c_str(), stderr);
  }
  cache.trim();
  return status;
}

}  // namespace

bool Zarn_C::translate(Compiler& compiler, const Options& options, Stage_Clock& clock) {
  for (const std::string& base : options.source_bases) compiler.source_register(base, nullptr);
  if (compiler.messages_dump()) return true;
  clock.lap("registration");
  compiler.defines_check();
  if (compiler.messages_dump()) return true;
  clock.lap("definition check");
  for (const Pass& pass : passes) {
    if (compiler.phase_run(pass.label, pass.routine)) return true;
    clock.lap(pass.label);
  }
  return false;
}

int Zarn_C::main(const std::vector<std::string>& arguments, const Declaration_Routines& declarations) {
  Interrupt::install();
  Options* options = Options::extract(arguments);
  if (options == nullptr) return 1;
  if (!options->information.empty()) {
    std::fputs((options->information == "--help" ? help_text() : version_text()).c_str(), stdout);
    return 0;
  }
  // Every compile and link carries -g, whatever the command line said.
  options->debug = true;
  if (!options->interface_extract.empty()) {
    Compiler& compiler = *Compiler::create(options, Messages::create());
    return framus(options->interface_extract, compiler, compiler.messages);
  }
  if (!options->interface_full_extract.empty()) {
    return interface_full_extract(*Compiler::create(options, Messages::create()), options->interface_full_extract);
  }
  if (options->source_bases.empty()) {
    std::fputs("No source base given: ZRCC [options] base...\n", stderr);
    return 1;
  }
  Compiler& compiler = *Compiler::create(options, Messages::create());
  compiler.declarations = declarations;
  compiler.module_make = interface_module_make;
  int status = stages_run(compiler, *options);
  compiler.private_directory.remove();
  return status;
}
