#include "flags.h"/*cc2*/
/* # Numeric #define values of a C header as globals of the module: in name */
/* # order, one for every prefix a name matches, and with no word boundary */
/* # (E takes EXIT_LIKE as well as EINVALID). */
#include "Zarn_C.h"/*D1*/
#include "flag_values.h"/*D3*/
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
    return ((Integer)((Unsigned)((Integer)(Unsigned__file_o_creat))+(Unsigned)Integer__all_ther));
}


/* #define values: */
Unsigned Unsigned__err_invalid = EINVALID;	/* =22 */
Unsigned Unsigned__err_xit_like = EXIT_LIKE;	/* =1 */
Integer Integer__all_ther = OTHER;	/* =0x7 */
Unsigned Unsigned__file_o_creat = O_CREAT;	/* =0100 */
Integer Integer__all__creat = O_CREAT;	/* =0100 */
Unsigned Unsigned__file_o_rdonly = O_RDONLY;	/* =0 */
Integer Integer__all__rdonly = O_RDONLY;	/* =0 */


