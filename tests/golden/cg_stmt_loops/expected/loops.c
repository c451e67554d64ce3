/*
 * Runs loops that are left or continued from inside a switch or an inner loop, and maps Colour
 * values to text. A C break ends only the nearest switch or loop, so the farther jumps go to
 * labels: continue labels close a loop body, break labels follow the loop. The counters advance at
 * the top of the body, so a jump to a continue label cannot skip the step.
 */
#include "loops.h"/*cc2*/
/* # Loops with break and continue across a switch, nested loops left by */
/* # number, and switches over an enumeration and over an integer. */
#include "Zarn_C_C.h"/*D3*/
/* # The runtime's declarations that the routines below use. */
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Unsigned Loops__count(
  Unsigned limit)
{
    Unsigned total;
    Unsigned index;
    total = 0;
    index = 0;
    while ((index < limit)) {
        index = (index+1);
        switch ((index%3)) {
            case 0:
                goto continue__1;
                break;
            case 1:
            case 4:
                /* With limit 5 the first pass makes index 1, and 1%3 is 1, so the loop ends here
                   with total 0. */
                goto break__2;
                break;
            default:
                total = (total+index);
                break;
        }
        if ((total > 100)) {
            break;
        } else if ((total > 50)) {
            continue;
        } else {
            /* do_nothing */
        }
        continue__1:;
    }
    break__2:;
    return total;
}

Unsigned Loops__nested(
  Unsigned rows,
  Unsigned columns)
{
    Unsigned found;
    Unsigned row;
    Unsigned column;
    found = 0;
    row = 0;
    while ((row < rows)) {
        row = (row+1);
        column = 0;
        while ((column < columns)) {
            column = (column+1);
            /* Tested before the diagonal check. With 4 rows and 6 columns, rows 1 to 3 stop at
               their diagonal, then row 4 reaches 4*3 = 12 and 4 is returned. */
            if (((row*column) == 12)) {
                found = row;
                goto break__1;
            }
            if ((column == row)) {
                goto continue__2;
            }
        }
        continue__2:;
    }
    break__1:;
    return found;
}

String Colour__name(
  Colour colour)
{
    switch (colour) {
        case Colour___red:
            return ((String)"\003red");
            break;
        case Colour___green:
        case Colour___blue:

            return ((String)"\007not red");
            break;
    }
    /* Reached only when colour holds none of the three enumerators. */
    return ((String)"\004none");
}

String Colour__string_convert(
  Colour colour)
{
    switch (colour) {
        case Colour___red:
            return ((String)"\003red");
            break;
        case Colour___green:
            return ((String)"\005green");
            break;
        case Colour___blue:
            return ((String)"\004blue");
            break;
    }
    return ((String)"\000");
}


/* {Logical} stuff: */

/* {Unsigned} stuff: */

/* {String} stuff: */

/* {Colour} stuff: */

Colour Colour__null = (Colour)0;
Colour Colour__red = Colour___red;
Colour Colour__green = Colour___green;
Colour Colour__blue = Colour___blue;
void Colour__erase(
  Colour colour)
{
    /* do nothing */
}

void Colour__Initialize(void)
{
    Colour__erase(Colour__null);
}


