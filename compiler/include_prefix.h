#pragma once
// The headers that a module's C file includes before its own: a header
// includes the headers of the modules it names, so along a chain of modules
// the includes nest as deep as the chain, beyond what C compilers allow.
// Each such header included first, at the top, defines its guard, and the
// nested include of it further down stops there.
#include <string_view>
#include <vector>

struct Compiler;
struct Source;

/// The modules whose headers the header of `source` includes, in its order:
/// those named by `library`, `interface` and `global_library` declarations,
/// in the module's tree and then its companion's.
const std::vector<Source*>& headers_named(const Source* source, Compiler& compiler);

/// How deep the includes of a C file may nest before a header is included
/// ahead of its own.
constexpr std::size_t include_nesting_most = 16;

/// The line above those includes, the first line of such a C file.
constexpr std::string_view include_prefix_heading = "/* Headers included first, so that no include nests deep: */";

/// The headers to include, in this order, before the module's own so that
/// no include nests deeper than `include_nesting_most`: empty unless the
/// module's header nests deeper. Follows the includes as the preprocessor
/// does, each header entered once, and takes the header entered at every
/// `include_nesting_most` levels, the deepest first.
std::vector<Source*> include_prefix(Source* source, Compiler& compiler);
