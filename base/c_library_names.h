#pragma once
// The names that the C headers every generated C file includes already
// declare or define as macros, and the macros of the headers that the
// libraries coming with the compiler include: a generated name must not be
// one of them.
#include <string_view>

/// Whether `text` is a name that the C headers of every generated C file
/// declare (a type, a function, an object) or define as a macro.
bool is_c_library_name(std::string_view text);

/// Whether `text` is a name of those headers that is an object-like macro,
/// which C would expand even where the name stands for a variable or a
/// structure member.
bool is_c_library_macro(std::string_view text);

/// Whether `text` is a name of those headers that is no function: a
/// type, an object or a macro, which no external routine can be.
bool is_c_library_no_function(std::string_view text);

/// Whether `text` is a name of those headers that generated statements
/// write themselves (the runtime's CAST union), which a variable of that
/// name would hide from them.
bool is_c_library_written(std::string_view text);

/// Whether a generated C name needs the keyword suffix: `text` is a C
/// keyword or a macro of those headers.
bool is_c_reserved(std::string_view text);

/// Whether `text` begins as the names that C keeps for its compilers and
/// libraries do (`__LINE__`, `_IOFBF`: two underscores, or one and a
/// capital), and has not had the keyword suffix added yet.
bool is_c_implementation_name(std::string_view text);

/// Whether a name of the language takes the keyword suffix in C: a C
/// keyword, a macro of the headers, or a name kept for C's implementation.
bool is_c_renamed(std::string_view text);
