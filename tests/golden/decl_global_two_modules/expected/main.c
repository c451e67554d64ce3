#include "main.h"/*cc2*/
/* # The same global declared by two modules is one object, defined once: the */
/* # program links. */
#include "Zarn_C.h"/*D1*/
#include "counter.h"/*D1*/
Unsigned Shared__count;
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
    Shared__count = 4;
    (void)Shared__bump();
    return 0;
}


