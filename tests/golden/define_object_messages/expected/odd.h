#ifndef ODD_INCLUDED
#define ODD_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Pair__Struct *Pair;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Pair__Struct {
    Missing left;
    Unsigned count;
};
extern struct Pair__Struct Pair__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Pair Pair__null;/*D10*/
extern Pair Pair__new(void);/*D11*/
extern void Pair__erase(Pair);/*D12*/
extern Odd Odd__null;/*D10*/
extern Odd Odd__new(void);/*D11*/
extern void Odd__erase(Odd);/*D12*/
extern Pair Pair__null;;/*D13*/
extern Pair Pair__new(void);
extern Odd Odd__null;;/*D13*/
extern Odd Odd__new(void);
#endif /* ODD_INCLUDED */
