// Block levels, C indentation and the once-per-file #undef block.
#include "base/fail.h"
#include "compiler/compiler.h"

void Compiler::level_begin() {
  ++level;
  ++c_indent;
  block_starts.push_back(defined_locals.size());
}

void Compiler::level_end() {
  ZRCC_ASSERT(level != 0 && c_indent != 0 && !block_starts.empty());
  // Locals defined in the closing block are out of scope until defined again;
  // those of inner blocks were already put out when their blocks ended.
  std::size_t start = block_starts.back();
  block_starts.pop_back();
  for (std::size_t index = start; index < defined_locals.size(); ++index) {
    if (defined_locals[index]->level == level) defined_locals[index]->level = level_out_of_scope;
  }
  defined_locals.resize(start);
  --level;
  --c_indent;
}

std::uint32_t Compiler::c_pad_get() const { return c_indent * 4; }

void Compiler::pad_append(std::string& text) const { text.append(c_pad_get(), ' '); }

void Compiler::undefs_append(std::string& buffer) {
  if (undefs_generated) return;
  undefs_generated = true;
  // Macros of the C library that would capture ordinary names in generated code.
  buffer +=
      "/* #undef lower case macros */\n"
      "#undef i386\n"
      "#undef linux\n"
      "#undef unix\n"
      "#undef errno\n"
      "#undef makedev\n"
      "#undef major\n"
      "#undef minor\n"
      "#undef alloca\n"
      "\n";
}
