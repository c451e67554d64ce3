#ifndef LISTS_INCLUDED
#define LISTS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct List__Struct *List;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */
#ifndef STDLIB_H_INCLUDED
#include "stdlib.h"/*D4*/
#endif /* STDLIB_H_INCLUDED */

/* Define the structures: */
struct List__Struct {
    Unsigned size;
};
extern struct List__Struct List__Initial;/*D1*/

/* Declare the routine prototypes: */
extern List List__null;/*D10*/
extern List List__new(void);/*D11*/
extern void List__erase(List);/*D12*/
extern List List__null;;/*D13*/
extern List List__new(void);
#endif /* LISTS_INCLUDED */
