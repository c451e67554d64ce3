#pragma once
// Where the program entry file is kept. The link command names it and the
// program's debugging information points at it, so it outlives the run: a
// debugger shows it, and the printed link command can be run again. It
// lives in a directory of its own under $TMPDIR (else /tmp), "zrcc-" and six
// letters and digits drawn from the user, the file's name and its text: no
// module's file can take its place, builds that make another entry file
// never share it, and builds that make the same one share a file that never
// changes. A directory of that name that is not the user's own, private one
// is not used; a fresh one of a random name is made instead.
#include <string>

/// The path under which the entry file `name` with the contents `text` is
/// kept, written if it is not there yet. When no directory or file can be
/// made, says so on standard error and returns "".
std::string entry_file_keep(const std::string& name, const std::string& text);
