// The C declaration reader of interface extraction: the hand-written type
// mapping and error recovery.
#include <gtest/gtest.h>

#include "base/shell.h"
#include "cimport/c_declaration.h"
#include "compiler/macro_listing.h"
#include "core_support.h"

namespace {

/// A parser over the tokens of `text` without line ends and indentation, as
/// interface extraction reads a preprocessed header.
Parser& c_parser(Compiler& compiler, const std::string& text) {
  // The parser keeps the pointer to this vector after the function returns, so it lives on the
  // heap and not in a local.
  auto* tokens = new std::vector<Token*>;
  for (Token* token : output_tokenize(compiler, "c", text)) {
    // Only line ends and indentation marks are dropped: they carry meaning in Zarn sources but
    // none in C, where a declaration may run over several lines.
    if (token->lexeme != Lexeme::end_of_line && token->lexeme != Lexeme::open_indent &&
        token->lexeme != Lexeme::close_indent) {
      tokens->push_back(token);
    }
  }
  // The parser gets messages of its own, so what it logs does not show up in those of `compiler`.
  Parser* parser = Parser::create(Messages::create());
  parser->tokens = tokens;
  return *parser;
}

}  // namespace

TEST(CImport, TypesMapToZarnTypesAndConsumeTheirWords) {
  // One row: the C text, the type name expected, and how far the parser must have moved. The
  // position matters as much as the type, because the caller reads the declared name from there.
  struct Case {
    const char* text;
    const char* type;        ///< nullptr: no type
    std::uint32_t consumed;  ///< tokens taken
  };
  // `void` gives an empty type name, which is not the same as no type. The star is taken after a
  // structure (`struct point * p` takes 3 tokens) but left in place after `int`, which takes 1.
  // Where no type is found the index is back at 0, even for `const *`, where a word had already
  // matched.
  const Case cases[] = {
      {"int x", "Integer", 1},
      {"void )", "", 1},
      {"char c", "Character", 1},
      {"float f", "Float", 1},
      {"double d", "Double", 1},
      {"unsigned int n", "Unsigned", 2},
      {"unsigned char c", "Character", 2},
      {"unsigned long n", "Unsigned", 2},
      {"unsigned )", "Unsigned", 1},
      // The symbol after `unsigned` is taken whatever it is, a name too.
      {"unsigned n )", "Unsigned", 2},
      {"const char c", "Character", 2},
      {"__const const int n", "Integer", 3},
      {"const *", nullptr, 0},
      {"struct point * p", "Point", 3},
      {"struct point p", "Point", 2},
      {"struct Box * b", "Box", 3},
      {"struct * p", nullptr, 0},
      {"int * p", "Integer", 1},
      {"long n", nullptr, 0},
      {"size_t n", "Unsigned", 1},
      {"( int )", nullptr, 0},
      {"", nullptr, 0},
  };
  Scratch_Directory directory;
  Compiler& compiler = core_compiler();
  for (const Case& c : cases) {
    Parser& parser = c_parser(compiler, c.text);
    // Entered by hand the way a typedef would be; the `size_t` row depends on it. Each row has a
    // new parser, so the index checked below starts at 0 and equals the number of tokens taken.
    parser.c_typedefs["size_t"] = "Unsigned";
    C_Type* type = C_Type::parse(parser);
    if (c.type == nullptr) {
      EXPECT_EQ(type, nullptr) << c.text;
    } else {
      ASSERT_NE(type, nullptr) << c.text;
      EXPECT_EQ(type->type, c.type) << c.text;
    }
    EXPECT_EQ(parser.index, c.consumed) << c.text;
  }
}

TEST(CImport, TypedefsNameTheirTypesForLaterDeclarations) {
  Scratch_Directory directory;
  Compiler& compiler = core_compiler();
  // `uid` becomes Unsigned and `user` takes that over through `uid`. `long` has no mapping, so the
  // typedef of `off` is an error and enters no name, and `owner_set`, which uses `off`, fails
  // after it. The order of the declarations is what makes this work.
  Parser& parser = c_parser(compiler,
                            "typedef unsigned int uid; typedef long off; typedef uid user;\n"
                            "extern int owner_set (user __u, off __o);\nextern user owner (int __fd);\n");
  C_Root* root = C_Root::parse(parser);
  ASSERT_NE(root, nullptr);
  std::string kinds;
  // Five declarations give five kinds: an error takes the place of the declaration it covers, and
  // reading goes on with the next one.
  for (C_Declaration* declaration : root->c_declarations) kinds += form("%s% ", string_convert(declaration->kind));
  EXPECT_EQ(kinds, "typedef error typedef error extern ");
  EXPECT_EQ(parser.c_typedefs.at("user"), "Unsigned");
  EXPECT_FALSE(parser.c_typedefs.contains("off"));
  // Entry 4 is `owner`, the only extern that was read. Its return type is the mapped type, not the
  // name `user`.
  C_Function function = c_function(root->c_declarations[4]->extern_);
  EXPECT_EQ(function.return_type->type, "Unsigned");
}

