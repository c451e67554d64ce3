#ifndef TABLES_INCLUDED
#define TABLES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Table__Struct *Table;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Table__Struct {
    void *key;
    Array values;
    Unsigned size;
};

/* Declare the routine prototypes: */
extern Table Table__null;/*D10*/
extern Table Table__new(void);/*D11*/
extern void Table__erase(Table);/*D12*/
extern Table Table__null;;/*D13*/
extern Table Table__new(void);
#endif /* TABLES_INCLUDED */
