#ifndef SHAPES_INCLUDED
#define SHAPES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
enum Color__Enum {
    Color___red,
};
typedef enum Color__Enum Color;
typedef struct Point__Struct *Point;
typedef struct Roster__Struct *Roster;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Point__Struct {
    Unsigned x;
    Double ratio;
    Point next;
    Color color;
    Array names;
    Logical (*on_move)(Point, Unsigned);
    Logical default___k;
    Unsigned width;
    String Caption;
};
extern struct Point__Struct Point__Initial;/*D1*/
struct Roster__Struct {
    Array names;
    Logical (*on_pick)(Unsigned);
};
extern struct Roster__Struct Roster__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Color Color__red;/*D3*/
extern Color Color__null;/*D6*/
extern String Color__string_convert(Color);/*D7*/
extern void Color__erase(Color);/*D8*/
extern Point Point__null;/*D10*/
extern Point Point__new(void);/*D11*/
extern void Point__erase(Point);/*D12*/
extern Roster Roster__null;/*D10*/
extern Roster Roster__new(void);/*D11*/
extern void Roster__erase(Roster);/*D12*/
extern Color Color__red;;/*D13*/
extern String Color__string_convert(Color);
extern Color Color__null;;/*D13*/
extern Unsigned Unsigned__null;/*D14*/
extern String String__null;/*D14*/
extern Point Point__null;;/*D13*/
extern Point Point__new(void);
extern Array Array__null;/*D14*/
extern Roster Roster__null;;/*D13*/
extern Roster Roster__new(void);
#endif /* SHAPES_INCLUDED */
