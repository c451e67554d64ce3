#include "overlap.h"/*cc2*/
/* # Two prefixes that both take OPEN_WRITE under the name open_write: the */
/* # value is taken once, so its C global is defined once. */
#include "Zarn_C.h"/*D1*/
#include "open_flags.h"/*D3*/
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
    String t__0;
    String t__1;
    String t__2;
    String t__3;
    (void)String__p((t__2 = String__form(((String)"\010%d% %d%\n")), t__3 = Unsigned__f(Unsigned__open_read), String__divide(String__remainder((t__2), t__3), Unsigned__f(Unsigned__open_write))));
    return 0;
}


/* #define values: */
Unsigned Unsigned__open_read = OPEN_READ;	/* =1 */
Unsigned Unsigned__open_write = OPEN_WRITE;	/* =2 */


