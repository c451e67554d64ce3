#ifndef HELLO_INCLUDED
#define HELLO_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef A_INCLUDED
#include "A.h"/*D2*/
#endif /* A_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
#endif /* HELLO_INCLUDED */
