/*
 * Defines three tiny routines that share no state.
 */
#include "checks.h"/*cc2*/
#include "Zarn_C_C.h"/*D3*/
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Unsigned Checks__loop(
  Unsigned limit)
{
    /* A limit above zero is returned on the first pass, so 5 gives 5. */
    while ((limit > 0)) {
        return limit;
    }
}

Unsigned Checks__noted(void)
{
    return 1;
}

void Checks__twice(
  Unsigned x)
{
    Integer y;
}


