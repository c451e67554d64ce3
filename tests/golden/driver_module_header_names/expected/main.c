#include "main.h"/*cc2*/
/* # Modules named like C headers that every module's C includes: their own */
/* # headers, found first through -I., would stand in for the C library's; */
/* # and a module named like the runtime's C half, which Zarn_C includes. */
#include "Zarn_C.h"/*D1*/
#include "stdio.h"/*D1*/
#include "setjmp.h"/*D1*/
#include "Zarn_C_C.h"/*D1*/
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
    return 0;
}


