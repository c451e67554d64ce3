/*
 * Defines pointer handles for five C structs; struct tags and typedef names occupy separate
 * namespaces.
 */
#ifndef GEO_C_H_INCLUDED
#define GEO_C_H_INCLUDED 1
#include "Geo.x.h"/*ZRCC1*/
#include "ZarnC_C.h"/*ZRCC2*/
typedef struct point *Point;
typedef struct shape *Shape;
typedef struct frame *Frame;
typedef struct Geo_Box *Geo_Box;
typedef struct geo_holder *Geo_holder;

#endif /* GEO_C_H_INCLUDED */
