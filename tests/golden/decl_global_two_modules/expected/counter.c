#include "counter.h"/*cc2*/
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

void Shared__bump(void)
{
    Shared__count = (Shared__count+1);
}


