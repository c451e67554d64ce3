/*
 * Converts the tag of a variant to text and gives the variant and two plain records their null
 * objects and allocators. Each record's null pointer addresses a static structure, not address 0,
 * so its fields can be read. An Initialize routine hands that shared object to the type's erase
 * routine, while the new routines return separate heap objects.
 */
#include "shapes.h"/*cc2*/
/* # A variant: a tag of a generated enumeration and a union of alternatives. */
#include "Base.h"/*D1*/
/* # A field of the tag's type starts as the tag's null value. */


/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

/* The first byte of each literal is its length in octal: "\006circle" is 6, then six letters. */
String Shape_Kind__string_convert(
  Shape_Kind shape_kind)
{
    switch (shape_kind) {
        case Shape_Kind___circle:
            return ((String)"\006circle");
            break;
        case Shape_Kind___name:
            return ((String)"\004name");
            break;
        case Shape_Kind___count:
            return ((String)"\005count");
            break;
    }
    /* Reached only when the tag matches none of the three enumerators. */
    return ((String)"\000");
}



/* {Circle} stuff: */

struct Circle__Struct Circle__Initial = {
    0,
};

Circle Circle__null = &Circle__Initial;
void Circle__erase(
  Circle circle)
{
    circle->radius = 0.0;
}

Circle Circle__new(void)
{
    Circle circle;
    extern void *malloc(__SIZE_TYPE__);

    circle = (Circle)malloc(sizeof(*circle));
    circle->radius = Double__null;
    return circle;
}

void Circle__Initialize(void)
{
    Circle__erase(Circle__null);
}

/* {Shape} stuff: */

Shape_Kind Shape_Kind__null = (Shape_Kind)0;
Shape_Kind Shape_Kind__circle = Shape_Kind___circle;
Shape_Kind Shape_Kind__name = Shape_Kind___name;
Shape_Kind Shape_Kind__count = Shape_Kind___count;
struct Shape__Struct Shape__Initial = {
};

Shape Shape__null = &Shape__Initial;
void Shape__erase(
  Shape shape)
{
}

/* Copies the whole null object, so a change made to Shape__Initial shows up in shapes allocated
   later. */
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

/* {Shape_Choice} stuff: */

struct Shape_Choice__Struct Shape_Choice__Initial = {
    (Shape_Kind)0,
};

Shape_Choice Shape_Choice__null = &Shape_Choice__Initial;
void Shape_Choice__erase(
  Shape_Choice shape_choice)
{
    /* The null tag is 0, which equals Shape_Kind___circle, so an erased choice cannot be told from
       a chosen circle. */
    shape_choice->chosen = Shape_Kind__null;
}

Shape_Choice Shape_Choice__new(void)
{
    Shape_Choice shape_choice;
    extern void *malloc(__SIZE_TYPE__);

    shape_choice = (Shape_Choice)malloc(sizeof(*shape_choice));
    shape_choice->chosen = Shape_Kind__null;
    return shape_choice;
}

void Shape_Choice__Initialize(void)
{
    Shape_Choice__erase(Shape_Choice__null);
}


