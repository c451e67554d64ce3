#include "modes.h"/*cc2*/
/* # An enumeration whose values are C #define names with a prefix. */
#include "Base.h"/*D1*/
#include "mode_flags.h"/*D3*/
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Unsigned Mode__value(
  Mode mode)
{
}

String Mode__string(
  Mode mode)
{
}

Unsigned Mode__unsigned(
  Mode mode)
{
}

Mode Mode__next(
  Mode mode)
{
}


/* {Mode} stuff: */

Mode Mode__null = (Mode)0;
Mode Mode__mode_execute = Mode___mode_execute;
Unsigned Unsigned__mode_execute = 1;
Mode Mode__mode_read = Mode___mode_read;
Unsigned Unsigned__mode_read = 4;
Mode Mode__mode_write = Mode___mode_write;
Unsigned Unsigned__mode_write = 2;
void Mode__erase(
  Mode mode)
{
    /* do nothing */
}

void Mode__Initialize(void)
{
    Mode__erase(Mode__null);
}


