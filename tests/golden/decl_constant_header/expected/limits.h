#ifndef LIMITS_INCLUDED
#define LIMITS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
#define Limits__maximum ((Unsigned)10)
#define Array__big ((Unsigned)5)
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_C_H_INCLUDED
#include "Zarn_C_C.h"/*D4*/
#endif /* ZARN_C_C_H_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
#endif /* LIMITS_INCLUDED */
