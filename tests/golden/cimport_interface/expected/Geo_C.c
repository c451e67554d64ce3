/*
 * Wraps C structs, constants and functions for callers that hold every struct through a pointer
 * handle. Each struct type gets an allocator, an initialiser and field accessors, and adapters at
 * the end call the geo_ functions. Struct results are copied into new heap objects, since a handle
 * must point at something. Run a type's Initialize routine before using its __null object, which
 * is a null pointer until then. The five Initialize routines store the same three constants, so
 * their relative order does not matter.
 */
#include "Geo_C.h"/*ZRCC3*/

Point Point__null;

/* The new object's fields are indeterminate because malloc does not clear memory; set each one
   before reading it. */
Point Point__new(void)
{
    Point point;
    /* Declaring malloc here avoids needing stdlib.h; __SIZE_TYPE__ is the compiler's own name for
       the type behind size_t. */
    extern void *malloc(__SIZE_TYPE__);

    point = (Point)malloc(sizeof(*point));
    return point;
}

Unsigned Unsigned__geo_geo_creat;
Unsigned Unsigned__geo_geo_mask;
Unsigned Unsigned__geo_geo_rdonly;
void Point__Initialize(void)
{
    Point__null = Point__new();
    Unsigned__geo_geo_creat = GEO_CREAT;
    Unsigned__geo_geo_mask = GEO_MASK;
    Unsigned__geo_geo_rdonly = GEO_RDONLY;
}

Integer Point__x_get(Point point)
{
    return point->x;
}

extern void Point__x_set(Point point, Integer x)
{
    point->x = x;
}

Integer Point__y_get(Point point)
{
    return point->y;
}

extern void Point__y_set(Point point, Integer y)
{
    point->y = y;
}

Shape Shape__null;

Shape Shape__new(void)
{
    Shape shape;
    extern void *malloc(__SIZE_TYPE__);

    shape = (Shape)malloc(sizeof(*shape));
    return shape;
}

/* Repeated definitions without initialisers are tentative in C, so these merge with the earlier
   ones into single variables. */
Unsigned Unsigned__geo_geo_creat;
Unsigned Unsigned__geo_geo_mask;
Unsigned Unsigned__geo_geo_rdonly;
void Shape__Initialize(void)
{
    Shape__null = Shape__new();
    Unsigned__geo_geo_creat = GEO_CREAT;
    Unsigned__geo_geo_mask = GEO_MASK;
    Unsigned__geo_geo_rdonly = GEO_RDONLY;
}

Unsigned Shape__count_get(Shape shape)
{
    return shape->count;
}

extern void Shape__count_set(Shape shape, Unsigned count)
{
    shape->count = count;
}

/* Returns the stored pointer, so a change made through it reaches the point that the shape refers
   to. */
Point Shape__corner_get(Shape shape)
{
    return shape->corner;
}

/* Only the pointer is stored, so the point must outlive its use through the shape. */
extern void Shape__corner_set(Shape shape, Point corner)
{
    shape->corner = corner;
}

Character Shape__flags_get(Shape shape)
{
    return shape->flags;
}

extern void Shape__flags_set(Shape shape, Character flags)
{
    shape->flags = flags;
}

Frame Frame__null;

Frame Frame__new(void)
{
    Frame frame;
    extern void *malloc(__SIZE_TYPE__);

    frame = (Frame)malloc(sizeof(*frame));
    return frame;
}

Unsigned Unsigned__geo_geo_creat;
Unsigned Unsigned__geo_geo_mask;
Unsigned Unsigned__geo_geo_rdonly;
void Frame__Initialize(void)
{
    Frame__null = Frame__new();
    Unsigned__geo_geo_creat = GEO_CREAT;
    Unsigned__geo_geo_mask = GEO_MASK;
    Unsigned__geo_geo_rdonly = GEO_RDONLY;
}

/* The origin is embedded in the frame, so the result points inside it: do not free it separately
   or use it after the frame is gone. */
Point Frame__origin_get(Frame frame)
{
    return &frame->origin;
}

