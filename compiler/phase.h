#pragma once
// Phases: which output a visit of a module's tree is producing.
#include <cstdint>
#include <string>
#include <string_view>

/// The phase of the visit under way; each declaration decides from it what to append.
enum class Phase : std::uint8_t {
#define PHASE(identifier, name) identifier,
#include "compiler/phase.def"
#undef PHASE
};

/// The stages of a compilation, for display only.
enum class Compile_Phase : std::uint8_t {
#define COMPILE_PHASE(identifier, name) identifier,
#include "compiler/compile_phase.def"
#undef COMPILE_PHASE
};

/// The name of a phase ("" for an unknown value).
std::string_view string_convert(Phase phase);
/// The name of a compile phase ("" for an unknown value).
std::string_view string_convert(Compile_Phase phase);

/// The phase's name, formatted as text.
void f(std::string& out, std::string_view directive, Phase phase);
void f(std::string& out, std::string_view directive, Compile_Phase phase);
