#pragma once
// Replacing output files whole. A file is written beside its final name under
// a name of this run's own and then renamed onto it, so a reader (a
// concurrent build, a linker, a debugger) finds the old file or the new one,
// never a part of one; an interrupted run leaves the old file.
#include <string>
#include <string_view>

/// A fresh name beside `path` (same directory, hidden, unique to this run)
/// under which a tool may make the new `path`; removed if the run is interrupted.
std::string replacement_name(const std::string& path);

/// Renames `made` onto `path`. When that fails, removes `made`, says so on
/// standard error ("Can not write "name" file") and returns false.
bool replacement_commit(const std::string& made, const std::string& path);

/// Removes `made`, which did not become the new file.
void replacement_abandon(const std::string& made);

/// Writes `text` to `path` through a file beside it. When the file cannot
/// be written, says so on standard error as `replacement_commit` does
/// (unless `report` is false) and returns false; `path` is then unchanged.
bool file_replace(const std::string& path, std::string_view text, bool report = true);
