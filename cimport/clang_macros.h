#pragma once
// Macros through clang: the value and type of each object-like macro that
// is a constant, and the types of the function-like macros that take and
// give numbers.
#include "cimport/clang_api.h"

#include <string>
#include <vector>

#include "cimport/clang_library.h"

class Session;
class Type_Mapper;

/// Evaluates `objects` (object-like macro definitions) and `functions`
/// (function-like ones) of `header` in a second reading of it, adding the
/// constants and routines to `library`, and a skip for each that is none.
void macros_evaluate(Session& session, const std::string& header, const std::vector<CXCursor>& objects,
                     const std::vector<CXCursor>& functions, Type_Mapper& mapper, C_Library& library);
