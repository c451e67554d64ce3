#ifndef NAMES_INCLUDED
#define NAMES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Person__Struct *Person;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Person__Struct {
    String name;
};
extern struct Person__Struct Person__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Person Person__null;/*D10*/
extern Person Person__new(void);/*D11*/
extern void Person__erase(Person);/*D12*/
extern String String__null;/*D14*/
extern Person Person__null;;/*D13*/
extern Person Person__new(void);
#endif /* NAMES_INCLUDED */
