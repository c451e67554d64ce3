/*
 * Stores and reads record fields, variant members, a register and Array elements, then supplies
 * the support code for each record type. A null object is a real static struct, which the type's
 * Initialize passes to its erase, while new objects come from malloc and are filled before they
 * are returned. Scalars travel through pointer-sized words, and temporaries hold a call's result
 * where one expression needs it twice.
 */
#include "objects.h"/*cc2*/
#include "Zarn_C_C.h"/*D3*/
#include "ports.h"/*D3*/
/* # Fields, variant members, registers, typed names and elements. */
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Unsigned Point__size_get(
  Point point)
{
    return (point->x+point->default___k);
}

Shape Point__shape_of(
  Shape e)
{
    return e;
}

Unsigned Point__total;
Unsigned Point__fields(
  Point p,
  Shape e,
  Port port,
  Logical on,
  Pair q)
{
    Logical ready;
    Byte control;
    Point circle;
    Unsigned count;
    /* Holds a word fetched as a void pointer, so that its leading bytes can be reread as an
       Unsigned through its address. */
    Pointer_Pointer t__0;
    Shape t__1;
    Shape t__2;
    ((Point)Zarn_C_C__object_store(p, Point__null))->x = p->default___k;
    ((Point)Zarn_C_C__object_store(p, Point__null))->default___k = Point__total;
    /* Must follow the copy of the old total into default___k; moved earlier, that field would
       receive the limit instead. */
    Point__total = Point__limit;
    ((Point)Zarn_C_C__object_store(p, Point__null))->name = ((String)q->left);
    ((Shape)Zarn_C_C__object_store(e, Shape__null))->kind = Shape_Kind___count; e->kind__union.count = (t__0 = (Pointer_Pointer)(q->right), *(Unsigned *)(&t__0));
    ((Shape)Zarn_C_C__object_store(e, Shape__null))->kind = e->kind;
    /* PORTB_READY is a bit number, so the mask is 1<<3 = 8 and the other bits keep their values. */
    PORTB |= 1<<PORTB_READY;
    PORTB &= ~(1<<PORTB_READY);
    if (on) { PORTB |= (1<<PORTB_READY); } else { PORTB &= ~(1<<PORTB_READY); };
    PORTB = 3;
    /* The assignment of 3 left only bits 0 and 1 set, so 3 & 8 is 0 and ready becomes 0. */
    ready = ((PORTB & (1<<PORTB_READY)) != 0);
    control = PORTB;
    /* The union member is read only when kind selects it; otherwise the fail routine gets the file
       name, whose length byte \013 is 11, and the number 84. */
    circle = ((e->kind == Shape_Kind___circle) ? e->kind__union.circle : (Point)System__variant_object_fail((String)"\013objects.zrc", 84));
    count = ((e->kind == Shape_Kind___count) ? e->kind__union.count : (Unsigned)System__variant_scalar_fail((String)"\013objects.zrc", 85));
    ((Shape)Zarn_C_C__object_store((t__1 = Point__shape_of(e)), Shape__null))->kind = Shape_Kind___count; t__1->kind__union.count = count;
    /* t__2 keeps Point__shape_of to one call, though both the tag and the member are read from its
       result. */
    count = (((t__2 = Point__shape_of(e))->kind == Shape_Kind___count) ? t__2->kind__union.count : (Unsigned)System__variant_scalar_fail((String)"\013objects.zrc", 87));
    return (Point__size_get(p)+Point__zero);
}

void Point__elements(
  Array names,
  Array numbers,
  Unsigned i,
  String s)
{
    String first;
    Unsigned number;
    Unsigned (*size)(Point);
    Pointer_Pointer t__0;
    Array__store1(names, i, (void *)(s));
    Array__store1(numbers, i, ((CAST)(i)).xpointer);
    first = ((String)Array__fetch1(names, i));
    number = (t__0 = (Pointer_Pointer)(Array__fetch1(numbers, i)), *(Unsigned *)(&t__0));
    size = Point__size_get;
}



String Shape_Kind__string_convert(
  Shape_Kind shape_kind)
{
    switch (shape_kind) {
        case Shape_Kind___circle:
            return ((String)"\006circle");
            break;
        case Shape_Kind___count:
            return ((String)"\005count");
            break;
    }
    return ((String)"\000");
}




/* {Unsigned} stuff: */

/* {String} stuff: */

/* {Array} stuff: */

/* {Point} stuff: */

struct Point__Struct Point__Initial = {
    0,
    0,
    &String__Initial,
};

Point Point__null = &Point__Initial;
void Point__erase(
  Point point)
{
    point->x = 0;
    point->default___k = 0;
    point->name = String__null;
}

Point Point__new(void)
{
    Point point;
    extern void *malloc(__SIZE_TYPE__);

    point = (Point)malloc(sizeof(*point));
    point->x = Unsigned__null;
    point->default___k = Unsigned__null;
    point->name = String__null;
    return point;
}

void Point__Initialize(void)
{
    Point__erase(Point__null);
}

/* {Shape} stuff: */

Shape_Kind Shape_Kind__null = (Shape_Kind)0;
Shape_Kind Shape_Kind__circle = Shape_Kind___circle;
Shape_Kind Shape_Kind__count = Shape_Kind___count;
/* The empty initializer zeroes the struct: kind is Shape_Kind___circle, whose value is 0, and the
   circle pointer is NULL. */
struct Shape__Struct Shape__Initial = {
};

Shape Shape__null = &Shape__Initial;
/* Changes nothing, so an erased Shape keeps its kind and its member. */
void Shape__erase(
  Shape shape)
{
}

Shape Shape__new(void)
{
    Shape shape;
    extern void *malloc(__SIZE_TYPE__);

    shape = (Shape)malloc(sizeof(*shape));
    *shape = Shape__Initial;
    return shape;
}

void Shape__Initialize(void)
{
    Shape__erase(Shape__null);
}

/* {Port} stuff: */

Port Port__null = (Port)0;
/* {Pair} stuff: */

struct Pair__Struct Pair__Initial = {
    0,
    0,
};

Pair Pair__null = &Pair__Initial;
void Pair__erase(
  Pair pair)
{
    /* left (type Left) is parameterized */
    /* right (type Right) is parameterized */
}

/* Both words start as C null pointers, since the types behind them are parameters. */
Pair Pair__new(void)
{
    Pair pair;
    extern void *malloc(__SIZE_TYPE__);

    pair = (Pair)malloc(sizeof(*pair));
    pair->left = 0;
    pair->right = 0;
    return pair;
}

void Pair__Initialize(void)
{
    Pair__erase(Pair__null);
}


