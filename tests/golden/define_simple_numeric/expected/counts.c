#include "counts.h"/*cc2*/
/* # A numeric alias: a C typedef of its own and a null value of 0. */
#include "Base.h"/*D1*/
/* # A numeric type over an alias is stored as the type the alias stands for. */




/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

/* {Count} stuff: */

Count Count__null = (Count)0;
/* {Tally} stuff: */

struct Tally__Struct Tally__Initial = {
    0,
};

Tally Tally__null = &Tally__Initial;
void Tally__erase(
  Tally tally)
{
    tally->count = 0;
}

Tally Tally__new(void)
{
    Tally tally;
    extern void *malloc(__SIZE_TYPE__);

    tally = (Tally)malloc(sizeof(*tally));
    tally->count = Count__null;
    return tally;
}

void Tally__Initialize(void)
{
    Tally__erase(Tally__null);
}

/* {Size} stuff: */

/* {Width} stuff: */

Width Width__null = (Width)0;

