// Module registration: each module is found, read and parsed when it is first
// named, and the modules it names are registered before the declarations
// after the name, so the module list is in depth-first discovery order.
#include <algorithm>
#include <cctype>

#include "compiler/compiler.h"
#include "compiler/declarations.h"
#include "syntax/root.h"

namespace {

/// Why a module cannot have the name `base_name`, or "": its name makes
/// C names (Name__Initialize) and a header name.
std::string module_name_problem(std::string_view base_name) {
  bool identifier = !base_name.empty() && std::isdigit(static_cast<unsigned char>(base_name[0])) == 0 &&
                    std::ranges::all_of(base_name, [](char character) {
                      return std::isalnum(static_cast<unsigned char>(character)) != 0 || character == '_';
                    });
  if (!identifier) return form("Module name %v% is no C identifier, as the C names of its module must be", base_name);
  return "";
}

}  // namespace

std::uint32_t Compiler::source_register(std::string_view base_name, Token* token) {
  if (source_table.contains(base_name)) return messages->size_get();
  // Named while the declarations of another module are visited: that visit
  // goes on with this module's declarations, as a call would, but from the
  // walk's own stack, so that a long chain of modules cannot exhaust the C++
  // stack.
  bool nested = !registrations.empty();
  Source* source = Source::create(base_name);
  source_table.emplace(source->base_name, source);
  // Listed from now on, found or not: a cycle of libraries ends here.
  sources.push_back(source);
  std::string problem = module_name_problem(source->base_name);
  if (problem.empty() && module_make) problem = module_make(*this, source->base_name);
  if (!problem.empty()) {
    log(token, problem);
    return 1 + messages->size_get();
  }
  File* file = File::read(source->base_name, "", ".zrc", *this);
  if (file == nullptr) {
    log(token, form("Unable to find library/interface/require %v%\n", source->base_name));
    return 1 + messages->size_get();
  }
  source->zrc = file;
  parser->file_parse(file);
  // A module with problems, or after any earlier problem, names no further
  // modules: registration stops spreading at the first error.
  if (messages->size_get() == 0) registrations.push_back(Registration{source, 0});
  if (!nested) registrations_visit();
  return messages->size_get();
}

void Compiler::registrations_visit() {
  Source* outer = this->source;
  Phase outer_phase = phase;
  phase = Phase::source_find;
  std::string unused;
  while (!registrations.empty()) {
    Registration& top = registrations.back();
    const auto& module_declarations = top.source->zrc->root->declarations;
    if (top.next == module_declarations.size()) {
      registrations.pop_back();
      continue;
    }
    this->source = top.source;
    declarations.visit(module_declarations[top.next++], unused, *this);
  }
  this->source = outer;
  phase = outer_phase;
}

Collection* Compiler::collection_register(Collection_Declaration* collection_declaration, Source* source) {
  std::string_view name = collection_declaration->name->value();
  Collection* collection = table_lookup(collection_table, name);
  if (collection == nullptr) {
    collection = Collection::create(name, source);
    collection_table.emplace(collection->name, collection);
    collections.push_back(collection);
  } else {
    collection->sources.push_back(source);
  }
  // Every declaration reads its version into the shared record: the last one
  // registered names the library.
  Token* number = collection_declaration->float_number;
  if (!collection->version_read(number->value())) {
    log(number, form("Version number (%v%) is not in major.minor form", number->value()));
  }
  return collection;
}
