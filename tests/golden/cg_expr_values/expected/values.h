#ifndef VALUES_INCLUDED
#define VALUES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
enum Colour__Enum {
    Colour___red,
    Colour___green,
};
typedef enum Colour__Enum Colour;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_C_H_INCLUDED
#include "Zarn_C_C.h"/*D4*/
#endif /* ZARN_C_C_H_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern Colour Colour__red;/*D3*/
extern Colour Colour__green;/*D3*/
extern Colour Colour__null;/*D6*/
extern String Colour__string_convert(Colour);/*D7*/
extern void Colour__erase(Colour);/*D8*/
extern Logical Values__literals(Unsigned, Integer, Double);
extern Logical Values__compare(Unsigned, Unsigned, String, String, Colour, Colour);
extern Colour Colour__red;;/*D13*/
extern Colour Colour__green;;/*D13*/
extern String Colour__string_convert(Colour);
extern Colour Colour__null;;/*D13*/
#endif /* VALUES_INCLUDED */
