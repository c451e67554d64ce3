/*
 * Adds up signs in a loop, asserts the total, and converts an enumeration to text. The #line
 * directives make diagnostics and debug information point to lines.zrc and lines.zrg, so each must
 * stay with the code it precedes. String literals start with a length byte, as in \003red for
 * three letters.
 */
#include "lines.h"/*cc2*/
/* # With -g, every statement, routine head and routine end of the C text is */
/* # preceded by a #line directive to its Zarn line; blank and comment lines */
/* # make none. The enumeration's routines come from lines.zrg. */
#include "Zarn_C.h"/*D1*/
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

#line 11 "lines.zrc"
Integer Integer__sign(
#line 11 "lines.zrc"
  Integer number)
#line 11 "lines.zrc"
{
#line 16 "lines.zrc"
    if ((number < 0)) {
#line 17 "lines.zrc"
        return -1;
#line 18 "lines.zrc"
    } else if ((number == 0)) {
#line 19 "lines.zrc"
        return 0;
#line 16 "lines.zrc"
    } else {
#line 21 "lines.zrc"
        /* do_nothing */
#line 16 "lines.zrc"
    }
#line 22 "lines.zrc"
    /* Negative and zero have already returned, so only positive numbers get here. */
    return 1;
#line 22 "lines.zrc"
}

#line 24 "lines.zrc"
Integer Zarn_C__main(
#line 24 "lines.zrc"
  Array arguments)
#line 24 "lines.zrc"
{
#line 24 "lines.zrc"
    Integer total;
#line 24 "lines.zrc"
    Unsigned index;
#line 28 "lines.zrc"
    total = 0;
#line 29 "lines.zrc"
    index = 0;
#line 30 "lines.zrc"
    while ((index < 3)) {
#line 31 "lines.zrc"
        /* Adding as Unsigned makes overflow wrap instead of being undefined; the three passes give
           -1, -2 and -3. */
        total = ((Integer)((Unsigned)total+(Unsigned)Integer__sign(-1)));
#line 32 "lines.zrc"
        index = (index+1);
#line 30 "lines.zrc"
    }
#line 33 "lines.zrc"
    /* The loop stops with index at 3, which selects the case that checks the total. */
    switch (index) {
#line 33 "lines.zrc"
        case 3:
#line 35 "lines.zrc"
            if (!((total == -3))) {
#line 35 "lines.zrc"
                /* The leading tab is byte 9, the length of lines.zrc. */
                System__assert_fail((String)"\tlines.zrc", 35);
#line 35 "lines.zrc"
            }
#line 33 "lines.zrc"
            break;
#line 33 "lines.zrc"
        default:
#line 37 "lines.zrc"
            (void)String__p(((String)"\006other\n"));
#line 33 "lines.zrc"
            break;
#line 33 "lines.zrc"
    }
#line 38 "lines.zrc"
    return 0;
#line 38 "lines.zrc"
}

#line 3 "lines.zrg"
String Color__string_convert(
#line 3 "lines.zrg"
  Color color)
#line 3 "lines.zrg"
{
#line 7 "lines.zrg"
    switch (color) {
#line 7 "lines.zrg"
        case Color___red:
#line 9 "lines.zrg"
            return ((String)"\003red");
#line 7 "lines.zrg"
            break;
#line 7 "lines.zrg"
        case Color___green:
#line 11 "lines.zrg"
            return ((String)"\005green");
#line 7 "lines.zrg"
            break;
#line 7 "lines.zrg"
    }
#line 12 "lines.zrg"
    /* A value matching no case yields a string whose length byte is 0. */
    return ((String)"\000");
#line 12 "lines.zrg"
}


/* {Color} stuff: */

Color Color__null = (Color)0;
/* Case labels need the three-underscore enumerators, because a C variable is not a constant
   expression. */
Color Color__red = Color___red;
Color Color__green = Color___green;
void Color__erase(
  Color color)
{
    /* do nothing */
}

void Color__Initialize(void)
{
    Color__erase(Color__null);
}


