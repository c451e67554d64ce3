/*
 * Creates the arena records for modules and collections, decides whether a module is built in this
 * run, and reads collection versions. A collection starts with the module that first declared it,
 * and the build decision compares a module with the first one in the compiler's list.
 */
#include "compiler/source.h"

#include "base/arena.h"
#include "compiler/compiler.h"

Source* Source::create(std::string_view base_name) {
  auto* source = arena_new<Source>();
  source->base_name = base_name;
  return source;
}

bool Source::should_compile(const Compiler& compiler) const {
  // The list must not be empty here; its first module decides what this run builds.
  const Source* first = compiler.sources.front();
  if (collection == nullptr) return first->collection == nullptr;
  return collection->name == first->base_name;
}

Collection* Collection::create(std::string_view name, Source* source) {
  auto* collection = arena_new<Collection>();
  collection->name = name;
  collection->sources.push_back(source);
  return collection;
}

bool Collection::version_read(std::string_view text) {
  // `number` gathers digits until a "." or the end: "3.14" stores 3 as major at the ".", starts
  // again from 0, and leaves 14 for minor.
  unsigned number = 0;
  bool well_formed = true;
  for (char character : text) {
    if (character == '.') {
      version_major = number;
      number = 0;
    } else if (character >= '0' && character <= '9' &&
               number <= (version_unset - 1 - static_cast<unsigned>(character - '0')) / 10) {
      // The test above keeps the result at 4294967294 or less: 429496729 still accepts a 4 but not
      // a 5, so no number read can equal `version_unset`.
      number = number * 10 + static_cast<unsigned>(character - '0');
    } else {
      // Past 32 bits a number would wrap, and the library be named after
      // what is left of it.
      well_formed = false;
      break;
    }
  }
  version_minor = number;
  return well_formed;
}
