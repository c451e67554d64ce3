// Operations on types: printing, ordering, hashing, copying, classification,
// substitution of type parameters and C spelling.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "base/arena.h"
#include "base/form.h"
#include "front_end_support.h"
#include "syntax/type.h"

namespace {

/// A token of its own for each name, so that tests can tell tokens apart.
Token* name_token(std::string_view name, Lexeme lexeme = Lexeme::symbol) {
  // The token gets its own copy of the name in the arena, so it does not depend on the caller's
  // string, which may be a temporary. The view covers name.size() bytes; the extra byte stays
  // unwritten.
  auto* text = static_cast<char*>(arena_allocate(name.size() + 1, 1));
  name.copy(text, name.size());
  auto* token = arena_new<Token>();
  token->lexeme = lexeme;
  token->value_set(std::string_view(text, name.size()));
  return token;
}

/// Builds types from a compact text: `Name`, `Name[T, ...]`, `[R, ... <= A, ...]`,
/// and `<T>` for a type made by substitution.
class Type_Builder {
 public:
  explicit Type_Builder(std::string_view text) : text_(text) {}

  // Decides by the first character: < wraps a type and marks it, [ opens a routine type, and a
  // name either is followed by [ for a parameterized type or stands alone as a simple one. Nested
  // types come back here through list and share cursor_. Text after the first complete type is not
  // looked at.
  Type* type() {
    blanks();
    if (take('<')) {
      Type* inner = type();
      EXPECT_TRUE(take('>')) << text_;
      // The mark goes on the outer type alone; in <Array[String]> the inner String stays unmarked.
      inner->replaced = true;
      return inner;
    }
    auto* result = arena_new<Type>();
    if (peek('[')) {
      result->kind = Type_Kind::routine;
      result->routine = routine();
      return result;
    }
    Token* name = symbol();
    blanks();
    if (!peek('[')) {
      result->simple = name;
      return result;
    }
    auto* parameterized = arena_new<Parameterized_Type>();
    parameterized->name = name;
    parameterized->open_bracket = punctuation("[", Lexeme::open_bracket);
    parameterized->sub_types = list("]");
    parameterized->close_bracket = punctuation("]", Lexeme::close_bracket);
    result->kind = Type_Kind::parameterized;
    result->parameterized = parameterized;
    return result;
  }

 private:
  Routine_Type* routine() {
    auto* routine = arena_new<Routine_Type>();
    routine->open_bracket = punctuation("[", Lexeme::open_bracket);
    // Both lists may be empty: for [ <= ] each call of list finds its stop text at once and
    // returns no items.
    routine->return_types = list("<=");
    routine->less_than_or_equal = punctuation("<=", Lexeme::less_than_or_equal);
    routine->takes_types = list("]");
    routine->close_bracket = punctuation("]", Lexeme::close_bracket);
    return routine;
  }

  /// Items up to, not including, `stop`.
  Comma_Separated<Type>* list(std::string_view stop) {
    std::vector<Token*> commas;
    std::vector<Type*> types;
    blanks();
    // Comparing both characters of <= keeps a marked item apart from the separator: in [<String>
    // <= ] the first < is followed by S, so an item is read.
    while (text_.substr(cursor_, stop.size()) != stop) {
      // A comma is read before the second and later items, so three types bring two commas.
      if (!types.empty()) commas.push_back(punctuation(",", Lexeme::comma));
      types.push_back(type());
      blanks();
    }
    auto* items = arena_new<Comma_Separated<Type>>();
    items->commas = node_list_make(commas);
    items->sub_types = node_list_make(types);
    return items;
  }

  Token* symbol() {
    std::size_t start = cursor_;
    // isalnum is undefined for negative values, which a plain char may hold, hence the cast.
    auto is_name = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    while (cursor_ < text_.size() && is_name(text_[cursor_])) cursor_++;
    EXPECT_LT(start, cursor_) << "no name at " << start << " in " << text_;
    return name_token(text_.substr(start, cursor_ - start));
  }

