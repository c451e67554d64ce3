/*
 * Runs single passes over small modules parsed from text and compares the text, messages and
 * compiler tables that the declaration visits leave. A test takes a new compiler from
 * declaration_compiler, parses with module_parse, runs phases with pass_text and, where messages
 * matter, reads them with messages_take. Passes over one compiler share its tables, so a test that
 * depends on an earlier pass, as the C definition of a global depends on zrh_scan, must run that
 * pass first. The table-driven tests make a new compiler for each row, so that no row sees
 * another's entries or messages.
 */
#include <gtest/gtest.h>

#include "declaration_support.h"

namespace {

// One declaration of most kinds that act on their own, without other modules.
constexpr const char* every_kind = R"(zarn_c 1.0
# a note
include "sys/stat.h"
library unix
require helper
load "-lm"
global counter@Main Unsigned
external stdin@Main In_Stream
external standard_input@In_Stream = "stdin"
constant limit@Main Unsigned = 10
)";

// Each row holds the whole text of one phase, so a declaration that starts writing in a further
// phase fails here too. Names show how owners count: counter@Main becomes Main__counter, but
// standard_input@In_Stream = "stdin" is written as plain stdin, because the string gives the C
// name and the owner only the type.
TEST(DeclarationVisit, WritesEachPassItsOwnText) {
  struct Case {
    Phase phase;
    const char* text;
  } cases[] = {
      {Phase::prefix_scan, ""},
      {Phase::h_includes_emit,
       "#ifndef SYS_STAT_H_INCLUDED\n#include \"sys/stat.h\"/*D4*/\n#endif /* SYS_STAT_H_INCLUDED */\n"
       "#ifndef UNIX_INCLUDED\n#include \"unix.h\"/*D2*/\n#endif /* UNIX_INCLUDED */\n"},
      {Phase::h_typedefs_emit, "#define Main__limit ((Unsigned)10)\n"},
      {Phase::h_structs_emit, ""},
      {Phase::h_externs_emit,
       "extern Unsigned Main__counter;\n"
       "extern In_Stream Main__stdin;;/*D13*/\n"
       "extern In_Stream stdin;/*D14*/\n"},
      {Phase::c_emit,
       "/* # a note */\n#include \"sys/stat.h\"/*D3*/\n#include \"unix.h\"/*D1*/\nUnsigned Main__counter;\n"},
      {Phase::c_defines_emit, ""},
      {Phase::link_scan, ""},
      {Phase::zrh_scan, ""},
      {Phase::generate_emit, ""},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    Root* root = module_parse(compiler, every_kind);
    // A global is defined by the module whose declaration the name pass entered.
    if (item.phase == Phase::c_emit) pass_text(compiler, root, Phase::zrh_scan);
    // The phase is added to the failure text because the rows share one module and could not be
    // told apart by it.
    EXPECT_EQ(pass_text(compiler, root, item.phase), item.text) << string_convert(item.phase);
    EXPECT_EQ(messages_take(compiler), "") << string_convert(item.phase);
    EXPECT_TRUE(compiler.error_kinds.empty() && compiler.error_tokens.empty());
    // Root_visit gets the phase as an argument; whichever one ran, the compiler's own phase field
    // must read c_emit afterwards.
    EXPECT_EQ(compiler.phase, Phase::c_emit);
  }
}

TEST(DeclarationVisit, RecordsWhatLaterStagesNeed) {
  Compiler& compiler = declaration_compiler();
  // every_kind has no defines_prefix and only one require, so both are appended; the second
  // require makes the order of require_bases visible.
  Root* root = module_parse(compiler, std::string(every_kind) + "defines_prefix O_ = o_@Flags\nrequire other\n");
  pass_text(compiler, root, Phase::prefix_scan);
  ASSERT_EQ(compiler.includes.size(), 1u);
  // The include string keeps its quotes, unlike the load option below, which is stored as bare
  // -lm. The header pass can therefore write the include as it stands.
  EXPECT_EQ(compiler.includes[0]->string->value(), "\"sys/stat.h\"");
  ASSERT_EQ(compiler.defines_prefixes.size(), 1u);
  EXPECT_EQ(compiler.defines_prefixes[0]->prefix->value(), "O_");
  pass_text(compiler, root, Phase::link_scan);
  EXPECT_EQ(compiler.loads, std::vector<std::string>{"-lm"});
  // Each header pass names the required files again: each is kept once.
  pass_text(compiler, root, Phase::h_includes_emit);
  // The repeated pass is the point: without the check for duplicates the list below would hold
  // four names, helper and other twice over, instead of two in the order of their first mention.
  pass_text(compiler, root, Phase::h_includes_emit);
  EXPECT_EQ(compiler.require_bases, (std::vector<std::string>{"helper", "other"}));
  pass_text(compiler, root, Phase::zrh_scan);
  // The four entries are counter, stdin, standard_input and limit. The include, library, require,
  // load and defines_prefix lines enter no typed name.
  EXPECT_EQ(compiler.typed_name_object_table.size(), 4u);
}

