#ifndef FLAGS_INCLUDED
#define FLAGS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_INCLUDED
#include "Zarn_C.h"/*D2*/
#endif /* ZARN_C_INCLUDED */
#ifndef FLAG_VALUES_H_INCLUDED
#include "flag_values.h"/*D4*/
#endif /* FLAG_VALUES_H_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern Integer Zarn_C__main(Array);
extern Unsigned Unsigned__err_invalid;;/*D13*/
extern Unsigned Unsigned__err_xit_like;;/*D13*/
extern Integer Integer__all_ther;;/*D13*/
extern Unsigned Unsigned__file_o_creat;;/*D13*/
extern Integer Integer__all__creat;;/*D13*/
extern Unsigned Unsigned__file_o_rdonly;;/*D13*/
extern Integer Integer__all__rdonly;;/*D13*/

/* Declare extracted #define values: */
extern Unsigned Unsigned__err_invalid;
extern Unsigned Unsigned__err_xit_like;
extern Integer Integer__all_ther;
extern Unsigned Unsigned__file_o_creat;
extern Integer Integer__all__creat;
extern Unsigned Unsigned__file_o_rdonly;
extern Integer Integer__all__rdonly;
#endif /* FLAGS_INCLUDED */
