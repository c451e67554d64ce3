#pragma once
// Line directives of -g: the C compiler, its messages and the debug
// information see the C text of a statement or routine head at the Zarn
// line it comes from.
#include <string>

struct Compiler;
struct Token;

/// With -g, appends `#line LINE "FILE"` for the line and file of `location`
/// (the file as it was found along the search directories, so a debugger
/// opens it from the build directory); without -g, or for no location,
/// nothing. `buffer` must be at the start of a line.
void line_directive_append(std::string& buffer, Compiler& compiler, Token* location);
