#pragma once
// Adapters that let a routine on floating values stand for a routine on
// type parameters. Routines declared for type parameters call what they are
// given through a pointer to a function on pointer-sized words, and C passes
// floating values elsewhere than words: the adapter takes and returns the
// words and moves each value through the runtime's CAST union.
#include <string>
#include <string_view>

struct Compiler;
struct Type;

/// The first floating type that a routine of type `place_type` takes or
/// returns in place of a type parameter, or nullptr when a routine of that
/// type is called with its own values.
Type* floating_word(Type* place_type, Compiler& compiler);

/// The C name of the adapter that calls the C function `function` of type
/// `routine_type` where a routine of the word type `place_type` is wanted.
/// Its definition is added once per C file to the adapters that the next
/// routine written puts before itself.
std::string word_adapter(Compiler& compiler, std::string_view function, Type* routine_type, Type* place_type);
