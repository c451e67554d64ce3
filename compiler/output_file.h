#pragma once
// Writing a generated file.
#include <string>

/// Writes `text` to `file_name`, replacing the file whole. When the file cannot be
/// written, says so on standard error ("Can not write "name" file") and
/// returns false; the caller ends the run with exit status 1.
bool text_write(const std::string& file_name, const std::string& text);
