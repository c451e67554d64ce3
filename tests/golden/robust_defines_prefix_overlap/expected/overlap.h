#ifndef OVERLAP_INCLUDED
#define OVERLAP_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_INCLUDED
#include "Zarn_C.h"/*D2*/
#endif /* ZARN_C_INCLUDED */
#ifndef OPEN_FLAGS_H_INCLUDED
#include "open_flags.h"/*D4*/
#endif /* OPEN_FLAGS_H_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern Integer Zarn_C__main(Array);
extern Unsigned Unsigned__open_read;;/*D13*/
extern Unsigned Unsigned__open_write;;/*D13*/

/* Declare extracted #define values: */
extern Unsigned Unsigned__open_read;
extern Unsigned Unsigned__open_write;
#endif /* OVERLAP_INCLUDED */
