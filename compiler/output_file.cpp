#include "compiler/output_file.h"

#include <cstdio>

#include "base/form.h"

bool text_write(const std::string& file_name, const std::string& text) {
  std::FILE* file = std::fopen(file_name.c_str(), "w");
  bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // A full disk shows only when the buffered text is flushed.
  if (file != nullptr) written = std::fclose(file) == 0 && written;
  if (!written) std::fputs(form("Can not write %v% file\n", file_name).c_str(), stderr);
  return written;
}
