#include "ports.h"/*cc2*/
/* # Hardware registers: bits and bytes under C names. */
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

/* {Port} stuff: */

Port Port__null = (Port)0;

