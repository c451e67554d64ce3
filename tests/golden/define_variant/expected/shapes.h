#ifndef SHAPES_INCLUDED
#define SHAPES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Circle__Struct *Circle;
typedef struct Shape__Struct *Shape;
typedef struct Shape_Choice__Struct *Shape_Choice;
/* h_emit2 */
enum Shape_Kind__Enum {
    Shape_Kind___circle,
    Shape_Kind___name,
    Shape_Kind___count,
};
typedef enum Shape_Kind__Enum Shape_Kind;
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Circle__Struct {
    Double radius;
};
extern struct Circle__Struct Circle__Initial;/*D1*/
struct Shape__Struct {
    Shape_Kind kind;
    union {
	Circle circle;/*u*/
	String name;/*u*/
	Unsigned count;/*u*/
    } kind__union;
};
extern struct Shape__Struct Shape__Initial;/*D1*/
struct Shape_Choice__Struct {
    Shape_Kind chosen;
};
extern struct Shape_Choice__Struct Shape_Choice__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Circle Circle__null;/*D10*/
extern Circle Circle__new(void);/*D11*/
extern void Circle__erase(Circle);/*D12*/
extern Shape_Kind Shape_Kind__circle;/*D9*/
extern Shape_Kind Shape_Kind__name;/*D9*/
extern Shape_Kind Shape_Kind__count;/*D9*/
extern Shape Shape__null;/*D10*/
extern Shape Shape__new(void);/*D11*/
extern void Shape__erase(Shape);/*D12*/
extern Shape_Choice Shape_Choice__null;/*D10*/
extern Shape_Choice Shape_Choice__new(void);/*D11*/
extern void Shape_Choice__erase(Shape_Choice);/*D12*/
extern Circle Circle__null;;/*D13*/
extern Circle Circle__new(void);
extern Shape_Kind Shape_Kind__circle;/*D3*/
extern Shape_Kind Shape_Kind__name;/*D3*/
extern Shape_Kind Shape_Kind__count;/*D3*/
extern Shape_Kind Shape_Kind__null;/*D6*/
extern String Shape_Kind__string_convert(Shape_Kind);/*D7*/
extern void Shape_Kind__erase(Shape_Kind);/*D8*/
extern Shape_Kind Shape_Kind__circle;;/*D13*/
extern Shape_Kind Shape_Kind__name;;/*D13*/
extern Shape_Kind Shape_Kind__count;;/*D13*/
extern String Shape_Kind__string_convert(Shape_Kind);
extern Shape Shape__null;;/*D13*/
extern Shape Shape__new(void);
extern Shape_Choice Shape_Choice__null;;/*D13*/
extern Shape_Choice Shape_Choice__new(void);
#endif /* SHAPES_INCLUDED */
