#ifndef HANDLES_INCLUDED
#define HANDLES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef void * Handle;
typedef struct Resource__Struct *Resource;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Resource__Struct {
    Handle handle;
};
extern struct Resource__Struct Resource__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Resource Resource__null;/*D10*/
extern Resource Resource__new(void);/*D11*/
extern void Resource__erase(Resource);/*D12*/
extern Handle Handle__null;;/*D13*/
extern Resource Resource__null;;/*D13*/
extern Resource Resource__new(void);
#endif /* HANDLES_INCLUDED */
