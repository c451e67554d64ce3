#pragma once
// Fingerprints of texts and files, for telling whether what made an object
// has changed: SHA-256, written as 64 hexadecimal digits.
#include <string>
#include <string_view>

/// The fingerprint of `text`.
std::string content_hash(std::string_view text);

/// The fingerprint of the contents of the file `path`, or "" when it cannot be read.
std::string file_hash(const std::string& path);

/// Reads the whole file `path` into `text`; false when it cannot be read.
bool file_read(const std::string& path, std::string& text);
