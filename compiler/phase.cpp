/*
 * Turns phase values into their names for display. The two name tables expand the same .def lists
 * as the enumerations in phase.h, so a value's number is its index in the table. The `f` overloads
 * convert the phase to text first and leave the directive to the text form of `f`.
 */
#include "compiler/phase.h"

#include <array>

#include "base/form.h"

namespace {

// The length is fixed: a list longer than 13 names does not compile, while a shorter one leaves
// empty names at the end.
constexpr std::array<std::string_view, 13> phase_names = {
#define PHASE(identifier, name) name,
#include "compiler/phase.def"
#undef PHASE
};

constexpr std::array<std::string_view, 7> compile_phase_names = {
#define COMPILE_PHASE(identifier, name) name,
#include "compiler/compile_phase.def"
#undef COMPILE_PHASE
};

template <typename Names, typename Enumeration>
std::string_view name_of(const Names& names, Enumeration value) {
  // The value is checked before it is used as an index: with 7 names, 6 gives the last one and 7
  // gives "".
  auto index = static_cast<std::size_t>(value);
  return index < names.size() ? names[index] : std::string_view();
}

}  // namespace

std::string_view string_convert(Phase phase) { return name_of(phase_names, phase); }

std::string_view string_convert(Compile_Phase phase) { return name_of(compile_phase_names, phase); }

void f(std::string& out, std::string_view directive, Phase phase) { f(out, directive, string_convert(phase)); }

void f(std::string& out, std::string_view directive, Compile_Phase phase) { f(out, directive, string_convert(phase)); }
