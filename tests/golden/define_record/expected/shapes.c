#include "shapes.h"/*cc2*/
/* # A record with a field of every kind of type. */
#include "Base.h"/*D1*/
/* # A field of an alias is set up as a field of the type the alias stands for. */
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

String Color__string_convert(
  Color color)
{
    switch (color) {
        case Color___red:
            return ((String)"\003red");
            break;
    }
    return ((String)"\000");
}







/* {Color} stuff: */

Color Color__null = (Color)0;
Color Color__red = Color___red;
void Color__erase(
  Color color)
{
    /* do nothing */
}

void Color__Initialize(void)
{
    Color__erase(Color__null);
}

/* {Size} stuff: */

/* {Label} stuff: */

/* {Point} stuff: */

struct Point__Struct Point__Initial = {
    0,
    0,
    &Point__Initial,
    (Color)0,
    (Array)0,
    0,
    0,
    0,
    &String__Initial,
};

Point Point__null = &Point__Initial;
void Point__erase(
  Point point)
{
    point->x = 0;
    point->ratio = 0.0;
    point->next = Point__null;
    point->color = Color__null;
    if (point->names == 0) {
	point->names = Array__new();
    } else {
	Array__erase(point->names);
    }
	point->on_move = 0;
    point->default___k = 0;
    point->width = 0;
    point->Caption = String__null;
}

Point Point__new(void)
{
    Point point;
    extern void *malloc(__SIZE_TYPE__);

    point = (Point)malloc(sizeof(*point));
    point->x = Unsigned__null;
    point->ratio = Double__null;
    point->next = Point__null;
    point->color = Color__null;
    point->names = Array__new();
    point->on_move = 0;
    point->default___k = Logical__null;
    point->width = Unsigned__null;
    point->Caption = String__null;
    return point;
}

void Point__Initialize(void)
{
    Point__erase(Point__null);
}

/* {Names} stuff: */

/* {Handler} stuff: */

/* {Roster} stuff: */

struct Roster__Struct Roster__Initial = {
    (Array)0,
    0,
};

Roster Roster__null = &Roster__Initial;
void Roster__erase(
  Roster roster)
{
    if (roster->names == 0) {
	roster->names = Array__new();
    } else {
	Array__erase(roster->names);
    }
	roster->on_pick = 0;
}

Roster Roster__new(void)
{
    Roster roster;
    extern void *malloc(__SIZE_TYPE__);

    roster = (Roster)malloc(sizeof(*roster));
    roster->names = Array__new();
    roster->on_pick = 0;
    return roster;
}

void Roster__Initialize(void)
{
    Roster__erase(Roster__null);
}


