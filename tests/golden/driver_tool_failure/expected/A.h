#ifndef A_INCLUDED
#define A_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */

/* Define the structures: */

/* Declare the routine prototypes: */
#endif /* A_INCLUDED */
