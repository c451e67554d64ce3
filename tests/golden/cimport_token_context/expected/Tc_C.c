/*
 * Wraps a C struct behind a pointer handle; Point__Initialize must run before Point__null or
 * Unsigned__tc_b is used.
 */
#include "Tc_C.h"/*ZRCC3*/

Point Point__null;

Point Point__new(void)
{
    Point point;
    extern void *malloc(__SIZE_TYPE__);

    point = (Point)malloc(sizeof(*point));
    return point;
}

Unsigned Unsigned__tc_b;
void Point__Initialize(void)
{
    Point__null = Point__new();
    Unsigned__tc_b = B;
}

Integer Point__x_get(Point point)
{
    return point->x;
}

extern void Point__x_set(Point point, Integer x)
{
    point->x = x;
}

