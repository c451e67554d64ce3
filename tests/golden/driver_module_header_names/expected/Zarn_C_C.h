#ifndef ZARN_C_C_INCLUDED
#define ZARN_C_C_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_INCLUDED
#include "Zarn_C.h"/*D2*/
#endif /* ZARN_C_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
#endif /* ZARN_C_C_INCLUDED */
