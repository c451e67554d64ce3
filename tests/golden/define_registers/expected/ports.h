#ifndef PORTS_INCLUDED
#define PORTS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef int Port;
typedef struct Device__Struct *Device;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Device__Struct {
    Port port;
};
extern struct Device__Struct Device__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Device Device__null;/*D10*/
extern Device Device__new(void);/*D11*/
extern void Device__erase(Device);/*D12*/
extern Port Port__null;;/*D13*/
extern Device Device__null;;/*D13*/
extern Device Device__new(void);
#endif /* PORTS_INCLUDED */