/* Copies the whole struct, so later changes to the argument do not reach the frame. */
extern void Frame__origin_set(Frame frame, Point origin)
{
    frame->origin = *origin;
}

Point Frame__anchor_get(Frame frame)
{
    return (Point)frame->anchor;
}

/* Unlike origin, anchor is kept by reference and the caller's point must stay alive. */
extern void Frame__anchor_set(Frame frame, Point anchor)
{
    frame->anchor = anchor;
}

Geo_Box Geo_Box__null;

Geo_Box Geo_Box__new(void)
{
    Geo_Box geo_box;
    extern void *malloc(__SIZE_TYPE__);

    geo_box = (Geo_Box)malloc(sizeof(*geo_box));
    return geo_box;
}

Unsigned Unsigned__geo_geo_creat;
Unsigned Unsigned__geo_geo_mask;
Unsigned Unsigned__geo_geo_rdonly;
void Geo_Box__Initialize(void)
{
    Geo_Box__null = Geo_Box__new();
    Unsigned__geo_geo_creat = GEO_CREAT;
    Unsigned__geo_geo_mask = GEO_MASK;
    Unsigned__geo_geo_rdonly = GEO_RDONLY;
}

Integer Geo_Box__width_get(Geo_Box geo_box)
{
    return geo_box->width;
}

extern void Geo_Box__width_set(Geo_Box geo_box, Integer width)
{
    geo_box->width = width;
}

Integer Geo_Box__height_get(Geo_Box geo_box)
{
    return geo_box->height;
}

Integer Geo_Box__geo_box_get(Geo_Box geo_box)
{
    return geo_box->geo_box;
}

/* The trailing underscore keeps the new value distinct from the handle, which has the field's own
   name. */
extern void Geo_Box__geo_box_set(Geo_Box geo_box, Integer geo_box_)
{
    geo_box->geo_box = geo_box_;
}

Geo_holder Geo_holder__null;

Geo_holder Geo_holder__new(void)
{
    Geo_holder geo_holder;
    extern void *malloc(__SIZE_TYPE__);

    geo_holder = (Geo_holder)malloc(sizeof(*geo_holder));
    return geo_holder;
}

Unsigned Unsigned__geo_geo_creat;
Unsigned Unsigned__geo_geo_mask;
Unsigned Unsigned__geo_geo_rdonly;
void Geo_holder__Initialize(void)
{
    Geo_holder__null = Geo_holder__new();
    Unsigned__geo_geo_creat = GEO_CREAT;
    Unsigned__geo_geo_mask = GEO_MASK;
    Unsigned__geo_geo_rdonly = GEO_RDONLY;
}

Geo_Box Geo_holder__box_get(Geo_holder geo_holder)
{
    return &geo_holder->box;
}

/* Copies bytes instead of assigning, which C rejects for structs with const members; box must
   point to a complete, non-overlapping Geo_Box. */
extern void Geo_holder__box_set(Geo_holder geo_holder, Geo_Box box)
{
    __builtin_memcpy(&geo_holder->box, box, sizeof geo_holder->box);
}

Unsigned Geo__geo_scale(Integer __factor, Unsigned __times)
{
    return (Unsigned)geo_scale(__factor, __times);
}

/* Both handles are dereferenced to pass the structs by value, so neither may be null; the caller
   owns the new result. */
Point Geo__geo_mid(Point a, Point b)
{
    Point point = Point__new();

    *point = geo_mid(*a, *b);
    return point;
}

/* The result goes into a separate object, leaving the argument's struct as it was. */
Point Geo__geo_flip(Point point)
{
    Point point_ = Point__new();

    *point_ = geo_flip(*point);
    return point_;
}

Geo_Box Geo__geo_box_make(Integer value)
{
    Geo_Box geo_box = Geo_Box__new();
    /* A returned struct has no address to give memcpy, so it is held in a local first. */
    struct Geo_Box value_ = geo_box_make(value);

    __builtin_memcpy(geo_box, &value_, sizeof value_);
    return geo_box;
}

Character Geo__geo_initial(Shape s)
{
    return (Character)geo_initial(s);
}

