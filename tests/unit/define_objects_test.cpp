// The objects and object routines of type definitions in the C file, and
// their declarations in the header.
#include <gtest/gtest.h>

#include "tests/unit/define_fixture.h"

namespace {

// One definition with the text expected from it in the C file and in the header.
struct Objects_Case {
  const char* name;
  const char* module;
  // The definition whose text is compared. It has to be defined in `module`, because it is looked
  // up by this name; the other definitions there only supply the types of its fields.
  const char* define;
  const char* c_text;   ///< pass c_defines_emit
  const char* externs;  ///< pass h_externs_emit
};

class Define_Objects : public testing::TestWithParam<Objects_Case> {};

TEST_P(Define_Objects, WritesObjectsAndTheirDeclarations) {
  const Objects_Case& test = GetParam();
  Define_Module module(std::string(scalar_prelude) + test.module);
  ASSERT_EQ(module.parse_messages, "");
  // Visiting one definition by name marks the #undef block as already written, so the text begins
  // with the definition's own heading.
  EXPECT_EQ(module.emit(test.define, Phase::c_defines_emit), test.c_text);
  EXPECT_EQ(module.emit(test.define, Phase::h_externs_emit), test.externs);
  // The list covers everything since parsing, so a complaint from the constructor's passes fails
  // the case too.
  EXPECT_EQ(module.messages(), "");
}

// Each field of Holder needs a different treatment: a whole number, a fraction, a record, an
// enumeration, a parameterized type, a routine and a type parameter. Array is defined as external
// here, so the module needs nothing from the runtime.
const char* const holder_module =
    "define Array[Item]\n    external\n"
    "define Color\n    enumeration\n        red\n"
    "define Other\n    record\n        n Unsigned\n"
    "define Holder[Element]\n    record\n        count Unsigned\n        ratio Double\n        other Other\n"
    "        color Color\n        items Array[String]\n        action [ <= Unsigned]\n        element Element\n";

// Erasing and creating treat a field differently. For `items`, erase calls Array__new only when
// the field is still 0 and otherwise erases the array in place, while new always creates one. A
// field that leads back to its own type gets the null object instead: in List that holds for
// `next` and for `peer`, since Peer has a List field, but Counter does not lead back and is
// created. After a variant, initialisers name their field, as in `.origin`, because values by
// position would fall into the tag and the union.
const Objects_Case objects_cases[] = {
    {"record_with_a_field_of_every_kind", holder_module, "Holder",
     "/* {Holder} stuff: */\n\n"
     "struct Holder__Struct Holder__Initial = {\n    0,\n    0,\n    &Other__Initial,\n    (Color)0,\n    (Array)0,\n"
     "    0,\n    0,\n};\n\n"
     "Holder Holder__null = &Holder__Initial;\n"
     "void Holder__erase(\n  Holder holder)\n{\n"
     "    holder->count = 0;\n    holder->ratio = 0.0;\n    holder->other = Other__null;\n"
     "    holder->color = Color__null;\n"
     "    if (holder->items == 0) {\n\tholder->items = Array__new();\n    } else {\n"
     "\tArray__erase(holder->items);\n    }\n"
     "\tholder->action = 0;\n    /* element (type Element) is parameterized */\n}\n\n"
     "Holder Holder__new(void)\n{\n    Holder holder;\n    extern void *malloc(__SIZE_TYPE__);\n\n"
     "    holder = (Holder)malloc(sizeof(*holder));\n"
     "    holder->count = Unsigned__null;\n    holder->ratio = Double__null;\n    holder->other = Other__null;\n"
     "    holder->color = Color__null;\n    holder->items = Array__new();\n    holder->action = 0;\n"
     "    holder->element = 0;\n    return holder;\n}\n\n"
     "void Holder__Initialize(void)\n{\n    Holder__erase(Holder__null);\n}\n\n",
     "extern Holder Holder__null;/*D10*/\nextern Holder Holder__new(void);/*D11*/\n"
     "extern void Holder__erase(Holder);/*D12*/\n"},
    {"record_named_like_a_c_keyword_in_lower_case",
     "define Switch\n    record\n        Count Unsigned\n        Other Switch\n", "Switch",
     "/* {Switch} stuff: */\n\n"
     "struct Switch__Struct Switch__Initial = {\n    0,\n    &Switch__Initial,\n};\n\n"
     "Switch Switch__null = &Switch__Initial;\n"
     "void Switch__erase(\n  Switch switch___k)\n{\n    switch___k->Count = 0;\n"
     "    switch___k->Other = Switch__null;\n}\n\n"
     "Switch Switch__new(void)\n{\n    Switch switch___k;\n    extern void *malloc(__SIZE_TYPE__);\n\n"
     "    switch___k = (Switch)malloc(sizeof(*switch___k));\n    switch___k->Count = Unsigned__null;\n"
     "    switch___k->Other = Switch__null;\n    return switch___k;\n}\n\n"
     "void Switch__Initialize(void)\n{\n    Switch__erase(Switch__null);\n}\n\n",
     "extern Switch Switch__null;/*D10*/\nextern Switch Switch__new(void);/*D11*/\n"
     "extern void Switch__erase(Switch);/*D12*/\n"},
    {"enumeration", "define Color\n    enumeration\n        red\n        green\n", "Color",
     "/* {Color} stuff: */\n\n"
     "Color Color__null = (Color)0;\nColor Color__red = Color___red;\nColor Color__green = Color___green;\n"
     "void Color__erase(\n  Color color)\n{\n    /* do nothing */\n}\n\n"
     "void Color__Initialize(void)\n{\n    Color__erase(Color__null);\n}\n\n",
     "extern Color Color__red;/*D3*/\nextern Color Color__green;/*D3*/\nextern Color Color__null;/*D6*/\n"
     "extern String Color__string_convert(Color);/*D7*/\nextern void Color__erase(Color);/*D8*/\n"},
    {"variant", "define Shape\n    variant kind Shape_Kind\n        circle Unsigned\n        name String\n", "Shape",
     "/* {Shape} stuff: */\n\n"
     "Shape_Kind Shape_Kind__null = (Shape_Kind)0;\n"
     "Shape_Kind Shape_Kind__circle = Shape_Kind___circle;\nShape_Kind Shape_Kind__name = Shape_Kind___name;\n"
     "struct Shape__Struct Shape__Initial = {\n};\n\n"
     "Shape Shape__null = &Shape__Initial;\n"
     "void Shape__erase(\n  Shape shape)\n{\n}\n\n"
     "Shape Shape__new(void)\n{\n    Shape shape;\n    extern void *malloc(__SIZE_TYPE__);\n\n"
     "    shape = (Shape)malloc(sizeof(*shape));\n    *shape = Shape__Initial;\n    return shape;\n}\n\n"
     "void Shape__Initialize(void)\n{\n    Shape__erase(Shape__null);\n}\n\n",
     "extern Shape_Kind Shape_Kind__circle;/*D9*/\nextern Shape_Kind Shape_Kind__name;/*D9*/\n"
     "extern Shape Shape__null;/*D10*/\nextern Shape Shape__new(void);/*D11*/\n"
     "extern void Shape__erase(Shape);/*D12*/\n"},
    {"variant_between_records_designates_the_fields_after_it",
     "define Point\n    record\n        x Unsigned\n"
     "define Shape\n    record\n        line Unsigned\n    variant kind Shape_Kind\n        circle Unsigned\n"
     "    record\n        origin Point\n        default Unsigned\n",
     "Shape",
     "/* {Shape} stuff: */\n\n"
     "Shape_Kind Shape_Kind__null = (Shape_Kind)0;\n"
     "Shape_Kind Shape_Kind__circle = Shape_Kind___circle;\n"
     "struct Shape__Struct Shape__Initial = {\n    0,\n    .origin = &Point__Initial,\n    .default___k = 0,\n};\n\n"
     "Shape Shape__null = &Shape__Initial;\n"
     "void Shape__erase(\n  Shape shape)\n{\n    shape->line = 0;\n    shape->origin = Point__null;\n"
     "    shape->default___k = 0;\n}\n\n"
     "Shape Shape__new(void)\n{\n    Shape shape;\n    extern void *malloc(__SIZE_TYPE__);\n\n"
     "    shape = (Shape)malloc(sizeof(*shape));\n    *shape = Shape__Initial;\n    shape->line = Unsigned__null;\n"
     "    shape->origin = Point__null;\n    shape->default___k = Unsigned__null;\n    return shape;\n}\n\n"
     "void Shape__Initialize(void)\n{\n    Shape__erase(Shape__null);\n}\n\n",
     "extern Shape_Kind Shape_Kind__circle;/*D9*/\nextern Shape Shape__null;/*D10*/\n"
     "extern Shape Shape__new(void);/*D11*/\nextern void Shape__erase(Shape);/*D12*/\n"},
    {"parameterized_record_of_its_own_type_points_at_its_null_object",
     "define Counter[Item]\n    record\n        count Unsigned\n"
     "define List[Item]\n    record\n        next List[Item]\n        counter Counter[Item]\n        peer Peer[Item]\n"
     "define Peer[Item]\n    record\n        list List[Item]\n",
     "List",
     "/* {List} stuff: */\n\n"
     "struct List__Struct List__Initial = {\n    (List)0,\n    (Counter)0,\n    (Peer)0,\n};\n\n"
     "List List__null = &List__Initial;\n"
     "void List__erase(\n  List list)\n{\n    list->next = List__null;\n"
     "    if (list->counter == 0) {\n\tlist->counter = Counter__new();\n    } else {\n"
     "\tCounter__erase(list->counter);\n    }\n    list->peer = Peer__null;\n}\n\n"
     "List List__new(void)\n{\n    List list;\n    extern void *malloc(__SIZE_TYPE__);\n\n"
     "    list = (List)malloc(sizeof(*list));\n    list->next = List__null;\n    list->counter = Counter__new();\n"
     "    list->peer = Peer__null;\n    return list;\n}\n\n"
     "void List__Initialize(void)\n{\n    List__erase(List__null);\n}\n\n",
     "extern List List__null;/*D10*/\nextern List List__new(void);/*D11*/\nextern void List__erase(List);/*D12*/\n"},
    {"record_import", "define Stat\n    record_import \"struct stat *\"\n        st_size = size Unsigned\n", "Stat",
     "/* {Stat} stuff: */\n\n"
     "Stat Stat__null;\n"
     "Stat Stat__new(void)\n{\n    Stat stat;\n    extern void *malloc(__SIZE_TYPE__);\n\n"
     "    stat = (Stat)malloc(sizeof(*stat));\n    return stat;\n}\n\n"
     "void Stat__Initialize(void)\n{\n}\n\n",
     "extern Stat Stat__null;/*D10*/\nextern Stat Stat__new(void);/*D11*/\nextern void Stat__erase(Stat);/*D12*/\n"},
    {"external_record", "define Window\n    external\n    record\n        width Unsigned\n", "Window",
     "/* {Window} stuff: */\n\n", ""},
    {"registers", "define Port\n    registers\n        bit ready = \"PB0\"\n", "Port",
     "/* {Port} stuff: */\n\nPort Port__null = (Port)0;\n", ""},
    {"simple_numeric", "define Count\n    simple_numeric Unsigned\n", "Count",
     "/* {Count} stuff: */\n\nCount Count__null = (Count)0;\n", ""},
    {"simple", "define Name\n    simple String\n", "Name", "/* {Name} stuff: */\n\n", ""},
    {"base_type", "define Handle\n    base_type \"void *\"\n", "Handle",
     "/* {Handle} stuff: */\n\nHandle Handle__null;\n", ""},
};

// Each case becomes a test of its own, named after its first field, so a failure points at the
// kind of definition concerned.
INSTANTIATE_TEST_SUITE_P(Cases, Define_Objects, testing::ValuesIn(objects_cases),
                         [](const testing::TestParamInfo<Objects_Case>& info) { return std::string(info.param.name); });

TEST(DefineObjects, TheFirstDefinitionOfAFileWritesTheUndefBlock) {
  Define_Module module(std::string(scalar_prelude) + "define Color\n    enumeration\n        red\n");
  // This form of emit visits the whole module and, unlike the one that takes a name, does not mark
  // the #undef block as written.
  std::string text = module.emit(Phase::c_defines_emit);
  // Position 0 means that the block opens the text, ahead of any definition.
  EXPECT_EQ(text.find("/* #undef lower case macros */\n"), 0u);
  // The search starts at 1 to step over the block's own heading, so a hit would be a second block.
  EXPECT_EQ(text.find("/* #undef", 1), std::string::npos);
  // Logical is the first definition of the prelude, so its heading follows the last #undef line
  // directly. The definitions after it get no block.
  EXPECT_NE(text.find("#undef alloca\n\n/* {Logical} stuff: */\n\n"), std::string::npos);
}

TEST(DefineObjects, AFieldOfAnUndefinedTypeGetsNoInitialiser) {
  // The prelude is left out on purpose: without it Unsigned is as undefined as Missing.
  Define_Module module("define Pair\n    record\n        left Missing\n        count Unsigned\n");
  std::string text = module.emit("Pair", Phase::c_defines_emit);
  // Each field still writes its comma and line end, but no value in front of them, so the two
  // fields leave two bare commas.
  EXPECT_NE(text.find("struct Pair__Struct Pair__Initial = {\n,\n,\n};\n\n"), std::string::npos) << text;
  EXPECT_EQ(module.messages(),
            "test.zrc:3: Field type Missing is not defined\n"
            "test.zrc:4: Field type Unsigned is not defined\n");
}

TEST(DefineObjects, ADefinitionOfNoKnownKindIsReportedTwiceAndStillGetsItsRoutines) {
  Define_Module module(std::string(scalar_prelude) + "define Odd\n    generate parse\n");
  // The creating routine sets no fields, as no clause supplies any, and no __Initial object is
  // written.
  EXPECT_EQ(module.emit("Odd", Phase::c_defines_emit),
            "/* {Odd} stuff: */\n\n"
            "Odd Odd__new(void)\n{\n    Odd odd;\n    extern void *malloc(__SIZE_TYPE__);\n\n"
            "    odd = (Odd)malloc(sizeof(*odd));\n    return odd;\n}\n\n"
            "void Odd__Initialize(void)\n{\n    Odd__erase(Odd__null);\n}\n\n");
  // Two separate checks in this one pass each log a message, and their wording differs. Reading
  // the messages here also empties the list.
  EXPECT_EQ(module.messages(),
            "test.zrc:10: No record, enumeration, variant, or record_import clause\n"
            "test.zrc:10: There is no enumeration, record, variant, or record_import clause\n");
  // The header gets the same three declarations as for a record, so a type of no known kind is
  // treated as an object type there.
  EXPECT_EQ(module.emit("Odd", Phase::h_externs_emit),
            "extern Odd Odd__null;/*D10*/\nextern Odd Odd__new(void);/*D11*/\nextern void Odd__erase(Odd);/*D12*/\n");
}

}  // namespace