TEST(CImport, ErrorsSkipToTheNextSemicolonOrStopAtTheEnd) {
  Scratch_Directory directory;
  Compiler& compiler = core_compiler();
  Parser& parser = c_parser(compiler, "static int a [ 3 ] ; enum { x , y }");
  C_Error* error = C_Error::parse(parser);
  // `static int a [ 3 ]` is six tokens; the semicolon is kept apart from them.
  EXPECT_EQ(error->tokens.size(), 6u);
  ASSERT_NE(error->semicolon, nullptr);
  // Starts after the first semicolon. `enum { x , y }` has none to stop at, so its six tokens run
  // to the end of the file and the semicolon stays null.
  C_Error* rest = C_Error::parse(parser);
  EXPECT_EQ(rest->tokens.size(), 6u);
  EXPECT_EQ(rest->semicolon, nullptr);
  EXPECT_EQ(parser.current()->lexeme, Lexeme::end_of_file);
  // At the end the result is an error without tokens and not a nullptr, so a caller cannot take
  // nullptr as its sign to stop.
  EXPECT_TRUE(C_Error::parse(parser)->tokens.empty());
  // The text before the semicolon, and the semicolon itself, write back.
  std::string text;
  Traverser traverser;
  // Traversal writes into this buffer, so it must be set first.
  traverser.buffer = &text;
  C_Error::traverse(error, traverser);
  EXPECT_EQ(text, "static int a [ 3 ] ;");
}

TEST(CImport, ExtractedInterfaceBuildsIntoAProgramThatCallsTheLibrary) {
  Scratch_Directory directory;
  // The library's header includes <stdlib.h>: the glue's allocation must
  // agree with the C library's own declaration of malloc.
  directory.write("Geo.x.h",
                  "#include <stdlib.h>\n"
                  "struct point { int x; int y; };\n"
                  "struct box { const int width; int box; };\n"
                  "struct shelf { struct box box; };\n"
                  "extern struct box geo_box_make (int __width);\n"
                  "extern struct point *geo_point_make (int __x, int __y);\n"
                  // The argument has the name of the glue's local for the result.
                  "extern struct point geo_flip (struct point point);\n"
                  "extern int geo_area (struct point *__p, int __scale);\n"
                  // Declared twice, as headers may: one glue routine.
                  "extern unsigned int geo_twice (unsigned long __n);\n"
                  "extern unsigned int geo_twice (unsigned long __n);\n"
                  "#define GEO_SCALE 0x10\n");
  // The bodies fix the numbers expected at the end: `geo_flip` swaps x and y, `geo_twice` doubles,
  // and `geo_box_make` stores its argument as the width.
  directory.write("geo.c",
                  "#include \"Geo.x.h\"\n"
                  "struct point *geo_point_make (int x, int y)\n"
                  "{\n    struct point *p = malloc(sizeof *p);\n    p->x = x;\n    p->y = y;\n    return p;\n}\n"
                  "int geo_area (struct point *p, int scale) { return p->x * p->y * scale; }\n"
                  "unsigned int geo_twice (unsigned long n) { return (unsigned int)(2 * n); }\n"
                  "struct point geo_flip (struct point p) { struct point q = {p.y, p.x}; return q; }\n"
                  "struct box geo_box_make (int width) { struct box b = {width, 0}; return b; }\n");
  // The point starts as (3, 4) and x is then set to 5, so the area is 5 * 4 * 2 = 40. The macro
  // 0x10 is read as 16 under the name `geo_geo_scale`, the library name and then the macro name in
  // lower case. Twice 21 is 42, and the flipped point has the old y, 4, as its x.
  directory.write(
      "prog.zrc",
      "library Zarn_C\n"
      "library Geo\n"
      "require Geo_C\n"
      "require geo\n"
      "\n"
      "routine main@Zarn_C\n"
      "    takes arguments Array[String]\n"
      "    returns Integer\n"
      "\n"
      "    point :@= geo_point_make@Geo(3i, 4i)\n"
      "    call x_set@(point, 5i)\n"
      "    call put@(form@(\"x %d% y %d% area %d% scale %d% twice %d%\\n\") % f@(x_get@(point)) % f@(y_get@(point)) "
      "% f@(geo_area@Geo(point, 2i)) % f@(geo_geo_scale@Unsigned) / f@(geo_twice@Geo(21)), standard@Out_Stream)\n"
      "    call put@(form@(\"flipped x %d%\\n\") / f@(x_get@(geo_flip@Geo(point))), standard@Out_Stream)\n"
      "    call put@(form@(\"box width %d%\\n\") / f@(width_get@(geo_box_make@Geo(9i))), standard@Out_Stream)\n"
      "    return 0i\n");
  // Warnings about the glue are errors here: it must compile as it is.
  std::string strict = "gcc -Werror -Wall -Wno-unused-variable -Wno-unused-parameter -Wno-unused-but-set-variable";
  std::string zrcc = shell_quote(ZRCC_BIN_DIR "/ZRCC");
  // The program is built only if the extraction succeeds, and what the extraction prints lands in
  // the compared output, so it has to be silent. The build writes to a log that is shown on a
  // mismatch. `./prog` runs after either outcome, so a failed build shows up as wrong output.
  std::string output =
      shell_read(zrcc + " -X Geo 2>&1 && " + zrcc + " -C '" + strict + "' prog >build.log 2>&1; ./prog");
  EXPECT_EQ(output, "x 5 y 4 area 40 scale 16 twice 42\nflipped x 4\nbox width 9\n") << directory.read("build.log");
}

