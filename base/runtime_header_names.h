#pragma once
// The C names that the runtime's header declares, which every generated C
// file includes, with or without the runtime's declarations.
#include <string_view>

/// Whether the runtime's header declares `text` as a type, an object or a
/// function.
bool is_runtime_header_name(std::string_view text);
