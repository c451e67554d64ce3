// The tokenizer of the Zarn_Parse library, run by a Zarn program, and the
// compiler's own tokenizer give the same tokens (kind, position, value, white
// space) and the same messages for every Zarn module of the source tree and
// for texts made of the fuzz dictionary's pieces, pieces of those modules and
// random bytes, as files and as texts in memory that need not end in a line
// feed.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "base/form.h"
#include "front_end_support.h"

namespace {

namespace fs = std::filesystem;

/// Runs a shell command in `directory`; its standard output (and error, with
/// `with_errors`).
std::string run_in(const fs::path& directory, const std::string& command, bool with_errors) {
  std::string line = "cd '" + directory.string() + "' && " + command + (with_errors ? " 2>&1" : "");
  std::string output;
  FILE* pipe = ::popen(line.c_str(), "r");
  for (int character; (character = std::fgetc(pipe)) != EOF;) output += static_cast<char>(character);
  ::pclose(pipe);
  return output;
}

std::string contents_of(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

/// The .zrc files under the source tree, build and version-control
/// directories left out, and any kept fuzz corpus.
std::vector<fs::path> tree_inputs() {
  std::vector<fs::path> found;
  fs::path root = ZRCC_SOURCE_DIR;
  for (auto entry = fs::recursive_directory_iterator(root); entry != fs::recursive_directory_iterator(); ++entry) {
    std::string name = entry->path().filename().string();
    if (entry->is_directory() && (name.starts_with("build") || name.starts_with("."))) {
      entry.disable_recursion_pending();
    } else if (entry->is_regular_file() &&
               (entry->path().extension() == ".zrc" || entry->path().parent_path().filename() == "corpus")) {
      found.push_back(entry->path());
    }
  }
  return found;
}

/// The values of the fuzz dictionary, with its escapes resolved.
std::vector<std::string> dictionary() {
  std::vector<std::string> pieces;
  std::istringstream lines(contents_of(fs::path(ZRCC_SOURCE_DIR) / "tests/fuzz/zarn.dict"));
  for (std::string line; std::getline(lines, line);) {
    std::size_t open = line.find("=\"");
    if (line.starts_with("#") || open == std::string::npos || line.back() != '"') continue;
    std::string piece;
    for (std::size_t index = open + 2; index + 1 < line.size(); index++) {
      if (line[index] == '\\' && line[index + 1] == 'x') {
        piece += static_cast<char>(std::stoi(line.substr(index + 2, 2), nullptr, 16));
        index += 3;
      } else {
        if (line[index] == '\\') index++;
        piece += line[index];
      }
    }
    pieces.push_back(piece);
  }
  return pieces;
}

/// Texts such as the fuzz target sees: dictionary pieces, runs of blanks,
/// tabs and line feeds, slices of real modules and arbitrary bytes, mixed
/// by a generator with a fixed seed so that every run tests the same texts.
std::vector<std::string> mixed_texts(const std::vector<fs::path>& modules) {
  std::vector<std::string> pieces = dictionary();
  const char* white[] = {" ", "\t", "\n", "\n\n  ", "\r\n", "    ", "\n        ", "  # note\n", "\n\t  "};
  // Rare paths of the number and literal scans.
  const char* rare[] = {"1.5e--3", "1.5e", "2.5e+", "12e5", "1.2.3", "0xAbE",          "12LU",
                        "3li",     "1.5Q", "7bf",   "12ab", "\xad",  "\xa0",           "'\\sq\\'",
                        "\"a",     "$",    "`",     "\\",   "'x",    "\"\\65,0x42\\\""};
  std::mt19937 random(20240611);
  std::vector<std::string> sources;
  for (const fs::path& module : modules) sources.push_back(contents_of(module));
  std::vector<std::string> texts;
  for (int count = 0; count < 400; count++) {
    std::string text;
    std::size_t length = 1 + random() % 300;
    while (text.size() < length) {
      switch (random() % 7) {
        case 0:
        case 1: text += pieces[random() % pieces.size()]; break;
        case 6: text += rare[random() % std::size(rare)]; break;
        case 2: text += white[random() % std::size(white)]; break;
        case 3: text += static_cast<char>(random() % 256); break;
        case 4: text += static_cast<char>('a' + random() % 26); break;
        default: {
          const std::string& source = sources[random() % sources.size()];
          std::size_t start = source.empty() ? 0 : random() % source.size();
          text += source.substr(start, 1 + random() % 80);
          break;
        }
      }
    }
    texts.push_back(text);
  }
  return texts;
}

/// What the compiler's tokenizer makes of a file, in the dump's format; the
/// text of a ".raw" file as it is, any other as reading it leaves it.
std::string compiler_dump(const std::string& name, std::string contents) {
  if (!name.ends_with(".raw") && (contents.empty() || contents.back() != '\n')) contents += '\n';
  Compiler& compiler = compiler_new();
  File* file = file_tokenize(compiler, name, contents);
  std::string out = form("file %s%\n", name);
  for (Token* token : file->tokens) {
    form_append(out, "%s% %d% %v% %v%\n", token->lexeme, token->position(), token->value(), token->white_space());
  }
  compiler.messages->dump(out);
  return out;
}

TEST(ZarnTokenizerDiffTest, LibraryAndCompilerTokenizeAlike) {
  std::string pattern = (fs::temp_directory_path() / "zrcc_tokenizer_diff.XXXXXX").string();
  fs::path directory = ::mkdtemp(pattern.data());
  fs::copy_file(fs::path(ZRCC_SOURCE_DIR) / "tests/differential/token_dump.zrc", directory / "token_dump.zrc");
  std::string build = run_in(directory, "TMPDIR='" + directory.string() + "' " ZRCC_BIN_DIR "/ZRCC token_dump", true);
  ASSERT_TRUE(fs::exists(directory / "token_dump")) << build;

  std::vector<fs::path> modules = tree_inputs();
  ASSERT_FALSE(modules.empty());
  std::vector<std::string> names;
  std::vector<std::string> expected;
  for (const fs::path& module : modules) {
    names.push_back(module.string());
    expected.push_back(compiler_dump(module.string(), contents_of(module)));
  }
  std::vector<std::string> texts = mixed_texts(modules);
  // Each text both as a file and as text in memory, which may end anywhere.
  for (std::size_t index = 0; index < texts.size(); index++) {
    for (const char* suffix : {".zrc", ".raw"}) {
      std::string name = (directory / ("mixed_" + std::to_string(index) + suffix)).string();
      std::ofstream(name, std::ios::binary) << texts[index];
      names.push_back(name);
      expected.push_back(compiler_dump(name, texts[index]));
    }
  }

  std::string command = "./token_dump";
  for (const std::string& name : names) command += " '" + name + "'";
  std::string actual = run_in(directory, command, false);
  // Each file's part of the output, compared on its own for a readable report.
  std::size_t cursor = 0;
  int mismatches = 0;
  for (std::size_t index = 0; index < names.size() && mismatches < 3; index++) {
    std::size_t end = index + 1 < names.size() ? actual.find("file " + names[index + 1] + "\n", cursor) : actual.size();
    if (end == std::string::npos) end = actual.size();
    std::string part = actual.substr(cursor, end - cursor);
    EXPECT_EQ(part, expected[index]) << names[index];
    mismatches += part == expected[index] ? 0 : 1;
    cursor = end;
  }
  fs::remove_all(directory);
}

}  // namespace
