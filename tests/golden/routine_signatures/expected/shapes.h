#ifndef SHAPES_INCLUDED
#define SHAPES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_C_H_INCLUDED
#include "Zarn_C_C.h"/*D4*/
#endif /* ZARN_C_C_H_INCLUDED */
#ifndef VECTORS_H_INCLUDED
#include "vectors.h"/*D4*/
#endif /* VECTORS_H_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern void Shapes__start(void);
extern Unsigned Shapes__area(Unsigned, Unsigned);
extern Logical Shapes__open(unsigned mode, Integer);
extern void * Array__first(Array, void *);
extern void Shapes__sort(Integer (*)(String, String), void (*)(void));
extern void Shapes__timer(void);
extern Unsigned shapes_area(Unsigned, Unsigned);
extern Byte Shapes__byte(Integer);
extern Integer Shapes__item(Unsigned);
extern Integer Zarn_C__main(Array);
#endif /* SHAPES_INCLUDED */
