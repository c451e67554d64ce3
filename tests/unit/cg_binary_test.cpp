// Translation of comparisons, assignments, and reads of fields, registers,
// variant members and typed names.
#include <gtest/gtest.h>

#include "cg_expression_support.h"

namespace {

// The declarations every case below can use.
constexpr std::string_view prelude =
    "define Point\n"
    "    record\n"
    "\tx Unsigned\n"
    "\tint Unsigned\n"
    "\tname String\n"
    "define Colour\n"
    "    enumeration\n"
    "\tred\n"
    "\tgreen\n"
    "define Shape_Kind\n"
    "    enumeration\n"
    "\tcircle\n"
    "\tcount\n"
    "define Shape\n"
    "    variant kind Shape_Kind\n"
    "\tcircle Point\n"
    "\tcount Unsigned\n"
    "define Port\n"
    "    registers\n"
    "\tbyte data = \"PORTB\"\n"
    "\tbit ready = \"PB0\"\n"
    "define Pair[Left, Right]\n"
    "    record\n"
    "\tleft Left\n"
    "\tright Right\n"
    "define Array[Element]\n"
    "    external\n"
    "routine store1@Array[Element]\n"
    "    takes array Array[Element]\n"
    "    takes index Unsigned\n"
    "    takes element Element\n"
    "    returns_nothing\n"
    "    external Array__store1\n"
    "routine size_get@Point\n"
    "    takes point Point\n"
    "    returns Unsigned\n"
    "routine first_get@Pair[Left, Right]\n"
    "    takes pair Pair[Left, Right]\n"
    "    returns Left\n"
    "routine width_get@Point\n"
    "    takes point Point\n"
    "    takes other Point\n"
    "    returns Unsigned\n"
    "routine store1@Point\n"
    "    takes point Point\n"
    "    takes index Unsigned\n"
    "    returns_nothing\n"
    "routine store1@Colour\n"
    "    takes colour Colour\n"
    "    takes index Unsigned\n"
    "    takes value Unsigned\n"
    "    returns Unsigned\n"
    "routine store1@Shape\n"
    "    takes point Point\n"
    "    takes index Unsigned\n"
    "    takes value Unsigned\n"
    "    returns_nothing\n"
    "routine store1@Port\n"
    "    takes port Port\n"
    "    takes index Unsigned\n"
    "    takes value Byte\n"
    "    returns_nothing\n"
    "    c_array_access\n"
    "routine clear_get@Point\n"
    "    takes point Point\n"
    "    returns_nothing\n"
    "routine shape_get@Point\n"
    "    takes shape Shape\n"
    "    returns Unsigned\n"
    "routine shape@Point\n"
    "    takes point Point\n"
    "    returns Shape\n"
    "global total@Point Unsigned\n"
    "external count@Point Unsigned\n"
    "external errno@Point = \"errno\"\n"
    "constant zero@Integer Integer = 0i\n";

// The arguments the cases use.
constexpr std::string_view arguments =
    "    takes x Unsigned\n"
    "    takes y Unsigned\n"
    "    takes i Integer\n"
    "    takes s String\n"
    "    takes t String\n"
    "    takes c Colour\n"
    "    takes p Point\n"
    "    takes e Shape\n"
    "    takes r Port\n"
    "    takes b Logical\n"
    "    takes d Double\n"
    "    takes a Array[String]\n"
    "    takes u Array[Unsigned]\n"
    "    takes q Pair[String, Unsigned]\n";

/// One expression on a call or set line after the arguments, with the chunk
/// it gives (@LINE@ standing for the line number) and the messages logged on
/// its line ("" for none).
struct Binary_Case {
  // Written without indentation or newline, which cases_check adds. A bare expression needs the
  // word call in front; an assignment stands alone.
  const char* line;
  // The C text comes first and the resulting types follow in "<[...]>". An assignment has text but
  // no types, and an expression that failed has neither, which prints as "{  <[]> }".
  const char* chunk;
  // Messages are given without file and line. Each one must end in a newline, because cases_check
  // splits the text there. A leading blank is part of the expression the message quotes.
  const char* messages;
};

// Translates each case by itself and compares its chunk and messages with the expected ones. The
// emit function makes a new compiler every time, so variables, temporaries and messages do not
// carry over from one case to the next.
void cases_check(const Binary_Case* begin, const Binary_Case* end) {
  std::uint32_t line = lines_count(arguments) + 1;
  for (const Binary_Case* binary_case = begin; binary_case != end; ++binary_case) {
    Emitted emitted = emit(prelude, std::string(arguments) + "    " + binary_case->line + "\n");
    std::string expected;
    std::string_view wanted = binary_case->messages;
    // Puts the position in front of every expected message, since a case may list several. An
    // empty text skips the loop and so demands that nothing was logged.
    while (!wanted.empty()) {
      std::size_t end_of_message = wanted.find('\n');
      // The one added to the length keeps the newline with its message, and the same count then
      // removes both from what is left.
      expected += at(prelude, line) + std::string(wanted.substr(0, end_of_message + 1));
      wanted.remove_prefix(end_of_message + 1);
    }
    std::string chunk = binary_case->chunk;
    // Variant reads put the source line into the generated C, and that number shifts whenever the
    // prelude or the arguments grow. The marker becomes the prelude's lines, plus one for the
    // routine header, plus the body line, the same sum that at uses for messages. Only the first
    // marker in a chunk is replaced.
    if (std::size_t found = chunk.find("@LINE@"); found != std::string::npos) {
      chunk.replace(found, 6, std::to_string(lines_count(prelude) + 1 + line));
    }
    // The newline is the one body_translate writes after each translated line. The takes lines
    // produce no chunk, so exactly one is expected.
    EXPECT_EQ(emitted.chunks, chunk + "\n") << binary_case->line;
    EXPECT_EQ(emitted.messages, expected) << binary_case->line;
  }
}

TEST(Binary_emit, comparisons) {
  // On a call line a single = compares, and gives the C operator ==. It needs scalar operands, so
  // two Strings are refused with = but accepted with ==, which compares the references themselves.
  // Operands of different types are refused even when both are numbers, as with Unsigned x and
  // Integer i. Parentheses around a plain name disappear from the C.
  const Binary_Case cases[] = {
      {"call x = y", "{ (x == y) <[Logical]> }", ""},
      {"call x == y", "{ (x == y) <[Logical]> }", ""},
      {"call x !== y", "{ (x != y) <[Logical]> }", ""},
      {"call x != y", "{ (x != y) <[Logical]> }", ""},
      {"call (x) <= (y)", "{ (x <= y) <[Logical]> }", ""},
      {"call d > 1.5", "{ (d > 1.5) <[Logical]> }", ""},
      {"call c = c", "{ (c == c) <[Logical]> }", ""},
      {"call s == t", "{ (s == t) <[Logical]> }", ""},
      {"call s = t", "{  <[]> }", " s is not scalar type (Character, ...)\n"},
      {"call x = i", "{  <[]> }", " x =  i Type mismatch (Unsigned != Integer)\n"},
      {"call x < missing", "{  <[]> }", "missing is not a variable or argument\n"},
  };
  // The bounds come from the array itself, so a case can be added without keeping a count.
  cases_check(std::begin(cases), std::end(cases));
}

TEST(Binary_emit, variable_assignments) {
  // The := form needs an existing variable and :@= needs a new name. A type mismatch differs
  // between them: x := i logs a message but still yields its C text, while x :@= s yields nothing.
  // Arguments count as defined, so x :@= 6 is refused although the type fits. A name that is a C
  // keyword gets a suffix, as int becomes int___k.
  const Binary_Case cases[] = {
      {"x := y", "{ x = y <[]> }", ""},
      {"(x) := (5)", "{ x = 5 <[]> }", ""},
      {"x := i", "{ x = i <[]> }", "Variable \"x\" type Unsigned != expression  i type Integer\n"},
      {"nowhere := y", "{  <[]> }", "Argument/global/local \"nowhere\" is not defined\n"},
      {"n :@= 5", "{ n = 5 <[]> }", ""},
      {"int :@= 5", "{ int___k = 5 <[]> }", ""},
      {"x :@= 6", "{  <[]> }", "Variable \"x\" defined earlier\n"},
      {"x :@= s", "{  <[]> }", "Previous variable \"x\" type Unsigned != expr  s type String\n"},
      {"p.x :@= 1", "{  <[]> }", "p.x is not a symbol; only a variable can be to the left of :@=\n"},
      {"1 := x", "{  <[]> }", "1 must be either a symbol, field, or array assignment\n"},
  };
  cases_check(std::begin(cases), std::end(cases));
}

TEST(Binary_emit, defined_locals_follow_their_blocks) {
  // Several definitions share one body here, which the one-line cases cannot show. The second n is
  // refused even though its type matches the first.
  const char* body =
      "    takes x Unsigned\n"
      "    n :@= x\n"
      "    n :@= x\n"
      "    m :@= \"\"\n";
  Emitted emitted = emit("", body);
  // The refused line still leaves an empty chunk in its place, and translation goes on to define
  // m.
  EXPECT_EQ(emitted.chunks, "{ n = x <[]> }\n{  <[]> }\n{ m = ((String)\"\\000\") <[]> }\n");
  EXPECT_EQ(emitted.messages, at("", 3) + "Variable \"n\" defined earlier\n");
}

TEST(Binary_emit, field_and_global_assignments) {
  // A store into a record goes through Zarn_C_C__object_store, which is handed the null object of
  // the record's type. Storing a variant member sets the kind first and then the union member, so
  // the two always agree, while e.kind sets the kind alone. A register bit given 1 or 0 becomes a
  // single set or clear, and another value such as b needs an if with both. An external with a C
  // name has no type of its own in the prelude and takes that of its qualifier, so errno@Point
  // accepts p and refuses x.
  const Binary_Case cases[] = {
      {"p.x := y", "{ ((Point)Zarn_C_C__object_store(p, Point__null))->x = y <[]> }", ""},
      {"p.int := y", "{ ((Point)Zarn_C_C__object_store(p, Point__null))->int___k = y <[]> }", ""},
      {"p.x := s", "{  <[]> }", "Type mismatch: Unsigned (p.x) != String ( s)\n"},
      {"p.size := 1", "{  <[]> }", "Field size does not exist for type Point\n"},
      {"e.count := x",
       "{ ((Shape)Zarn_C_C__object_store(e, Shape__null))->kind = Shape_Kind___count; e->kind__union.count = x <[]> }",
       ""},
      {"e.kind := e.kind", "{ ((Shape)Zarn_C_C__object_store(e, Shape__null))->kind = e->kind <[]> }", ""},
      // A record that comes from a call is made once.
      {"shape@Point(p).count := x",
       "{ ((Shape)Zarn_C_C__object_store((t__0 = Point__shape(p)), Shape__null))->kind = Shape_Kind___count; "
       "t__0->kind__union.count = x <[]> }",
       ""},
      {"r.ready := 1", "{ PORTB |= 1<<PB0 <[]> }", ""},
      {"r.ready := 0", "{ PORTB &= ~(1<<PB0) <[]> }", ""},
      {"r.ready := b", "{ if (b) { PORTB |= (1<<PB0); } else { PORTB &= ~(1<<PB0); } <[]> }", ""},
      {"r.data := x", "{ PORTB = x <[]> }", ""},
      {"r.speed := x", "{  <[]> }", "Field name speed is not recoginized\n"},
      {"s.x := 1", "{  <[]> }", "s is not a known record type\n"},
      {"p.\"x\" := 1", "{  <[]> }", "\"x\" must be a simple field name\n"},
      {"total@Point := x", "{ Point__total = x <[]> }", ""},
      {"count@Point := x", "{ Point__count = x <[]> }", ""},
      {"errno@Point := p", "{ errno = p <[]> }", ""},
      {"errno@Point := x", "{  <[]> }", "Type mismatch: Point (errno@Point) != Unsigned ( x)\n"},
      {"total@Point := s", "{  <[]> }", "Type mismatch: Unsigned (total@Point) != String ( s)\n"},
      {"zero@Integer := 1i", "{  <[]> }", "zero@Integer is not a global/external variable\n"},
      {"none@Point := 1", "{  <[]> }", "Routine/global/external/constant none@Point does not exist\n"},
      {"(x + 1)@Point := 1", "{  <[]> }", "x + 1 is not a simple name to left of '@'\n"},
      {"x < y := 1", "{  <[]> }", "x < y is not allowed to the left of an assignemt\n"},
  };
  cases_check(std::begin(cases), std::end(cases));
}

TEST(Binary_emit, element_assignments) {
  // An element store becomes a call of store1 for the type of the indexed value, with the element
  // passed as a word: a String by a cast, an Unsigned through CAST. Port's store1 is a
  // c_array_access routine and so gives plain C indexing. The prelude declares store1 for Point,
  // Colour and Shape with a wrong argument count, a return value and a wrong first argument, and
  // each must be refused with no C produced.
  const Binary_Case cases[] = {
      {"a[x] := s", "{ Array__store1(a, x, (void *)(s)) <[]> }", ""},
      {"u[x] := y", "{ Array__store1(u, x, ((CAST)(y)).xpointer) <[]> }", ""},
      {"a[x] := y", "{  <[]> }", "Routine store1Array[String] wants arg 3 to be <String> not Unsigned\n"},
      {"a[i] := s", "{  <[]> }", "Routine store1@Array[String] wants arg 2 to be Unsigned not Integer\n"},
      {"p[x] := s", "{  <[]> }", "Routine store1@Point has 2 arguments instead of 3\n"},
      {"c[x] := y", "{  <[]> }", "Routine store1@Colour has 1 returns instead of 0\n"},
      {"e[x] := y", "{  <[]> }", "Routine store1@Shape wants arg 1 to be Point not Shape\n"},
      {"r[x] := 7b", "{ r[x] = 7 <[]> }", ""},
      {"d[x] := y", "{  <[]> }", "Routine/global/external/constant store1@Double does not exist\n"},
      {"size_get@Point(p) := 1", "{  <[]> }", "Can not assign to a routine invocation (size_get@Point(p))\n"},
  };
  cases_check(std::begin(cases), std::end(cases));
}

TEST(Binary_emit, field_reads) {
  // A variant read tests the kind first and otherwise calls a fail routine, the object one for a
  // Point member and the scalar one for an Unsigned. The file name starts with its length: octal
  // 010 is 8, the characters in test.zrc. When the record comes from a call, the condition stores
  // it in t__0, and the chosen branch reuses it. Fields typed by a parameter hold words, so q.left
  // needs only a cast while q.right goes through a temporary; their types print in angle brackets.
  const Binary_Case cases[] = {
      {"call p.x", "{ p->x <[Unsigned]> }", ""},
      {"call p.int", "{ p->int___k <[Unsigned]> }", ""},
      {"call e.kind", "{ e->kind <[Shape_Kind]> }", ""},
      {"call e.circle",
       "{ ((e->kind == Shape_Kind___circle) ? e->kind__union.circle : "
       "(Point)System__variant_object_fail((String)\"\\010test.zrc\", @LINE@)) <[Point]> }",
       ""},
      {"call e.count",
       "{ ((e->kind == Shape_Kind___count) ? e->kind__union.count : "
       "(Unsigned)System__variant_scalar_fail((String)\"\\010test.zrc\", @LINE@)) <[Unsigned]> }",
       ""},
      {"call shape@Point(p).count",
       "{ (((t__0 = Point__shape(p))->kind == Shape_Kind___count) ? t__0->kind__union.count : "
       "(Unsigned)System__variant_scalar_fail((String)\"\\010test.zrc\", @LINE@)) <[Unsigned]> }",
       ""},
      {"call r.ready", "{ ((PORTB & (1<<PB0)) != 0) <[Logical]> }", ""},
      {"call r.data", "{ PORTB <[Byte]> }", ""},
      {"call r.speed", "{  <[]> }", "speed is not a valid register/bit name\n"},
      {"call p.size", "{ Point__size_get(p) <[Unsigned]> }", ""},
      {"call p.width", "{  <[]> }", "width_get@Point takes 2 arguments (1 needed)\n"},
      {"call p.clear", "{  <[]> }", "clear_get@Point returns 0 values (1 needed)\n"},
      {"call p.shape", "{  <[]> }", "shape_get@Point needs Shape (not Point) as arg.\n"},
      {"call p.depth", "{  <[]> }", "Routine/global/external/constant depth_get@Point does not exist\n"},
      {"call q.left", "{ ((String)q->left) <[<String>]> }", ""},
      {"call q.right", "{ (t__0 = (Pointer_Pointer)(q->right), *(Unsigned *)(&t__0)) <[<Unsigned>]> }", ""},
      {"call q.first", "{ ((String)Pair__first_get(q)) <[<String>]> }", ""},
      {"call s.x", "{  <[]> }", "Type String is not defined for  s\n"},
      {"call p.\"x\"", "{  <[]> }", "\"x\" should be a simple field name\n"},
  };
  cases_check(std::begin(cases), std::end(cases));
}

TEST(Binary_emit, typed_name_reads) {
  // Without a call, a routine's name yields its C name, and its type lists the returns before "<="
  // and the arguments after it. For store1@Array[String] the left side is empty, and Element has
  // been replaced by String. A global is read under its qualified C name, Point__total, but errno
  // keeps the C name given in its declaration. In x@T[1] the malformed type alone is reported,
  // with no second message about the name x.
  const Binary_Case cases[] = {
      {"call zero@Integer", "{ Integer__zero <[Integer]> }", ""},
      {"call total@Point", "{ Point__total <[Unsigned]> }", ""},
      {"call count@Point", "{ Point__count <[Unsigned]> }", ""},
      {"call errno@Point", "{ errno <[Point]> }", ""},
      {"call size_get@Point", "{ Point__size_get <[[Unsigned <= Point]]> }", ""},
      {"call store1@Array[String]", "{ Array__store1 <[[ <= Array[<String>], Unsigned, <String>]]> }", ""},
      {"call nothing@Point", "{  <[]> }", "Routine/global/external/constant nothing@Point does not exist\n"},
      {"call (x + 1)@Point", "{  <[]> }", "x + 1 must a routine/global/external name\n"},
      {"call x@T[1]", "{  <[]> }", "1 is not a correctly formed type\n"},
  };
  cases_check(std::begin(cases), std::end(cases));
}

}  // namespace
