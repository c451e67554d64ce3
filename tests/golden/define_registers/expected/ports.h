#ifndef PORTS_INCLUDED
#define PORTS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef int Port;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern Port Port__null;;/*D13*/
#endif /* PORTS_INCLUDED */
