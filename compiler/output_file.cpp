/*
 * Passes the whole text to `file_replace` and returns its result unchanged.
 */
#include "compiler/output_file.h"

#include "base/file_replace.h"

bool text_write(const std::string& file_name, const std::string& text) { return file_replace(file_name, text); }