  Token* punctuation(std::string_view text, Lexeme lexeme) {
    blanks();
    EXPECT_EQ(text_.substr(cursor_, text.size()), text) << text_;
    cursor_ += text.size();
    return name_token(text, lexeme);
  }

  // peek looks at the cursor as it stands, while take skips blanks first. At the end of the text
  // peek answers false, which also ends the loop in blanks.
  bool peek(char character) { return cursor_ < text_.size() && text_[cursor_] == character; }
  bool take(char character) {
    blanks();
    if (!peek(character)) return false;
    cursor_++;
    return true;
  }
  void blanks() {
    while (peek(' ')) cursor_++;
  }

  // Not owned: the text must live as long as the builder. The types built from it hold copies of
  // their names.
  std::string_view text_;
  std::size_t cursor_ = 0;
};

Type* type(std::string_view text) { return Type_Builder(text).type(); }

std::string text(Type* type, std::string_view directive = "%t%") {
  std::string out;
  f(out, directive, type);
  return out;
}

Typed_Name* typed_name(std::string_view name, std::string_view type_text) {
  auto* result = arena_new<Typed_Name>();
  result->name = name_token(name);
  result->at_sign = name_token("@", Lexeme::at_sign);
  result->type = type(type_text);
  return result;
}

/// Tables given as name-to-type text; messages collected as text.
class Test_Context final : public Type_Context {
 public:
  Test_Context(std::map<std::string, std::string, std::less<>> scalars,
               std::map<std::string, std::string, std::less<>> simples) {
    for (auto& [name, text] : scalars) scalars_[name] = type(text);
    for (auto& [name, text] : simples) simples_[name] = type(text);
  }
  Type* scalar_lookup(std::string_view name) const override { return find(scalars_, name); }
  Type* simple_type_lookup(Name name) const override { return find(simples_, name.text()); }
  void log(Token* location, std::string_view text) override { messages->log(location, text); }
  bool tracing() const override { return trace; }

  // The tests share this list through tables(), so a test that provokes messages has to empty it
  // with dump, or the substitution test, which expects a size of 0, could see them.
  Messages* messages = Messages::create();
  bool trace = false;

 private:
  // std::less<> lets the map be searched with a string_view without building a std::string. A name
  // without an entry gives null, as String does among the simple types, which is where the chain
  // from Name over Text ends.
  static Type* find(const std::map<std::string, Type*, std::less<>>& table, std::string_view name) {
    auto found = table.find(name);
    return found == table.end() ? nullptr : found->second;
  }
  std::map<std::string, Type*, std::less<>> scalars_;
  std::map<std::string, Type*, std::less<>> simples_;
};

/// The compiler's eleven built-in scalars, a scalar defined by a program,
/// and simple types that stand for other types (one of them circular).
Test_Context& tables() {
  // Built on the first call and shared from then on. The scalars map to themselves. Among the
  // simple types Name leads over Text to String, Names to a parameterized type, and Ping and Pong
  // to each other, so following them needs a way to stop.
  static Test_Context context(
      {{"Byte", "Byte"},
       {"Character", "Character"},
       {"Double", "Double"},
       {"Float", "Float"},
       {"Integer", "Integer"},
       {"Logical", "Logical"},
       {"Long_Integer", "Long_Integer"},
       {"Long_Unsigned", "Long_Unsigned"},
       {"Short", "Short"},
       {"Unsigned", "Unsigned"},
       {"Quad", "Quad"},
       {"Size", "Size"}},
      {{"Name", "Text"}, {"Text", "String"}, {"Names", "Array[String]"}, {"Ping", "Pong"}, {"Pong", "Ping"}});
  return context;
}

/// Installs the test tables for `%t%` in C mode while a test runs.
class Type_Test : public testing::Test {
 protected:
  void SetUp() override {
    // installed is one pointer for the whole program, so its earlier value is kept for TearDown,
    // which puts it back even after a test that set it to null. Tracing is switched off here
    // because the test that turns it on leaves it on.
    before_ = Type_Context::installed;
    Type_Context::installed = &tables();
    tables().trace = false;
  }
  void TearDown() override { Type_Context::installed = before_; }

