#ifndef OBJECTS_INCLUDED
#define OBJECTS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Point__Struct *Point;
typedef struct Shape__Struct *Shape;
typedef int Port;
typedef struct Pair__Struct *Pair;
#define Point__zero ((Unsigned)0)
/* h_emit2 */
enum Shape_Kind__Enum {
    Shape_Kind___circle,
    Shape_Kind___count,
};
typedef enum Shape_Kind__Enum Shape_Kind;
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_C_H_INCLUDED
#include "Zarn_C_C.h"/*D4*/
#endif /* ZARN_C_C_H_INCLUDED */
#ifndef PORTS_H_INCLUDED
#include "ports.h"/*D4*/
#endif /* PORTS_H_INCLUDED */

/* Define the structures: */
struct Point__Struct {
    Unsigned x;
    Unsigned default___k;
    String name;
};
extern struct Point__Struct Point__Initial;/*D1*/
struct Shape__Struct {
    Shape_Kind kind;
    union {
	Point circle;/*u*/
	Unsigned count;/*u*/
    } kind__union;
};
extern struct Shape__Struct Shape__Initial;/*D1*/
struct Pair__Struct {
    void *left;
    void *right;
};

/* Declare the routine prototypes: */
extern Point Point__null;/*D10*/
extern Point Point__new(void);/*D11*/
extern void Point__erase(Point);/*D12*/
extern Shape_Kind Shape_Kind__circle;/*D9*/
extern Shape_Kind Shape_Kind__count;/*D9*/
extern Shape Shape__null;/*D10*/
extern Shape Shape__new(void);/*D11*/
extern void Shape__erase(Shape);/*D12*/
extern Pair Pair__null;/*D10*/
extern Pair Pair__new(void);/*D11*/
extern void Pair__erase(Pair);/*D12*/
extern void * Array__fetch1(Array, Unsigned);
extern void Array__store1(Array, Unsigned, void *);
extern Unsigned Point__size_get(Point);
extern Shape Point__shape_of(Shape);
extern Unsigned Point__total;
extern Unsigned Point__limit;;/*D13*/
extern Unsigned Point__fields(Point, Shape, Port, Logical, Pair);
extern void Point__elements(Array, Array, Unsigned, String);
extern Point Point__null;;/*D13*/
extern Point Point__new(void);
extern Shape_Kind Shape_Kind__circle;/*D3*/
extern Shape_Kind Shape_Kind__count;/*D3*/
extern Shape_Kind Shape_Kind__null;/*D6*/
extern String Shape_Kind__string_convert(Shape_Kind);/*D7*/
extern void Shape_Kind__erase(Shape_Kind);/*D8*/
extern Shape_Kind Shape_Kind__circle;;/*D13*/
extern Shape_Kind Shape_Kind__count;;/*D13*/
extern String Shape_Kind__string_convert(Shape_Kind);
extern Shape Shape__null;;/*D13*/
extern Shape Shape__new(void);
extern Port Port__null;;/*D13*/
extern Pair Pair__null;;/*D13*/
extern Pair Pair__new(void);
#endif /* OBJECTS_INCLUDED */
