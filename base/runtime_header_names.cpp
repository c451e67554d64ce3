/*
 * Looks names up by binary search in a table built at compile time.
 */
#include "base/runtime_header_names.h"

#include <algorithm>

namespace {

constexpr std::string_view runtime_header_names[] = {
#define RUNTIME_HEADER_NAME(name) #name,
#include "base/runtime_header_names.def"
#undef RUNTIME_HEADER_NAME
};

}  // namespace

bool is_runtime_header_name(std::string_view text) {
  // A misplaced .def entry stops the build, since the search relies on order.
  static_assert(std::ranges::is_sorted(runtime_header_names));
  return std::ranges::binary_search(runtime_header_names, text);
}
