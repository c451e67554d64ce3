#pragma once
#include <string>
#include <string_view>

/// Appends `word` so that a POSIX shell reads it back as exactly one word:
/// unchanged when it holds only characters the shell takes literally, else in
/// single quotes (each embedded quote written as '\''). Directory names go
/// into commands run through the shell, and a name with a blank or a '$' must
/// neither split nor expand.
void shell_word_append(std::string& out, std::string_view word);
