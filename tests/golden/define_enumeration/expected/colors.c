#include "colors.h"/*cc2*/
/* # An enumeration, and a record with a field of its type. */
#include "Base.h"/*D1*/
/* # Values keep their capitals in the conversion routine's cases. */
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
        case Color___green:
            return ((String)"\005green");
            break;
        case Color___blue:
            return ((String)"\004blue");
            break;
    }
    return ((String)"\000");
}



String Tone__string_convert(
  Tone tone)
{
    switch (tone) {
        case Tone___Red:
            return ((String)"\003Red");
            break;
        case Tone___dark_Green:
            return ((String)"\012dark_Green");
            break;
    }
    return ((String)"\000");
}


/* {Color} stuff: */

Color Color__null = (Color)0;
Color Color__red = Color___red;
Color Color__green = Color___green;
Color Color__blue = Color___blue;
void Color__erase(
  Color color)
{
    /* do nothing */
}

void Color__Initialize(void)
{
    Color__erase(Color__null);
}

/* {Pen} stuff: */

struct Pen__Struct Pen__Initial = {
    (Color)0,
};

Pen Pen__null = &Pen__Initial;
void Pen__erase(
  Pen pen)
{
    pen->color = Color__null;
}

Pen Pen__new(void)
{
    Pen pen;
    extern void *malloc(__SIZE_TYPE__);

    pen = (Pen)malloc(sizeof(*pen));
    pen->color = Color__null;
    return pen;
}

void Pen__Initialize(void)
{
    Pen__erase(Pen__null);
}

/* {Tone} stuff: */

Tone Tone__null = (Tone)0;
Tone Tone__Red = Tone___Red;
Tone Tone__dark_Green = Tone___dark_Green;
void Tone__erase(
  Tone tone)
{
    /* do nothing */
}

void Tone__Initialize(void)
{
    Tone__erase(Tone__null);
}


