// The C types of type definitions in the header: typedefs, then structures.
#include <gtest/gtest.h>

#include "syntax/define_data.h"
#include "tests/unit/define_fixture.h"

namespace {

// One module with the header text expected from it. The scalar prelude is put in front, so
// `module` holds only the definitions under test and those they refer to.
struct Header_Case {
  const char* name;
  const char* module;
  const char* typedefs;  ///< pass h_typedefs_emit
  const char* structs;   ///< pass h_structs_emit
};

class Define_Header : public testing::TestWithParam<Header_Case> {};

TEST_P(Define_Header, WritesTypedefsThenStructures) {
  const Header_Case& test = GetParam();
  Define_Module module(std::string(scalar_prelude) + test.module);
  // A line the parser rejected would be missing from the header, so the comparison stops here
  // instead of showing a misleading difference.
  ASSERT_EQ(module.parse_messages, "");
  // The order is that of the header: a structure such as Point__Struct has a member of type Point,
  // which C accepts only after the typedef.
  EXPECT_EQ(module.emit(Phase::h_typedefs_emit), test.typedefs);
  EXPECT_EQ(module.emit(Phase::h_structs_emit), test.structs);
  EXPECT_EQ(module.messages(), "");
}

// A field named like a C keyword gets the suffix ___k, as in default___k, while a composed name
// such as case__union needs none. An alias is written as the type it stands for, so `size Alias`
// becomes `Unsigned size`. A type parameter becomes `void *`, and Array[Element] loses its
// parameter. The __Initial object is declared only for a type without parameters: Point has one,
// Box and Holder do not. Comment lines inside a clause produce no member.
const Header_Case header_cases[] = {
    {"record_of_every_field_form",
     "define Alias\n    simple Unsigned\n"
     "define Point\n    record\n        x Unsigned\n        # no member\n        default Unsigned\n"
     "        next Point\n        handler [Unsigned <= Point, String]\n        size Alias\n",
     "typedef struct Point__Struct *Point;\n",
     "struct Point__Struct {\n    Unsigned x;\n    Unsigned default___k;\n    Point next;\n"
     "    Unsigned (*handler)(Point, String);\n    Unsigned size;\n};\n"
     "extern struct Point__Struct Point__Initial;/*D1*/\n"},
    {"record_without_fields", "define Empty\n    record\n        # nothing yet\n",
     "typedef struct Empty__Struct *Empty;\n",
     "struct Empty__Struct {\n};\nextern struct Empty__Struct Empty__Initial;/*D1*/\n"},
    {"parameterized_record", "define Box[Element]\n    record\n        item Element\n        count Unsigned\n",
     "typedef struct Box__Struct *Box;\n", "struct Box__Struct {\n    void *item;\n    Unsigned count;\n};\n"},
    {"variant_alone",
     "define Circle\n    external\ndefine Token\n    external\n"
     "define Shape\n    variant kind Shape_Kind\n        circle Circle\n        name Token\n",
     "typedef struct Shape__Struct *Shape;\n",
     "struct Shape__Struct {\n    Shape_Kind kind;\n    union {\n\tCircle circle;/*u*/\n\tToken name;/*u*/\n"
     "    } kind__union;\n};\nextern struct Shape__Struct Shape__Initial;/*D1*/\n"},
    {"variant_members_of_every_type_form",
     "define Holder[Element]\n    variant case Holder_Kind\n        one Element\n        many Array[Element]\n"
     "        call [ <= ]\n",
     "typedef struct Holder__Struct *Holder;\n",
     "struct Holder__Struct {\n    Holder_Kind case___k;\n    union {\n\tvoid *one;/*u*/\n\tArray many;/*u*/\n"
     "\tvoid (*call)(void);/*u*/\n    } case__union;\n};\n"},
    {"record_then_variant_share_one_structure",
     "define Node\n    record\n        line Unsigned\n    variant kind Node_Kind\n        leaf String\n",
     "typedef struct Node__Struct *Node;\n",
     "struct Node__Struct {\n    Unsigned line;\n    Node_Kind kind;\n    union {\n\tString leaf;/*u*/\n"
     "    } kind__union;\n};\nextern struct Node__Struct Node__Initial;/*D1*/\n"},
    {"enumeration", "define Color\n    enumeration\n        red\n        # not a value\n\n        green\n",
     "enum Color__Enum {\n    Color___red,\n    Color___green,\n};\ntypedef enum Color__Enum Color;\n", ""},
    {"record_import", "define Stat\n    record_import \"struct stat *\"\n        st_size = size Unsigned\n",
     "typedef struct stat * Stat;\n", ""},
    {"registers", "define Port\n    registers\n        byte data = \"PORTB\"\n        bit ready = \"PB0\"\n",
     "typedef int Port;\n", ""},
    {"base_type", "define Handle\n    base_type \"void *\"\n", "typedef void * Handle;\n", ""},
    {"simple_and_external_write_nothing", "define Name\n    simple String\ndefine Window\n    external\n", "", ""},
};

// The case name becomes part of the test name, so it has to be unique and made of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, Define_Header, testing::ValuesIn(header_cases),
                         [](const testing::TestParamInfo<Header_Case>& info) { return std::string(info.param.name); });

// The typedef takes the C keyword rule, but the name is the type's C name
// elsewhere too, so the definition is reported.
TEST(DefineHeaderTypedefs, AnEnumerationNamedLikeACKeywordIsReported) {
  Define_Module module(std::string(scalar_prelude) + "define int\n    enumeration\n        one\n");
  // Only the bare type name meets the keyword and is changed to int___k; int__Enum and int___one
  // are ordinary identifiers already.
  EXPECT_EQ(module.emit(Phase::h_typedefs_emit),
            "enum int__Enum {\n    int___one,\n};\ntypedef enum int__Enum int___k;\n");
  EXPECT_NE(module.messages().find("Type int is named like a C keyword"), std::string::npos) << module.messages();
}

TEST(DefineHeaderTypedefs, NumericAliasGoesToTheOtherTypedefs) {
  Define_Module module(std::string(scalar_prelude) + "define Count\n    simple_numeric Unsigned\n");
  EXPECT_EQ(module.emit(Phase::h_typedefs_emit), "");
  // The text is collected in the compiler and not returned by the pass, so whoever writes the
  // header has to fetch it from there.
  EXPECT_EQ(module.compiler->other_typedefs, "typedef Unsigned Count;\n");
}

TEST(DefineHeaderTypedefs, AnEnumerationClauseWithoutValuesWritesNoEnumeration) {
  Define_Module module("define Flag\n    enumeration\n        # none yet\n    enumeration_prefix F_\n");
  Enumeration_Prefix_Clause* prefix = module.define("Flag")->enumeration_prefix_get();
  // The one value is put in by hand and the list is marked as initialized, so the test does not
  // depend on how prefix values are found. This has to happen before the pass runs.
  prefix->define_datas = {new Define_Data{"F_ONE", "f_one", "1", ""}};
  prefix->define_datas_initialized = true;
  // C does not allow an enumeration without values, so the empty clause must leave no text. The
  // one enumeration written comes from the prefix clause, whose value f_one gives Flag___f_one.
  EXPECT_EQ(module.emit(Phase::h_typedefs_emit),
            "enum Flag__Enum {\n    Flag___f_one,\n};\ntypedef enum Flag__Enum Flag;\n");
}

}  // namespace
