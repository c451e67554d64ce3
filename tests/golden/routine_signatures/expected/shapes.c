#include "shapes.h"/*cc2*/
#include "Zarn_C_C.h"/*D3*/
#include "vectors.h"/*D3*/
/* # Every form of routine signature */
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

void Shapes__start(void)
{
    /* do_nothing */;
}

Unsigned Shapes__area(
  Unsigned width,
  Unsigned height)
{
    Unsigned result;
    Double scale;
    /* do_nothing */;
    return width;
}

Logical Shapes__open(
  unsigned mode,
  Integer int___k)
{
    /* fail() */;
}

void * Array__first(
  Array array,
  void *item)
{
    void *found;
    /* fail() */;
}

void Shapes__sort(
  Integer (*compare)(String, String),
  void (*done)(void))
{
}

ISR(TIMER0_OVF_vect)
{
    /* do_nothing */;
}

Integer Zarn_C__main(
  Array arguments)
{
    return 0;
}


