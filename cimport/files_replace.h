#pragma once
// Writing a set of files that belong together: all of them, or none.
#include <string>
#include <vector>

/// A file to write and its text.
struct File_Text {
  std::string name;
  std::string text;
};

/// Writes every file's text to a temporary file beside it, then puts the
/// temporaries in place of the files. When one cannot be written, says so on
/// standard error ("Can not write "name" file"), leaves none of the files
/// and no temporary behind, and returns false.
bool files_replace(const std::vector<File_Text>& files);
