/*
 * Maps an enumeration to flag values, names, ordinals and successors. Each routine sets its result
 * before the switch, so a value matching no case still gets a defined answer. Flag values and
 * ordinals differ and must not be interchanged: mode_read has flag 4 but ordinal 1.
 */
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

/* These literals repeat the numbers in mode_flags.h and in the Unsigned__mode_ variables, so a
   change to one must be made in all three. */
Unsigned Mode__value(
  Mode mode)
{
    Unsigned value;
    value = 0;
    switch (mode) {
        case Mode___mode_execute:
            value = 1;
            break;
        case Mode___mode_read:
            value = 4;
            break;
        case Mode___mode_write:
            value = 2;
            break;
    }
    return value;
}

String Mode__string(
  Mode mode)
{
    String result;
    result = ((String)"\000");
    switch (mode) {
        case Mode___mode_execute:
            /* Length bytes are octal: \014 is 12, the number of characters in mode_execute. */
            result = ((String)"\014mode_execute");
            break;
        case Mode___mode_read:
            result = ((String)"\011mode_read");
            break;
        case Mode___mode_write:
            result = ((String)"\012mode_write");
            break;
    }
    return result;
}

/* The ordinals follow the declaration order of the enumeration, so reordering it means updating
   this switch. */
Unsigned Mode__unsigned(
  Mode mode)
{
    Unsigned result;
    result = 0;
    switch (mode) {
        case Mode___mode_execute:
            result = 0;
            break;
        case Mode___mode_read:
            result = 1;
            break;
        case Mode___mode_write:
            result = 2;
            break;
    }
    return result;
}

/* Steps through execute, read and write, then wraps to execute; a value matching no case comes
   back unchanged. */
Mode Mode__next(
  Mode mode)
{
    Mode result;
    result = mode;
    switch (mode) {
        case Mode___mode_execute:
            result = Mode__mode_read;
            break;
        case Mode___mode_read:
            result = Mode__mode_write;
            break;
        case Mode___mode_write:
            result = Mode__mode_execute;
            break;
    }
    return result;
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


