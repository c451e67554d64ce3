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
    } else {
#line 21 "lines.zrc"
        /* do_nothing */
    }
#line 22 "lines.zrc"
    return 1;
#line 22 "lines.zrc"
}

#line 24 "lines.zrc"
Integer Zarn_C__main(
  Array arguments)
#line 24 "lines.zrc"
{
    Integer total;
    Unsigned index;
#line 28 "lines.zrc"
    total = 0;
#line 29 "lines.zrc"
    index = 0;
#line 30 "lines.zrc"
    while ((index < 3)) {
#line 31 "lines.zrc"
        total = ((Integer)((Unsigned)total+(Unsigned)Integer__sign(-1)));
#line 32 "lines.zrc"
        index = (index+1);
    }
#line 33 "lines.zrc"
    switch (index) {
        case 3:
#line 35 "lines.zrc"
            if (!((total == -3))) {
                System__assert_fail((String)"\tlines.zrc", 35);
            }
            break;
        default:
#line 37 "lines.zrc"
            (void)String__p(((String)"\006other\n"));
            break;
    }
#line 38 "lines.zrc"
    return 0;
#line 38 "lines.zrc"
}

#line 3 "lines.zrg"
String Color__string_convert(
  Color color)
#line 3 "lines.zrg"
{
#line 7 "lines.zrg"
    switch (color) {
        case Color___red:
#line 9 "lines.zrg"
            return ((String)"\003red");
            break;
        case Color___green:
#line 11 "lines.zrg"
            return ((String)"\005green");
            break;
    }
#line 12 "lines.zrg"
    return ((String)"\000");
#line 12 "lines.zrg"
}


/* {Color} stuff: */

Color Color__null = (Color)0;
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