// The suffix must be in the options before declaration_compiler hands them to Compiler::create. It
// changes the file name, Zarn_C to Zarn_C_x.h, but not the guard macro, which stays
// ZARN_C_INCLUDED.
TEST(DeclarationVisit, LibraryIncludesCarryTheMiddlefix) {
  auto* options = new Options;
  options->suffix = "_x";
  Compiler& compiler = declaration_compiler(options);
  // A library named twice is included twice; each kind includes alike.
  Root* root = module_parse(compiler, "interface Zarn_C\nlibrary Zarn_C\nglobal_library Zarn_C\n");
  std::string guarded = "#ifndef ZARN_C_INCLUDED\n#include \"Zarn_C_x.h\"/*D2*/\n#endif /* ZARN_C_INCLUDED */\n";
  EXPECT_EQ(pass_text(compiler, root, Phase::h_includes_emit), guarded + guarded + guarded);
  std::string plain = "#include \"Zarn_C_x.h\"/*D1*/\n";
  EXPECT_EQ(pass_text(compiler, root, Phase::c_emit), plain + plain + plain);
}

// A note is wrapped in a C comment, so a closing mark inside its text would end that comment early
// and leave the rest as C code. The visit puts a space between the two characters.
TEST(DeclarationVisit, NoteIsACComment) {
  Compiler& compiler = declaration_compiler();
  Root* root = module_parse(compiler, "# inside */ out\n");
  EXPECT_EQ(pass_text(compiler, root, Phase::c_emit), "/* # inside * / out */\n");
}

// Two newlines open the text, yet the C file starts with a single blank line, and the header pass
// writes none for it.
TEST(DeclarationVisit, BlankFirstLineIsABlankCLine) {
  Compiler& compiler = declaration_compiler();
  Root* root = module_parse(compiler, "\n\nglobal count@Main Unsigned\n");
  ASSERT_EQ(root->declarations.front()->kind, Declaration_Kind::end_of_line);
  // The C pass writes the definition of count only once this pass has entered the name; the extern
  // line does not need the entry.
  pass_text(compiler, root, Phase::zrh_scan);
  EXPECT_EQ(pass_text(compiler, root, Phase::c_emit), "\nUnsigned Main__count;\n");
  EXPECT_EQ(pass_text(compiler, root, Phase::h_externs_emit), "extern Unsigned Main__count;\n");
}

// A type named like a keyword is reported at its definition; one named as
// C keeps names for itself can only be an external type, C's own, and is
// written as it is.
TEST(DeclarationVisit, GlobalTypesAreWrittenByTheirCNames) {
  Compiler& compiler = declaration_compiler();
  Root* root = module_parse(compiler, "global flag@Main _IO_FILE\nglobal handler@_Bool [Unsigned <= Unsigned]\n");
  // For a function type the global's name goes inside the declarator, between the return type and
  // the arguments, so it cannot simply be appended to a type name as for flag.
  EXPECT_EQ(pass_text(compiler, root, Phase::h_externs_emit),
            "extern _IO_FILE Main__flag;\nextern Unsigned (*_Bool__handler)(Unsigned);\n");
}

TEST(DeclarationLocation, IsWhereTheFirstLineEnds) {
  Compiler& compiler = declaration_compiler();
  Root* root = module_parse(compiler, "\nlibrary unix\nnot a declaration\n");
  ASSERT_EQ(root->declarations.size(), 3u);
  // Anything reported about the third line is dropped, since only locations are tested here.
  messages_take(compiler);
  Token* blank = Declaration_location_get(root->declarations[0]);
  EXPECT_EQ(blank, root->declarations[0]->end_of_line);
  Token* library = Declaration_location_get(root->declarations[1]);
  EXPECT_EQ(library, root->declarations[1]->library->end_of_line);
  EXPECT_EQ(Token::line_number_get(library), 2u);
  Token* error = Declaration_location_get(root->declarations[2]);
  EXPECT_EQ(error->value(), "not");
  EXPECT_EQ(Token::line_number_get(error), 3u);
}