TEST(CImport, MacrosOfAnInterfaceWithoutStructuresHaveTheirValues) {
  Scratch_Directory directory;
  // No structure's Initialize routine sets the macro globals here.
  directory.write("Calc.x.h", "extern int calc_twice (int __a);\n#define CALC_LIMIT 0x20\n");
  directory.write("calc.c", "#include \"Calc.x.h\"\nint calc_twice (int a) { return 2 * a; }\n");
  // 3 doubled is 6, and the macro 0x20 is 32. If the macro global were never set, the second
  // number would be wrong although the program still builds.
  directory.write("prog.zrc",
                  "library Zarn_C\n"
                  "library Calc\n"
                  "require Calc_C\n"
                  "require calc\n"
                  "\n"
                  "routine main@Zarn_C\n"
                  "    takes arguments Array[String]\n"
                  "    returns Integer\n"
                  "\n"
                  "    call put@(form@(\"%d% %d%\\n\") % f@(calc_twice@Calc(3i)) / f@(calc_calc_limit@Unsigned), "
                  "standard@Out_Stream)\n"
                  "    return 0i\n");
  std::string zrcc = shell_quote(ZRCC_BIN_DIR "/ZRCC");
  std::string output = shell_read(zrcc + " -X Calc 2>&1 && " + zrcc + " prog >build.log 2>&1; ./prog");
  EXPECT_EQ(output, "6 32\n") << directory.read("build.log");
}

TEST(CImport, APreprocessorFailureWritesNoFilesAndFailsTheRun) {
  // One way for preprocessing to fail: the header, if there is one, and the command used as the C
  // compiler.
  struct Case {
    const char* what;
    const char* header;    ///< nullptr: there is no Geo.x.h
    const char* compiler;  ///< the -C value
  };
  const Case cases[] = {
      {"no header", nullptr, "gcc"},
      {"a header the preprocessor rejects", "#include \"no_such_header.h\"\nstruct point { int x; };\n", "gcc"},
      {"#error", "struct point { int x; };\n#error not for this system\n", "gcc"},
      {"no preprocessor", "struct point { int x; };\n", "./no_such_compiler"},
      // The declarations are read, the macro listing fails.
      {"a failing listing", "struct point { int x; };\n", "./listing_fails"},
  };
  for (const Case& c : cases) {
    // The scratch directory is also the working directory while it lives, so the relative names
    // below, in the shell commands and in `exists`, all refer to it.
    Scratch_Directory directory;
    if (c.header != nullptr) directory.write("Geo.x.h", c.header);
    directory.write("listing_fails", "#!/bin/sh\ncase \"$1\" in -dM) exit 2 ;; *) exec gcc \"$@\" ;; esac\n");
    ASSERT_EQ(std::system("chmod +x listing_fails"), 0);
    std::string zrcc = shell_quote(ZRCC_BIN_DIR "/ZRCC");
    // Standard output holds just the exit status from `echo`, so the comparison also shows that
    // the run prints nothing else there.
    std::string output = shell_read(zrcc + " -C " + c.compiler + " -X Geo 2>stderr.txt; echo $?");
    EXPECT_EQ(output, "1\n") << c.what;
    std::string errors = directory.read("stderr.txt");
    // Only the end is compared, since the preprocessor's own complaints come first and differ from
    // system to system.
    EXPECT_TRUE(errors.ends_with("Can not preprocess \"Geo.x.h\" file\n")) << c.what << ": " << errors;
    for (const char* name : {"Geo.zrc", "Geo_C.h", "Geo_C.c"}) {
      EXPECT_FALSE(std::filesystem::exists(name)) << c.what << ": " << name;
    }
  }
}

