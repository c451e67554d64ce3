#ifndef COUNTS_INCLUDED
#define COUNTS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Tally__Struct *Tally;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Other typedefs: */
typedef Unsigned Count;
typedef Unsigned Width;

/* Define the structures: */
struct Tally__Struct {
    Count count;
};
extern struct Tally__Struct Tally__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Tally Tally__null;/*D10*/
extern Tally Tally__new(void);/*D11*/
extern void Tally__erase(Tally);/*D12*/
extern Count Count__null;;/*D13*/
extern Tally Tally__null;;/*D13*/
extern Tally Tally__new(void);
extern Unsigned Unsigned__null;/*D14*/
extern Width Width__null;;/*D13*/
#endif /* COUNTS_INCLUDED */