 private:
  Type_Context* before_ = nullptr;
};

TEST_F(Type_Test, PrintsInEveryMode) {
  struct Case {
    std::string_view type;
    std::string_view directive;
    std::string_view expected;
  };
  // The directive letters combine: b prints the base name and c follows simple types. Names prints
  // as Array without arguments, though Array[Name] keeps them under %tc%. Ping leads back to
  // itself, and then the name is printed as written.
  const Case cases[] = {
      {"String", "%t%", "String"},
      {"Array[String]", "%t%", "Array[String]"},
      {"Array[String]", "%tb%", "Array"},
      {"Table[String, Array[Integer]]", "%t%", "Table[String, Array[Integer]]"},
      {"[Integer <= String, String]", "%t%", "[Integer <= String, String]"},
      {"[ <= ]", "%t%", "[ <= ]"},
      {"[Integer, Logical <= ]", "%t%", "[Integer, Logical <= ]"},
      {"<String>", "%t%", "<String>"},
      {"Array[<String>]", "%t%", "Array[<String>]"},
      // C mode follows simple types to what they stand for, through chains.
      {"Name", "%t%", "Name"},
      {"Name", "%tc%", "String"},
      {"Names", "%tc%", "Array"},
      {"Name", "%cb%", "String"},
      {"Array[Name]", "%cb%", "Array"},
      // Type arguments print as written, whatever the outer mode.
      {"Array[Name]", "%tc%", "Array[Name]"},
      {"Ping", "%tc%", "Ping"},
  };
  for (const auto& c : cases) EXPECT_EQ(text(type(c.type), c.directive), c.expected) << c.type << " " << c.directive;
  EXPECT_EQ(text(nullptr), "NO_TYPE");
  EXPECT_EQ(form("%s% %t% %t%", "types:", type("Array[String]"), static_cast<Type*>(nullptr)),
            "types: Array[String] NO_TYPE");
}

TEST_F(Type_Test, WithoutInstalledTablesCModePrintsNames) {
  // With no tables there is nothing to follow, so C mode falls back to the written name instead of
  // String.
  Type_Context::installed = nullptr;
  EXPECT_EQ(text(type("Name"), "%tc%"), "Name");
}

TEST_F(Type_Test, PrintsRoutineTypesAndTypedNames) {
  EXPECT_EQ(form("%r%", type("[Integer <= String, Array[Byte]]")->routine), "[Integer <= String, Array[Byte]]");
  EXPECT_EQ(form("%t%", typed_name("put", "Array[String]")), "put@Array[String]");
  std::string shown;
  Typed_Name::show(typed_name("size", "String"), shown);
  Typed_Name::show(nullptr, shown);
  EXPECT_EQ(shown, "size@String{null@Typed_Name}");
}

TEST_F(Type_Test, ComparesByKindThenNamesThenParts) {
  struct Case {
    std::string_view left;
    std::string_view right;
    int expected;
  };
  // Routine types sort before parameterized ones, and those before simple ones. Within a kind the
  // names decide, then the parts from left to right, and a list that is the beginning of the other
  // comes first. Return types are compared before argument types: [ <= String] is below [Integer
  // <= ] because its return list is empty. The replaced mark has no effect.
  const Case cases[] = {
      {"[ <= ]", "String", -1},
      {"[ <= ]", "Array[String]", -1},
      {"Array[String]", "String", -1},
      {"Integer", "String", -1},
      {"String", "String", 0},
      {"Array[String]", "Array[String]", 0},
      {"Array[String]", "List[String]", -1},
      {"Array[Integer]", "Array[String]", -1},
      {"Array[String]", "Array[String, Integer]", -1},
      {"[Integer <= String]", "[Integer <= String]", 0},
      {"[Integer <= String]", "[Integer <= Unsigned]", -1},
      {"[ <= String]", "[Integer <= ]", -1},
      {"[Integer <= ]", "[Integer <= String]", -1},
      {"<String>", "String", 0},
      {"Array[<String>]", "Array[String]", 0},
  };
  for (const auto& c : cases) {
    Type* left = type(c.left);
    Type* right = type(c.right);
    EXPECT_EQ(Type::compare(left, right), c.expected) << c.left << " vs " << c.right;
    // Swapping the sides must flip the sign. Types that compare as equal must also have equal
    // hashes, or a hash table would miss them.
    EXPECT_EQ(Type::compare(right, left), -c.expected) << c.right << " vs " << c.left;
    EXPECT_EQ(Type::equal(left, right), c.expected == 0) << c.left << " vs " << c.right;
    if (c.expected == 0) {
      EXPECT_EQ(Type::hash(left), Type::hash(right)) << c.left;
    }
  }
  EXPECT_EQ(Type::compare(nullptr, nullptr), 0);
  EXPECT_LT(Type::compare(nullptr, type("String")), 0);
}

TEST_F(Type_Test, HashesSumTheNames) {
  EXPECT_EQ(Type::hash(type("AB")), 65u + 66u);
  // Names add their bytes and punctuation adds nothing. This sum is 197, and so is that of the
  // routine type below, so a matching hash does not prove that two types are equal.
  EXPECT_EQ(Type::hash(type("B[AB]")), 66u + 65u + 66u);
  EXPECT_EQ(Type::hash(type("[A <= B, B]")), 65u + 66u + 66u);
  EXPECT_EQ(Type::hash(nullptr), 0u);
}

TEST_F(Type_Test, CopiesShareTokensAndDropTheReplacedMark) {
  Type* original = type("[Array[<String>] <= Integer, Byte]");
  Type* copy = Type::copy(original);
  ASSERT_NE(copy, original);
  ASSERT_NE(copy->routine, original->routine);
  // Tokens and the array of commas are the same objects in both types, while the nodes for types
  // are new. Changing a node of the copy leaves the original alone; changing a token would show in
  // both.
  EXPECT_EQ(copy->routine->open_bracket, original->routine->open_bracket);
  EXPECT_EQ(copy->routine->takes_types->commas.data(), original->routine->takes_types->commas.data());
  EXPECT_EQ(copy->routine->takes_types->commas.size(), original->routine->takes_types->commas.size());
  Type* sub_copy = copy->routine->return_types->sub_types[0];
  Type* sub_original = original->routine->return_types->sub_types[0];
  EXPECT_NE(sub_copy->parameterized, sub_original->parameterized);
  EXPECT_EQ(sub_copy->parameterized->name, sub_original->parameterized->name);
  EXPECT_TRUE(Type::equal(copy, original));
  // Equality ignores the replaced mark, so the printed text is what shows that the inner one is
  // gone.
  EXPECT_EQ(text(copy), "[Array[String] <= Integer, Byte]");
  Type* simple = type("<String>");
  EXPECT_EQ(Type::copy(simple)->simple, simple->simple);
  EXPECT_FALSE(Type::copy(simple)->replaced);
  EXPECT_EQ(Type::copy(nullptr), nullptr);
}

TEST_F(Type_Test, NamesAndLocations) {
  Type* parameterized = type("Array[String]");
  Type* routine = type("[ <= String]");
  EXPECT_EQ(Type::base_name(parameterized), "Array");
  EXPECT_EQ(Type::base_name(type("String")), "String");
  EXPECT_EQ(Type::base_name(routine), "NONE");
  EXPECT_EQ(Type::c_base_name(type("Name"), tables()), "String");
  EXPECT_EQ(Type::c_base_name(type("Names"), tables()), "Array");
  EXPECT_EQ(Type::c_base_name(type("Array[Name]"), tables()), "Array");
  EXPECT_EQ(Type::c_base_name(routine, tables()), "NONE");
  // The location is a token a message can point to: the name, or the open bracket for a routine
  // type, which has no name.
  EXPECT_EQ(Type::location_get(parameterized), parameterized->parameterized->name);
  EXPECT_EQ(Type::location_get(routine), routine->routine->open_bracket);
  Type* simple = type("String");
  EXPECT_EQ(Type::location_get(simple), simple->simple);
  EXPECT_DEATH(Type::c_base_name(nullptr, tables()), "Assertion failure");
}

TEST_F(Type_Test, SimpleCreateKeepsItsOwnName) {
  std::string name = "Unsigned";
  Type* created = Type::simple_create(name);
  // Both strings have eight characters, so the assignment can reuse the buffer; a type that held a
  // view into it would then print the new text.
  name = "Changed!";
  EXPECT_EQ(text(created), "Unsigned");
  EXPECT_EQ(created->simple->lexeme, Lexeme::symbol);
  EXPECT_EQ(created->simple->file(), nullptr);
  EXPECT_EQ(created->simple->position(), 0u);
  EXPECT_FALSE(created->replaced);
}

TEST_F(Type_Test, Classifications) {
  struct Case {
    std::string_view type;
    bool scalar, float_scalar, number_scalar, whole_scalar, logical;
  };
  const Case cases[] = {
      {"Integer", true, false, true, true, false},
      {"Byte", true, false, true, true, false},
      {"Long_Integer", true, false, true, true, false},
      {"Double", true, true, true, false, false},
      {"Quad", true, true, true, false, false},
      // Every scalar in the table counts as a number scalar, Logical too.
      {"Logical", true, false, true, false, true},
      {"Size", true, false, true, false, false},
      {"String", false, false, false, false, false},
      {"Array[Integer]", false, false, false, false, false},
      {"[Integer <= ]", false, false, false, false, false},
  };
  // is_scalar and is_number_scalar look the name up in the tables, while the other three questions
  // get the type alone. Size, a scalar added by the table, is therefore a scalar and a number but
  // neither float nor whole.
  for (const auto& c : cases) {
    Type* t = type(c.type);
    EXPECT_EQ(Type::is_scalar(t, tables()), c.scalar) << c.type;
    EXPECT_EQ(Type::is_float_scalar(t), c.float_scalar) << c.type;
    EXPECT_EQ(Type::is_number_scalar(t, tables()), c.number_scalar) << c.type;
    EXPECT_EQ(Type::is_whole_scalar(t), c.whole_scalar) << c.type;
    EXPECT_EQ(Type::is_logical(t), c.logical) << c.type;
  }
  EXPECT_TRUE(Type::is_parameterized(type("Array[Integer]")));
  EXPECT_TRUE(Type::is_routine(type("[ <= ]")));
  EXPECT_FALSE(Type::is_routine(nullptr));
  EXPECT_FALSE(Type::is_scalar(nullptr, tables()));
}

TEST_F(Type_Test, ReplacedPartsAndParameters) {
  EXPECT_TRUE(Type::is_replaced(type("<String>")));
  EXPECT_FALSE(Type::is_replaced(type("String")));
  // The search goes down through arguments, return types and taken types, so a mark two levels
  // down counts too.
  EXPECT_TRUE(Type::is_replaced(type("Table[String, Array[<Integer>]]")));
  EXPECT_TRUE(Type::is_replaced(type("<Array[String]>")));
  EXPECT_TRUE(Type::is_replaced(type("[ <= <Array[String]>]")));
  EXPECT_TRUE(Type::is_replaced(type("[ <= Integer, <String>]")));
  EXPECT_TRUE(Type::is_replaced(type("[<String> <= ]")));
  EXPECT_FALSE(Type::is_replaced(type("[Integer <= String]")));
  EXPECT_TRUE(Type::is_parameter(type("Element"), type("Table[Key, Element]")));
  EXPECT_FALSE(Type::is_parameter(type("Value"), type("Table[Key, Element]")));
  EXPECT_FALSE(Type::is_parameter(type("Element"), type("Element")));
}

TEST_F(Type_Test, TypedNamesAreKeyedByNameAndBaseType) {
  Typed_Name* integers = typed_name("x", "Array[Integer]");
  Typed_Name* strings = typed_name("x", "Array[String]");
  // Type arguments are left out of both equality and hash, so x on Array[Integer] and x on
  // Array[String] fall under one key, while another name or another base type makes a different
  // one.
  EXPECT_TRUE(Typed_Name::equal(integers, strings));
  EXPECT_EQ(Typed_Name::hash(integers), Typed_Name::hash(strings));
  EXPECT_FALSE(Typed_Name::equal(integers, typed_name("y", "Array[Integer]")));
  EXPECT_FALSE(Typed_Name::equal(integers, typed_name("x", "List[Integer]")));
  EXPECT_EQ(Typed_Name::hash(typed_name("x", "A")), 120u + 65u);
}

TEST_F(Type_Test, ReplaceSubstitutesTypeParameters) {
  struct Case {
    std::string_view type;
    std::string_view formal;
    std::string_view actual;
    std::string_view expected;
  };
  // formal names the parameters and actual supplies the type at the same place: Value is second in
  // Table[Key, Value], so it becomes the second argument, Array[Integer], marked as replaced. A
  // formal type without brackets has no parameters and changes nothing.
  const Case cases[] = {
      {"Element", "Array[Element]", "Array[String]", "<String>"},
      {"Unsigned", "Array[Element]", "Array[String]", "Unsigned"},
      {"Value", "Table[Key, Value]", "Table[String, Array[Integer]]", "<Array[Integer]>"},
      {"Array[Element]", "Array[Element]", "Array[String]", "Array[<String>]"},
      {"[Element <= Array[Element], Unsigned]", "Array[Element]", "Array[Byte]", "[<Byte> <= Array[<Byte>], Unsigned]"},
      {"Element", "Element", "String", "Element"},
      // The marks of an earlier substitution do not survive a later one.
      {"Table[<Integer>, Element]", "Array[Element]", "Array[String]", "Table[Integer, <String>]"},
      {"<Array[Unsigned]>", "Array[Element]", "Array[String]", "Array[Unsigned]"},
      {"[<Byte> <= Unsigned]", "Array[Element]", "Array[String]", "[Byte <= Unsigned]"},
      {"Element", "Array[Element]", "Array[Table[<Byte>, Integer]]", "<Table[Byte, Integer]>"},
  };
  for (const auto& c : cases) {
    Type* original = type(c.type);
    Type* result = Type::replace(original, type(c.formal), type(c.actual), nullptr, 0, tables());
    EXPECT_EQ(text(result), c.expected) << c.type << " from " << c.formal << " to " << c.actual;
    EXPECT_EQ(text(original), c.type) << "changed by the substitution";
  }
  EXPECT_EQ(tables().messages->size_get(), 0u);
  // What mentions no parameter and carries no mark is the type itself.
  for (std::string_view same : {"Unsigned", "Table[String, Array[Integer]]", "[Integer <= Array[Byte]]"}) {
    // The check is on the pointer: with nothing to replace and no mark to drop, no copy is made.
    Type* unchanged = type(same);
    EXPECT_EQ(Type::replace(unchanged, type("Array[Element]"), type("Array[String]"), nullptr, 0, tables()), unchanged)
        << same;
  }
}

TEST_F(Type_Test, ReplaceReportsMismatchedShapes) {
  struct Case {
    std::string_view formal;
    std::string_view actual;
    std::string_view message;
  };
  const Case cases[] = {
      {"Array[Element]", "Array[String, Integer]",
       "t.zrc:2: Parameter count mismatch Array[Element] (1) != Array[String, Integer] (2)\n"},
      {"Element", "Array[String]", "t.zrc:2: Array[String] is parameterized and Element is not\n"},
      {"Array[Element]", "String", "t.zrc:2: Array[Element] is Parameterized and String is not\n"},
  };
  Compiler& compiler = compiler_new();
  Token* location = file_tokenize(compiler, "t.zrc", "routine\n  call\n")->tokens[3];
  for (const auto& c : cases) {
    Type* element = type("Element");
    // On a mismatch a message is logged and the type comes back as the same object.
    EXPECT_EQ(Type::replace(element, type(c.formal), type(c.actual), location, 0, tables()), element);
    std::string printed;
    tables().messages->dump(printed);
    EXPECT_EQ(printed, c.message);
  }
}

TEST_F(Type_Test, ReplaceTracesEveryLevel) {
  tables().trace = true;
  testing::internal::CaptureStderr();
  // Level 1 indents the outer lines by one blank, and the recursive call for the argument runs one
  // level deeper. A leaving line repeats the arguments and adds the result.
  Type::replace(type("Array[Element]"), type("Array[Element]"), type("Array[String]"), nullptr, 1, tables());
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            " =>replace@Type(t:Array[Element], f:Array[Element], a:Array[String])\n"
            "  =>replace@Type(t:Element, f:Array[Element], a:Array[String])\n"
            "  <=replace@Type(t:Element, f:Array[Element], a:Array[String]) => <String>\n"
            " <=replace@Type(t:Array[Element], f:Array[Element], a:Array[String]) => Array[<String>]\n");
}

