#include "main.h"/*cc2*/
/* # One declaration of each kind */
/* # (a note may hold the end of a C comment, * /, as any text) */
#include "part.h"/*D1*/
#include "face.h"/*D1*/
#include "extra.h"/*D1*/
#include "Zarn_C_C.h"/*D3*/
#include "sys/stat.h"/*D3*/
Unsigned Main__counter;
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Integer main(void)
{
    return 0;
}


