#include "windows.h"/*cc2*/
/* # Types whose objects and routines come from elsewhere. */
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

/* {Window} stuff: */

/* {Title} stuff: */