TEST_F(Type_Test, SpellsDeclarationsInC) {
  struct Case {
    std::string_view type;
    std::string_view parameters;  ///< "" for none
    std::string_view name;
    std::string_view expected;
  };
  // A parameter of the type in the second column, or a type marked as replaced, is spelled void *.
  // Other types lose their arguments and follow the simple types, so Names becomes Array. A
  // routine type becomes a pointer to a function with the name inside the first parentheses, and
  // an empty argument list becomes (void), which in C declares that there are no arguments.
  const Case cases[] = {
      {"Element", "Array[Element]", "item", "void *item"},
      {"Element", "Array[Element]", "", "void *"},
      {"Element", "Element", "item", "Element item"},
      {"T", "", "_Bool__flag", "T _Bool__flag"},  // a C name, written as it is
      {"String", "", "", "String"},
      {"Name", "", "n", "String n"},
      {"Names", "", "n", "Array n"},
      {"Ping", "", "p", "Ping p"},
      {"Array[String]", "", "list", "Array list"},
      {"[ <= ]", "", "f", "void (*f)(void)"},
      {"[Integer <= String, Unsigned]", "", "f", "Integer (*f)(String, Unsigned)"},
      {"[Name <= Element]", "Array[Element]", "_Bool__f", "String (*_Bool__f)(void *)"},
      {"[ <= Array[Name]]", "", "", "void (*)(Array)"},
      {"[ <= <String>, String]", "", "show", "void (*show)(void *, String)"},
      {"[<Unsigned> <= <Array[String]>]", "", "", "void * (*)(void *)"},
  };
  for (const auto& c : cases) {
    // An empty text stands for no enclosing type and becomes null, since type() expects at least a
    // name.
    Type* parameters = c.parameters.empty() ? nullptr : type(c.parameters);
    EXPECT_EQ(Type::c_type(type(c.type), parameters, c.name, tables()), c.expected) << c.type << " " << c.name;
  }
  EXPECT_EQ(Type::c_type(nullptr, nullptr, "", tables()), "void");
  EXPECT_EQ(Type::c_type(nullptr, nullptr, "x", tables()), "void x");
  // A C function returns one value, so a routine type with two return types has no spelling and
  // aborts.
  EXPECT_DEATH(Type::c_type(type("[Integer, Integer <= ]"), nullptr, "f", tables()), "Assertion failure");
}

TEST_F(Type_Test, SpellsReplacedTypesForCasts) {
  struct Case {
    std::string_view type;
    std::string_view expected;
  };
  // No tables are passed, so Name stays Name here, where c_type gives String. A mark counts on the
  // type itself or on an item of a routine type; in Array[<String>] it disappears with the
  // arguments.
  const Case cases[] = {
      {"<String>", "void *"},
      {"String", "String"},
      {"Name", "Name"},
      {"Array[<String>]", "Array"},
      {"<Array[String]>", "void *"},
      {"[ <= <Array[String]>, String]", "void (*)(void *, String)"},
      {"[<String> <= Integer, <Byte>]", "void * (*)(Integer, void *)"},
      {"[ <= ]", "void (*)(void)"},
  };
  for (const auto& c : cases) EXPECT_EQ(Type::replaced_c_type(type(c.type)), c.expected) << c.type;
  EXPECT_EQ(Type::replaced_c_type(nullptr), "void");
}

}  // namespace