TEST(TypedNameRegistration, OwnersMustBeSimpleTypes) {
  struct Case {
    const char* line;
    const char* messages;
  } cases[] = {
      {"external table@Array[String] Unsigned\n",
       "main.zrc:1: external declaration requires a simple type, not Array[String]\n"},
      {"external table@Array[String] = \"table\"\n",
       "main.zrc:1: external declaration requires a simple type, not Array[String]\n"},
      {"global count@Array[Integer] Unsigned\n",
       "main.zrc:1: global declaration requires a simple type, not Array[Integer]\n"},
      {"external handler@[ <= ] Unsigned\n", "main.zrc:1: external declaration requires a simple type, not [ <= ]\n"},
      // Constants are not checked here, but in the header and C passes.
      {"constant size@Array[Integer] Unsigned = 4\n", ""},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    Root* root = module_parse(compiler, item.line);
    // Owners are checked in the pass that enters the names, so one run shows both the message and
    // whether an entry was made.
    pass_text(compiler, root, Phase::zrh_scan);
    EXPECT_EQ(messages_take(compiler), item.messages) << item.line;
    // The expected count follows from the message: a row without one must leave its single entry,
    // and a rejected declaration must leave none, so later lookups cannot find it.
    EXPECT_EQ(compiler.typed_name_object_table.size(), item.messages[0] == '\0' ? 1u : 0u) << item.line;
  }
}

TEST(TypedNameRegistration, SameDeclarationTwiceIsAccepted) {
  Compiler& compiler = declaration_compiler();
  Root* root = module_parse(compiler,
                            "external limit@Main Unsigned\nexternal limit@Main Unsigned\n"
                            "global total@Main Unsigned\nglobal total@Main Integer\n");
  pass_text(compiler, root, Phase::zrh_scan);
  EXPECT_EQ(messages_take(compiler),
            "main.zrc:3: Previous total@Main defined here\n"
            "main.zrc:4: Routine/global/ext/const total@Main already exists (from: visit@Global_Declaration\n");
}

// The two passes do not check alike. An owner with parameters passes in the header, where
// Array[Integer] is cut to Array__big, and is reported only by the C pass. A value type with
// parameters is left out of the header without a message and reported by the C pass. String is
// reported by both, in different words. When owner and type are both wrong, the owner's message
// comes first.
TEST(ConstantDeclaration, IsCheckedInTheHeaderAndCPasses) {
  struct Case {
    const char* line;
    Phase phase;
    const char* text;
    const char* messages;
  } cases[] = {
      {"constant big@Array[Integer] Unsigned = 5\n", Phase::h_typedefs_emit, "#define Array__big ((Unsigned)5)\n", ""},
      {"constant big@Array[Integer] Unsigned = 5\n", Phase::c_emit, "",
       "main.zrc:1: Array[Integer] needs to be a simple type (no parameters)\n"},
      {"constant name@Main String = \"x\"\n", Phase::h_typedefs_emit, "",
       "main.zrc:1: String is not a scalar type like 'Unsigned'\n"},
      {"constant name@Main String = \"x\"\n", Phase::c_emit, "",
       "main.zrc:1: String is not a scalar type like 'Integer'\n"},
      {"constant names@Main Array[String] = 1\n", Phase::h_typedefs_emit, "", ""},
      {"constant names@Main Array[String] = 1\n", Phase::c_emit, "",
       "main.zrc:1: Array[String] needs to be a simple type like (no parameters)\n"},
      {"constant both@Array[Integer] Array[String] = 1\n", Phase::c_emit, "",
       "main.zrc:1: Array[Integer] needs to be a simple type (no parameters)\n"
       "main.zrc:1: Array[String] needs to be a simple type like (no parameters)\n"},
      {"constant limit@Main Unsigned = 10\n", Phase::c_emit, "", ""},
  };
  for (const Case& item : cases) {
    Compiler& compiler = declaration_compiler();
    Root* root = module_parse(compiler, item.line);
    EXPECT_EQ(pass_text(compiler, root, item.phase), item.text) << item.line << string_convert(item.phase);
    EXPECT_EQ(messages_take(compiler), item.messages) << item.line << string_convert(item.phase);
  }
}

TEST(ConstantDeclaration, DefinesScalarsOfDefinedTypes) {
  Compiler& compiler = declaration_compiler();
  // Mode has no definition in the module, so it is entered as a scalar by hand before the pass
  // that checks the constant's type.
  compiler.scalar_insert("Mode", Type::simple_create("Mode"), nullptr);
  Root* root = module_parse(compiler, "constant read@Mode Mode = 4\n");
  EXPECT_EQ(pass_text(compiler, root, Phase::h_typedefs_emit), "#define Mode__read ((Mode)4)\n");
}

}  // namespace
