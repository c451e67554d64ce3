#include "main.h"/*cc2*/
/* # A variable named like the C function of an external routine is renamed */
/* # only where the module's C sees that function: main names Math, whose */
/* # hypot@Double is hypot in C, and Shapes does not, so its local hypot keeps */
/* # its name. */
#include "Zarn_C.h"/*D1*/
#include "Math.h"/*D1*/
#include "Shapes.h"/*D1*/
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Integer Zarn_C__main(
  Array arguments)
{
    Double hypot___k;
    hypot___k = hypot(3.0, 4.0);
    return Zarn_C_C__Integer_of_Double((hypot___k+Shapes__diagonal(1.0)));
}