TEST(CImport, AFileThatCannotBeWrittenLeavesTheEarlierFilesAsTheyWere) {
  struct Case {
    const char* what;
    const char* blocked;  ///< a directory of this name stands in the way; nullptr: the directory is gone
  };
  const Case cases[] = {
      {"the interface", "Geo.zrc"},
      {"the glue header, the second of three", "Geo_C.h"},
      {"the glue C file, the last", "Geo_C.c"},
      {"no directory to write into", nullptr},
  };
  const char* names[] = {"Geo.zrc", "Geo_C.h", "Geo_C.c"};
  std::string zrcc = shell_quote(ZRCC_BIN_DIR "/ZRCC");
  for (const Case& c : cases) {
    Scratch_Directory directory;
    std::string command = zrcc + " -X Geo 2>stderr.txt; echo $?";
    // The names in byte order, where `.` sorts before `_`. The blocked name is in the list too, as
    // a directory. A leftover temporary file would add a name and fail the comparison.
    std::string listing_expected = "Geo.x.h Geo.zrc Geo_C.c Geo_C.h stderr.txt ";
    if (c.blocked == nullptr) {
      // The run's directory is removed under it; a stand-in preprocessor
      // gives the header's text.
      directory.write("fakecc", "#!/bin/sh\n[ \"$1\" = -dM ] || echo 'struct point { int x; };'\n");
      ASSERT_EQ(std::system("chmod +x fakecc"), 0);
      command = "mkdir gone && cd gone && rmdir ../gone && " + zrcc + " -C ../fakecc -X Geo 2>../stderr.txt; echo $?";
      listing_expected = "fakecc stderr.txt ";
    } else {
      // The other files of the set, and the header, are kept as they were.
      directory.write("Geo.x.h", "struct point { int x; };\n#define GEO_ONE 1\n");
      // Every output gets old contents first, and then the blocked one is swapped for a directory,
      // which a file cannot replace. The file has to be removed before a directory of the same
      // name can be made.
      for (const char* name : names) directory.write(name, "old\n");
      std::filesystem::remove(c.blocked);
      std::filesystem::create_directory(c.blocked);
    }
    EXPECT_EQ(shell_read(command), "1\n") << c.what;
    // The shell may complain of the missing directory before that.
    std::string errors = directory.read("stderr.txt");
    // The message names the file that could not be written. With the directory gone that is the
    // first of the set, `Geo.zrc`.
    EXPECT_TRUE(errors.ends_with(form("Can not write %v% file\n", c.blocked ? c.blocked : "Geo.zrc")))
        << c.what << ": " << errors;
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(directory.path())) {
      left.push_back(entry.path().filename().string());
    }
    // A directory iterator gives its entries in no fixed order, so they are sorted before being
    // compared.
    std::sort(left.begin(), left.end());
    std::string listing;
    for (const std::string& name : left) listing += name + " ";
    EXPECT_EQ(listing, listing_expected) << c.what << ": no temporaries";
    for (const char* name : names) {
      // Skips the blocked name, which is a directory and has no text, and the row without a
      // directory, where no old files were written. With `Geo_C.c` blocked, the two files before
      // it must still read `old`.
      if (c.blocked != nullptr && std::string(name) != c.blocked) {
        EXPECT_EQ(directory.read(name), "old\n") << c.what << ": " << name;
      }
    }
  }
}
