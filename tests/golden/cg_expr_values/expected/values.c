/*
 * Assigns literals of many types to locals, compares scalars, objects and enumeration values, and
 * turns a Colour into text. String literals carry their length in a first byte, as \003 does
 * before red. The routines share no variables, and the one call among them is from
 * Colour__Initialize to an erase that does nothing.
 */
#include "values.h"/*cc2*/
#include "Zarn_C_C.h"/*D3*/
/* # Literals, names, prefix operators, comparisons and assignments to locals. */
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Logical Values__literals(
  Unsigned count,
  Integer int___k,
  Double ratio)
{
    Byte small;
    Long_Integer wide;
    Long_Unsigned huge;
    Unsigned mask;
    Short short___k;
    Logical yes;
    Float half;
    Double whole;
    Character quote;
    Character line;
    Character high;
    String empty;
    String text;
    Integer negative;
    small = 7;
    wide = 10ll;
    huge = 10ull;
    mask = 0xFF;
    short___k = 3;
    yes = 1;
    half = 1.5f;
    whole = 1.5;
    quote = ((Character)'\047');
    line = ((Character)'\012');
    high = ((Character)200);
    empty = ((String)"\000");
    /* \017 is octal for 15; the tab and the quotation mark count as one character each. */
    text = ((String)"\017tab\t and \"quote");
    /* Each negation runs on Unsigned, where it wraps instead of overflowing; 5 becomes -5 and then
       5 again. */
    negative = (Integer)-(Unsigned)(Integer)-(Unsigned)int___k;
    count = count;
    int___k = (Integer)-(Unsigned)int___k;
    return ((count == 10)&&(ratio < 2.5));
}

Logical Values__compare(
  Unsigned x,
  Unsigned y,
  String s,
  String t,
  Colour c,
  Colour d)
{
    Logical same;
    Logical identical;
    Logical different;
    Logical other;
    Logical ordered;
    Logical objects;
    Logical distinct;
    Logical colours;
    same = (x == y);
    identical = (x == y);
    different = (x != y);
    other = (x != y);
    ordered = (x <= y);
    /* Compares the two references, so equal texts held in different objects give 0. */
    objects = (s == t);
    distinct = (s != t);
    colours = (c == d);
    return same;
}

String Colour__string_convert(
  Colour colour)
{
    switch (colour) {
        case Colour___red:
            return ((String)"\003red");
            break;
        case Colour___green:
            return ((String)"\005green");
            break;
    }
    return ((String)"\000");
}


/* {Unsigned} stuff: */

/* {Colour} stuff: */

Colour Colour__null = (Colour)0;
Colour Colour__red = Colour___red;
Colour Colour__green = Colour___green;
void Colour__erase(
  Colour colour)
{
    /* do nothing */
}

void Colour__Initialize(void)
{
    Colour__erase(Colour__null);
}


