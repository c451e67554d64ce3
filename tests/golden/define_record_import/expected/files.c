#include "files.h"/*cc2*/
/* # A C structure imported as it is, under Zarn names. */
#include "Base.h"/*D1*/
#include "sys/stat.h"/*D3*/

/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

/* {Stat} stuff: */

Stat Stat__null;
Stat Stat__new(void)
{
    Stat stat;
    extern void *malloc(__SIZE_TYPE__);

    stat = (Stat)malloc(sizeof(*stat));
    return stat;
}

void Stat__Initialize(void)
{
}


