// What type definitions enter into the compiler's lists and tables, and the
// lookups that field, variant and register access use.
#include <gtest/gtest.h>

#include "tests/unit/define_fixture.h"

namespace {

/// The base names of `types`, separated by blanks.
std::string type_names(const std::vector<Type*>& types) {
  std::string names;
  // A blank goes in front of a name only once `names` holds text, so a list of one name has no
  // blank and an empty list gives "".
  for (Type* type : types) names += (names.empty() ? "" : " ") + std::string(Type::base_name(type));
  return names;
}

TEST(DefineVisit, RegistrationListsEveryDefinitionInOrder) {
  // B stands before A in the text, which tells text order apart from alphabetical order.
  Define_Module module("define B\n    external\ndefine A\n    record\n        n B\n");
  ASSERT_EQ(module.compiler->defines.size(), 2u);
  EXPECT_EQ(module.compiler->defines[0], module.define("B"));
  EXPECT_EQ(module.compiler->defines[1], module.define("A"));
  // The module is the compiler's only source, so both lists hold the same pointers in the same
  // order.
  EXPECT_EQ(module.compiler->source->defines, module.compiler->defines);
}

TEST(DefineVisit, PrefixScanGathersTheEnumerationPrefixClauses) {
  Define_Module module(
      "define Flag\n    enumeration_prefix F_\n    enumeration_prefix G_\ndefine Other\n    external\n");
  // The constructor of Define_Module does not run this pass, so the test runs it before looking at
  // the list.
  module.emit(Phase::prefix_scan);
  // Both clauses come from the one definition Flag; Other has no such clause and adds nothing.
  ASSERT_EQ(module.compiler->enumeration_prefixes.size(), 2u);
  EXPECT_EQ(module.compiler->enumeration_prefixes[1]->prefix->value(), "G_");
}

TEST(DefineVisit, NameScanEntersAliasesAndGeneratedDefinitions) {
  Define_Module module("define Name\n    simple String\n");
  // No pass is run here, because the constructor of Define_Module already ends with the name scan.
  EXPECT_EQ(Type::base_name(module.compiler->simple_type_lookup(Name::intern("Name"))), "String");
  // A definition of the generated text, which the definition check never saw.
  Define_Module generated("define Shape\n    variant kind Shape_Kind\n        circle Shape\n");
  // The file has to be tokenized before its token list is read, so the lambda does both steps and
  // hands only the tokens to the parser.
  Root* companion = generated.compiler->parser->parse([&] {
    File* file = File::create("test.zrg", generated.generated);
    generated.compiler->tokenizer->tokenize(file);
    return file->tokens;
  }());
  std::string ignored;
  // The lookup of Shape_Kind below depends on this scan: the type is defined in the generated
  // text, which is not part of the module's own tree.
  Root_visit(companion, ignored, *generated.compiler, Phase::zrh_scan);
  Define_Declaration* kind = generated.define("Shape_Kind");
  ASSERT_NE(kind, nullptr);
  EXPECT_TRUE(Define_Declaration_is_enumeration(kind));
  EXPECT_EQ(generated.messages(), "");
}

TEST(DefineVisit, TheFirstOfTwoDefinitionsOfANameStays) {
  Define_Module module("define Name\n    simple String\n");
  // Both definitions have the same name, so only their addresses tell them apart later.
  Define_Declaration* first = module.define("Name");
  Define_Module second("define Name\n    simple Unsigned\n");
  // The second module's definition meets the first in the first one's compiler.
  module.compiler->phase = Phase::zrh_scan;
  std::string ignored;
  // This call goes straight to the definition and not through Root_visit, so the phase had to be
  // set by hand. The second definition says Unsigned; neither the table entry nor the alias to
  // String may change.
  Define_Declaration_visit(second.define("Name"), ignored, *module.compiler);
  EXPECT_EQ(module.define("Name"), first);
  EXPECT_EQ(Type::base_name(module.compiler->simple_type_lookup(Name::intern("Name"))), "String");
  // This pass drops the second definition without a message.
  EXPECT_EQ(module.messages(), "");
}

TEST(DefineVisit, LinkScanTakesTheTypesWithInitializeRoutines) {
  Define_Module module(
      "define Record\n    record\n        n Record\n"
      "define Choice\n    variant kind Choice_Kind\n        one Record\n"
      "define Stat\n    record_import \"struct stat *\"\n        st_size = size Unsigned\n"
      "define Window\n    external\n"
      "define Odd\n    generate parse\n"
      "define Color\n    enumeration\n        red\n"
      "define Name\n    simple String\n"
      "define Count\n    simple_numeric Unsigned\n"
      "define Handle\n    base_type \"void *\"\n"
      "define Port\n    registers\n        bit ready = \"PB0\"\n");
  module.emit(Phase::link_scan);
  // Record, variant, record_import and external definitions are taken, and so is Odd, which has
  // just a generate clause. Enumeration, simple, simple_numeric, base_type and registers
  // definitions are left out. The names keep the order of the text.
  EXPECT_EQ(type_names(module.compiler->scanned_types), "Record Choice Stat Window Odd");
}

TEST(DefineKinds, EachKindHoldsWhenAnyClauseHasIt) {
  Define_Module module("define Mixed\n    enumeration_prefix M_\n    simple_numeric Unsigned\n    external\n");
  Define_Declaration* mixed = module.define("Mixed");
  // An enumeration_prefix clause is enough; there is no plain enumeration clause here.
  EXPECT_TRUE(Define_Declaration_is_enumeration(mixed));
  // The simple_numeric clause makes the type both simple and simple numeric.
  EXPECT_TRUE(Define_Declaration_is_simple(mixed));
  EXPECT_TRUE(Define_Declaration_is_simple_numeric(mixed));
  EXPECT_TRUE(Define_Declaration_is_external(mixed));
  EXPECT_FALSE(Define_Declaration_is_record(mixed));
  EXPECT_FALSE(Define_Declaration_is_variant(mixed));
  EXPECT_FALSE(Define_Declaration_is_record_import(mixed));
  EXPECT_FALSE(Define_Declaration_is_registers(mixed));
  EXPECT_FALSE(Define_Declaration_is_base_type(mixed));
  // Without a generate clause the result is null, so a caller has to test it before use.
  EXPECT_EQ(Define_Declaration_generate(mixed), nullptr);
}

TEST(DefineLookup, RecordFieldsTagsAndImportedFieldsInClauseOrder) {
  Define_Module module(
      "define Node\n    record_import \"struct node *\"\n        st_mode = mode Unsigned\n"
      "    variant kind Node_Kind\n        leaf String\n    record\n        mode String\n        depth Unsigned\n");
  Define_Declaration* node = module.define("Node");
  // Node has two fields called mode: the imported one, Unsigned, and the record's own, String. The
  // import clause comes first in the definition, so its type and its C name st_mode win.
  EXPECT_EQ(Type::base_name(Define_Declaration_record_field_type(node, "mode")), "Unsigned");
  EXPECT_EQ(Define_Declaration_record_field_name(node, "mode"), "st_mode");
  // The tag of a variant reads like a record field whose type is the kind type.
  EXPECT_EQ(Type::base_name(Define_Declaration_record_field_type(node, "kind")), "Node_Kind");
  EXPECT_EQ(Define_Declaration_record_field_name(node, "kind"), "kind");
  EXPECT_EQ(Define_Declaration_record_field_name(node, "depth"), "depth");
  // Members of the variant are not record fields: the type lookup gives null and the name lookup
  // an empty string.
  EXPECT_EQ(Define_Declaration_record_field_type(node, "leaf"), nullptr);
  EXPECT_EQ(Define_Declaration_record_field_name(node, "leaf"), "");
  EXPECT_EQ(Type::base_name(Define_Declaration_variant_field_type(node, "leaf")), "String");
  EXPECT_EQ(Define_Declaration_variant_field_type(node, "depth"), nullptr);
  // The variant is the second clause, hence index 1. The lookup goes by a member's name, so the
  // tag name kind finds nothing.
  EXPECT_EQ(Define_Declaration_variant_lookup(node, "leaf"), node->define_clauses[1]->variant);
  EXPECT_EQ(Define_Declaration_variant_lookup(node, "kind"), nullptr);
}

TEST(DefineLookup, RegisterNamesAndTheByteOfABit) {
  Define_Module module(
      "define Port\n    registers\n        bit early = \"PA7\"\n        byte data = \"PORTB\"\n"
      "        bit ready = \"PB0\"\n    registers\n        byte control = \"PORTC\"\n        bit go = \"PC1\"\n");
  Define_Declaration* port = module.define("Port");
  Compiler& compiler = *module.compiler;
  EXPECT_EQ(Define_Declaration_register_bit_name(port, "ready", compiler), "PB0");
  // The name exists but belongs to a byte, so the bit lookup gives an empty string, just as for an
  // unknown name.
  EXPECT_EQ(Define_Declaration_register_bit_name(port, "data", compiler), "");
  EXPECT_EQ(Define_Declaration_register_byte_name(port, "control", compiler), "PORTC");
  EXPECT_EQ(Define_Declaration_register_byte_name(port, "ready", compiler), "");
  // A bit belongs to the nearest byte declared before it: ready follows data and gives PORTB, go
  // follows control and gives PORTC. The bit early has no byte before it and gives an empty
  // string.
  EXPECT_EQ(Define_Declaration_register_bit_byte_name(port, "ready", compiler), "PORTB");
  EXPECT_EQ(Define_Declaration_register_bit_byte_name(port, "go", compiler), "PORTC");
  EXPECT_EQ(Define_Declaration_register_bit_byte_name(port, "early", compiler), "");
  EXPECT_EQ(Define_Declaration_register_bit_byte_name(port, "missing", compiler), "");
}

}  // namespace

