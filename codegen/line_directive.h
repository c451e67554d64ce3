#pragma once
// Line directives of -g: the C compiler, its messages and the debug
// information see every C line of a statement or routine at the Zarn line
// it comes from.
#include <cstddef>
#include <string>

struct Compiler;
struct Token;

/// With -g, appends `#line LINE "FILE"` for the line and file of `location`
/// (the file as it was found along the search directories, so a debugger
/// opens it from the build directory); without -g, or for no location,
/// nothing. `buffer` must be at the start of a line.
void line_directive_append(std::string& buffer, Compiler& compiler, Token* location);

/// With -g, puts the directive of `location` before every line of `buffer`
/// from `start` on that does not follow a directive: the lines a statement
/// or routine writes itself, around those of the statements nested in it,
/// which have their directives already. Every C line then has its Zarn line,
/// however many lines a statement takes in C. Blank lines get none.
void line_directives_insert(std::string& buffer, std::size_t start, Compiler& compiler, Token* location);
