#pragma once
// How bytes are written inside C literals and inside the language's own
// literals, and which words C reserves.
#include <string>
#include <string_view>

/// Appends `character` as it must appear inside a C character or string
/// literal: \" \' \\ \n \t \r, printing bytes as themselves, any other byte
/// as three octal digits (so a following digit cannot join the escape).
void c_character_append(std::string& out, unsigned char character);

/// Appends `character` in the language's escape notation, where escapes are
/// grouped between two backslashes and separated by commas. `group_open`
/// says whether a group is open; the result says whether one is open now.
/// The caller closes a group still open at the end with one backslash.
bool visual_character_append(std::string& out, bool group_open, unsigned char character);

/// Whether `text` is one of the C keywords that a generated name must avoid.
bool is_c_keyword(std::string_view text);
