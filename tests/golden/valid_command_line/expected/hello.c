#include "hello.h"/*cc2*/
/* # The first Zarn program: greets the world. */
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

Integer Zarn_C__main(
  Array arguments)
{
    (void)String__p(((String)"\016Hello, world!\n"));
    return 0;
}


