#ifndef BASE_INCLUDED
#define BASE_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_C_H_INCLUDED
#include "Zarn_C_C.h"/*D4*/
#endif /* ZARN_C_C_H_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern Count Main__size;;/*D13*/
extern In_Stream Main__input;;/*D13*/
extern Integer Main__count(return, stdin, factor (*)(String));
extern Integer Zarn_C__main(Array);
#endif /* BASE_INCLUDED */
