#pragma once
// Where the running compiler lives: its own directory is one of the search
// directories, because the runtime's files are installed beside it.
#include <string>
#include <string_view>

namespace Unix {

/// Resolves `path` (relative to the current directory when relative) to an
/// absolute path with every symbolic link followed. On success `resolved_path`
/// receives it and the result is false; on failure it is left unchanged and
/// the result is true.
bool real_path(std::string_view path, std::string& resolved_path);

/// The directory part of an absolute path: everything before its last '/'.
/// A file directly in the root directory gives "/", so that the result can
/// always be joined with a name or passed to an -I option.
std::string directory_part(std::string_view path);

/// Finds the directory that holds the executable started as `executable_name`
/// (argv[0]): the real path of the name itself when it contains a '/', else of
/// the first `PATH` candidate "<element>/<name>" that exists. An empty element
/// between two colons gives the candidate "/<name>"; a colon at the very end
/// adds none. Fills `executable_directory` and returns false on success; returns
/// true when the name cannot be resolved or `PATH` is unset.
bool executable_directory_lookup(std::string_view executable_name, std::string& executable_directory);

}  // namespace Unix