namespace {

/// Every pass in which a definition acts, in the order of a run.
constexpr Phase every_pass[] = {Phase::prefix_scan,     Phase::generate_emit,  Phase::zrh_scan,
                                Phase::h_typedefs_emit, Phase::h_structs_emit, Phase::h_externs_emit,
                                Phase::c_defines_emit,  Phase::link_scan};

class Define_Odd : public testing::TestWithParam<const char*> {};

// No text or message is compared: the test holds when every pass returns, even on definitions that
// make little sense.
TEST_P(Define_Odd, EveryPassFinishes) {
  Define_Module module(GetParam());
  for (Phase phase : every_pass) module.emit(phase);
  // The companion is parsed from the text that the constructor generated. The tree is kept, so
  // each pass of the loop below visits the same one.
  module.companion();
  for (Phase phase : every_pass) module.emit_both(phase);
  SUCCEED();
}

// No scalar prelude is put in front of these modules, so names such as Unsigned and String have no
// definition in them. They combine empty routine types, routine types and arrays as tags, a type
// that contains itself with swapped parameters, and empty strings.
INSTANTIATE_TEST_SUITE_P(
    Modules, Define_Odd,
    testing::Values("define [ <= ]\n    record\n        x [ <= ]\n    generate parse, traverse\n",
                    "define Odd\n    variant kind [Unsigned <= String]\n        one Unsigned\n    generate parse\n",
                    "define Odd\n    variant kind Array[Unsigned]\n        one [ <= ]\n    generate parse, traverse\n",
                    "define Odd[A, B]\n    record\n        a A\n        b Odd[B, A]\n        c [A <= B]\n"
                    "    variant tag Odd_Tag\n        d A\n    generate parse, traverse\n",
                    "define Odd\n    record\n        this line is not a field\n        items Array[Item]\n"
                    "    enumeration\n        # no values\n    simple_numeric [ <= ]\n    simple Array[Odd]\n",
                    "define Odd\n    enumeration_prefix O_\n    registers\n        bit b = \"\\q\"\n"
                    "    base_type \"\"\n    record_import \"\"\n        c = d Odd\n"));

TEST(DefineVisit, NameScanReportsMembersThatCCannotSpell) {
  Define_Module module(std::string(scalar_prelude) +
                       "define Hook\n    record\n        run [Unsigned, Unsigned <= ]\n        count Unsigned\n"
                       "        all Array[[ <= [Logical, String <= Unsigned]]]\n"
                       "    variant kind Hook_Kind\n        call [ <= [Logical, String <= Unsigned]]\n");
  EXPECT_EQ(module.messages(),
            "test.zrc:12: [Unsigned, Unsigned <= ] returns 2 types; only one is supported\n"
            "test.zrc:14: [Logical, String <= Unsigned] returns 2 types; only one is supported\n"
            "test.zrc:16: [Logical, String <= Unsigned] returns 2 types; only one is supported\n");
}

}  // namespace
