#ifndef HOOKS_INCLUDED
#define HOOKS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Hook__Struct *Hook;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Hook__Struct {
    Unsigned count;
};
extern struct Hook__Struct Hook__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Hook Hook__null;/*D10*/
extern Hook Hook__new(void);/*D11*/
extern void Hook__erase(Hook);/*D12*/
extern Hook Hook__null;;/*D13*/
extern Hook Hook__new(void);
#endif /* HOOKS_INCLUDED */
