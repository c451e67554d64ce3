#ifndef WINDOWS_INCLUDED
#define WINDOWS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Window__Struct *Window;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Window__Struct {
    Unsigned width;
};
extern struct Window__Struct Window__Initial;/*D1*/

/* Declare the routine prototypes: */
extern String String__null;/*D14*/
#endif /* WINDOWS_INCLUDED */
