#ifndef MAIN_INCLUDED
#define MAIN_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_INCLUDED
#include "Zarn_C.h"/*D2*/
#endif /* ZARN_C_INCLUDED */
#ifndef STDIO_INCLUDED
#include "stdio.h"/*D2*/
#endif /* STDIO_INCLUDED */
#ifndef SETJMP_INCLUDED
#include "setjmp.h"/*D2*/
#endif /* SETJMP_INCLUDED */
#ifndef ZARN_C_C_INCLUDED
#include "Zarn_C_C.h"/*D2*/
#endif /* ZARN_C_C_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern Integer Zarn_C__main(Array);
#endif /* MAIN_INCLUDED */
