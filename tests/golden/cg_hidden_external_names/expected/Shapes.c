#include "Shapes.h"/*cc2*/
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

Double Shapes__diagonal(
  Double side)
{
    Double hypot;
    hypot = (side+side);
    return hypot;
}


