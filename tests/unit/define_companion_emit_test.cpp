// The declarations in the language's own syntax that a type definition
// generates for its objects and routines.
#include <gtest/gtest.h>

#include "syntax/define_data.h"
#include "tests/unit/define_fixture.h"

namespace {

/// What every definition that is not external ends with: its null object,
/// then, for an object type, its new routine.
std::string null_external(std::string_view name) { return form("external null@%s% %s%\t#D1\n\n", name, name); }

// The name is used three times: as owner, as return type and in the C name, so Pair gives
// new@Pair, returns Pair and Pair__new. A type with parameters needs different forms in these
// places and cannot use this helper.
std::string null_and_new(std::string_view name) {
  return null_external(name) + form(
                                   "routine new@%s%\n    takes_nothing\n    returns %s%\n"
                                   "    external %s%__new\n\n",
                                   name, name, name);
}

// The note between the values leaves no trace in either the externals or the switch. The routine's
// argument is the type's name in lower case, and a value outside the cases converts to the empty
// string.
TEST(DefineGenerate, EnumerationValuesConversionAndNull) {
  Define_Module module("define Color\n    enumeration\n        red\n        # not a value\n        green\n");
  EXPECT_EQ(module.emit(Phase::generate_emit),
            "external red@Color Color\t#D8\nexternal green@Color Color\t#D8\n"
            "routine string_convert@Color\n    takes color Color\n    returns String\n\n    switch color\n"
            "      case red\n\treturn \"red\"\n      case green\n\treturn \"green\"\n    return \"\"\n\n" +
                null_external("Color"));
}

TEST(DefineGenerate, RecordGetsNullAndNewOnly) {
  Define_Module module("define Pair\n    record\n        left Pair\n");
  EXPECT_EQ(module.emit(Phase::generate_emit), null_and_new("Pair"));
}

// Three forms of the name appear: the null object uses plain Table, the routine's owner and return
// type keep [Key, Value], and the C name is Table__new.
TEST(DefineGenerate, ParameterizedRecordNamesItsTypeAsWritten) {
  Define_Module module("define Table[Key, Value]\n    record\n        size Unsigned\n");
  EXPECT_EQ(module.emit(Phase::generate_emit),
            "external null@Table Table\t#D1\n\nroutine new@Table[Key, Value]\n    takes_nothing\n"
            "    returns Table[Key, Value]\n    external Table__new\n\n");
}

// The tag type is written in full, with its externals and string_convert, before the null object
// and new routine of Shape itself. Notes among the fields are skipped, and only the tag names
// matter: Circle and Square are not defined in this module.
TEST(DefineGenerate, VariantDefinesItsTagEnumerationFirst) {
  Define_Module module(
      "define Shape\n    variant kind Shape_Kind\n        circle Circle\n        # a note\n"
      "        square Square\n");
  EXPECT_EQ(module.emit(Phase::generate_emit),
            "define Shape_Kind\n    enumeration\n\tcircle\n\tsquare\n\n"
            "external circle@Shape_Kind Shape_Kind\t#D9\nexternal square@Shape_Kind Shape_Kind\t#D9\n\n"
            "routine string_convert@Shape_Kind\n    takes shape_kind Shape_Kind\n    returns String\n\n"
            "    switch shape_kind\n      case circle\n\treturn \"circle\"\n      case square\n\treturn \"square\"\n"
            "    return \"\"\n\n" +
                null_and_new("Shape"));
}

// Aliases are followed to the end: Title goes through Name to String, so both get String__null,
// although Name is defined after Title. Window, which is only external, gives nothing, while Label
// keeps its line because it has a simple clause beside the external one.
TEST(DefineGenerate, SimpleNamesItsTargetsNullObjectExternalRemovesIt) {
  Define_Module module(
      "define Title\n    simple Name\ndefine Name\n    simple String\n"
      "define Window\n    external\ndefine Label\n    simple String\n    external\n");
  // An alias has no null object of its own: it is its final target's.
  EXPECT_EQ(module.generated,
            "external null@Title = \"String__null\"\t#D13\n\n"
            "external null@Name = \"String__null\"\t#D13\n\n"
            "external null@Label = \"String__null\"\t#D13\n\n");
}

// Two separate passes must agree: generate_emit declares the routine and c_defines_emit defines
// the C function. A declaration alone would leave callers with an undefined symbol at link time,
// and a definition alone could not be called from the language. Only the record, variant and
// record_import rows have both.
TEST(DefineGenerate, NewIsDeclaredExactlyWhereTheCFileDefinesIt) {
  struct Case {
    const char* name;
    const char* clauses;
    bool has_new;
  } cases[] = {
      {"Pair", "    record\n        left Pair\n", true},
      {"Shape", "    variant kind Shape_Kind\n        side Unsigned\n", true},
      {"Stat", "    record_import \"struct stat *\"\n        st_size = size Unsigned\n", true},
      {"Color", "    enumeration\n        red\n", false},
      {"Mode", "    enumeration_prefix M_\n", false},
      {"Count", "    simple_numeric Unsigned\n", false},
      {"Name", "    simple String\n", false},
      {"Handle", "    base_type \"void *\"\n", false},
      {"Port", "    registers\n        byte data = \"PORTB\"\n", false},
      {"Window", "    external\n", false},
  };
  for (const Case& test : cases) {
    Define_Module module(form("define %s%\n%s%", test.name, test.clauses));
    // The newline in the searched text ends the name, so a longer type name with the same
    // beginning does not match.
    bool declared = module.generated.find(form("routine new@%s%\n", test.name)) != std::string::npos;
    bool defined =
        module.emit(test.name, Phase::c_defines_emit).find(form("%s%__new(void)\n", test.name)) != std::string::npos;
    EXPECT_EQ(declared, test.has_new) << test.name;
    EXPECT_EQ(defined, test.has_new) << test.name;
  }
}

/// A #define value as the extraction makes it.
Define_Data* define_data(std::string old_name, std::string new_name, std::string value) {
  return new Define_Data{std::move(old_name), std::move(new_name), std::move(value), ""};
}

// The value routine copies the #define text as written, so O_WRONLY gives 01, while the unsigned
// routine gives the position in the list, 0 and then 1. The next routine goes round: o_wronly
// leads back to o_rdonly. Each value is also declared twice, once as an Open_Flag and once as an
// Unsigned, and the type gets a null object but no new routine.
TEST(DefineGenerate, EnumerationPrefixRoutinesOverTheDefineValues) {
  Define_Module module("define Open_Flag\n    enumeration_prefix O_\n");
  Enumeration_Prefix_Clause* prefix = module.define("Open_Flag")->enumeration_prefix_get();
  prefix->define_datas = {define_data("O_RDONLY", "o_rdonly", "0"), define_data("O_WRONLY", "o_wronly", "01")};
  prefix->define_datas_initialized = true;
  EXPECT_EQ(module.emit(Phase::generate_emit),
            "routine value@Open_Flag\n    takes open_flag Open_Flag\n    returns Unsigned\n\n"
            "    # Return the value of {open_flag}.\n\n    value :@= 0\n    switch open_flag\n"
            "      case o_rdonly\n\tvalue := 0\n      case o_wronly\n\tvalue := 01\n    return value\n\n"
            "routine string@Open_Flag\n    takes open_flag Open_Flag\n    returns String\n\n"
            "    # Return the string for {open_flag}.\n\n    result :@= \"\"\n    switch open_flag\n"
            "      case o_rdonly\n\tresult := \"o_rdonly\"\n      case o_wronly\n\tresult := \"o_wronly\"\n"
            "    return result\n\n"
            "routine unsigned@Open_Flag\n    takes open_flag Open_Flag\n    returns Unsigned\n\n"
            "    # Return the ordinal of {open_flag}.\n\n    result :@= 0\n    switch open_flag\n"
            "      case o_rdonly\n\tresult := 0\n      case o_wronly\n\tresult := 1\n    return result\n\n"
            "routine next@Open_Flag\n    takes open_flag Open_Flag\n    returns Open_Flag\n"
            "    # Return the value of {open_flag}.\n\n    result :@= open_flag\n    switch open_flag\n"
            "      case o_rdonly\n\tresult := o_wronly@Open_Flag\n      case o_wronly\n"
            "\tresult := o_rdonly@Open_Flag\n    return result\n\n"
            "external o_rdonly@Open_Flag Open_Flag\t#D10\nexternal o_rdonly@Unsigned Unsigned\t#D11\n"
            "external o_wronly@Open_Flag Open_Flag\t#D10\nexternal o_wronly@Unsigned Unsigned\t#D11\n" +
                null_external("Open_Flag"));
}

// The successor of the last value is the first one, and in a list of one these are the same.
TEST(DefineGenerate, EnumerationPrefixOfOneValueIsItsOwnSuccessor) {
  Define_Module module("define Mode\n    enumeration_prefix M_\n");
  Enumeration_Prefix_Clause* prefix = module.define("Mode")->enumeration_prefix_get();
  prefix->define_datas = {define_data("M_ONLY", "m_only", "7")};
  prefix->define_datas_initialized = true;
  EXPECT_NE(module.emit(Phase::generate_emit).find("      case m_only\n\tresult := m_only@Mode\n"), std::string::npos);
}

// With an empty list the four routines are left out altogether instead of being written with empty
// switches; the null object remains.
TEST(DefineGenerate, EnumerationPrefixWithoutValuesGeneratesNothingOfItsOwn) {
  Define_Module module("define Mode\n    enumeration_prefix M_\n");
  EXPECT_EQ(module.emit(Phase::generate_emit), null_external("Mode"));
}

// The initialized flag, not the length of the list, decides whether the typedef and the
// definitions are written. With the list filled but the flag unset, the header has no enum and the
// C file no Mode__m_read, yet the externs are already there.
TEST(DefineEnumerationPrefix, TheCTextUsesTheValuesOnceFilled) {
  Define_Module module("define Mode\n    enumeration_prefix M_\n");
  Enumeration_Prefix_Clause* prefix = module.define("Mode")->enumeration_prefix_get();
  prefix->define_datas = {define_data("M_READ", "m_read", "4")};
  EXPECT_EQ(module.emit("Mode", Phase::h_typedefs_emit), "");
  EXPECT_EQ(module.emit("Mode", Phase::h_externs_emit),
            "extern Unsigned Unsigned__m_read;/*D4*/\nextern Mode Mode__m_read;/*D5*/\n"
            "extern Mode Mode__null;/*D6*/\nextern String Mode__string_convert(Mode);/*D7*/\n"
            "extern void Mode__erase(Mode);/*D8*/\n");
  EXPECT_EQ(module.emit("Mode", Phase::c_defines_emit).find("Mode Mode__m_read"), std::string::npos);
  prefix->define_datas_initialized = true;
  EXPECT_EQ(module.emit("Mode", Phase::h_typedefs_emit),
            "enum Mode__Enum {\n    Mode___m_read,\n};\ntypedef enum Mode__Enum Mode;\n");
  // The enumerator has three underscores and the variable that holds it two, so the names do not
  // collide. The value 4 goes only to Unsigned__m_read; Mode__m_read holds the enumerator, which
  // as the first in its enum is 0 and so equals Mode__null.
  EXPECT_EQ(module.emit("Mode", Phase::c_defines_emit),
            "/* {Mode} stuff: */\n\nMode Mode__null = (Mode)0;\nMode Mode__m_read = Mode___m_read;\n"
            "Unsigned Unsigned__m_read = 4;\n"
            "void Mode__erase(\n  Mode mode)\n{\n    /* do nothing */\n}\n\n"
            "void Mode__Initialize(void)\n{\n    Mode__erase(Mode__null);\n}\n\n");
}

}  // namespace
