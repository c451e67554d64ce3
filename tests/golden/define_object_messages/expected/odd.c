#include "odd.h"/*cc2*/
/* # A field of a type that is not defined, and a definition of no known kind. */
#include "Base.h"/*D1*/


/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

/* {Pair} stuff: */

struct Pair__Struct Pair__Initial = {
,
    0,
};

Pair Pair__null = &Pair__Initial;
void Pair__erase(
  Pair pair)
{
    pair->left = Missing__null;
    pair->count = 0;
}

Pair Pair__new(void)
{
    Pair pair;
    extern void *malloc(__SIZE_TYPE__);

    pair = (Pair)malloc(sizeof(*pair));
    pair->left = Missing__null;
    pair->count = Unsigned__null;
    return pair;
}

void Pair__Initialize(void)
{
    Pair__erase(Pair__null);
}

/* {Odd} stuff: */

Odd Odd__new(void)
{
    Odd odd;
    extern void *malloc(__SIZE_TYPE__);

    odd = (Odd)malloc(sizeof(*odd));
    return odd;
}

void Odd__Initialize(void)
{
    Odd__erase(Odd__null);
}


