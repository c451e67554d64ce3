#ifndef COLORS_INCLUDED
#define COLORS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
enum Color__Enum {
    Color___red,
    Color___green,
    Color___blue,
};
typedef enum Color__Enum Color;
typedef struct Pen__Struct *Pen;
enum Tone__Enum {
    Tone___Red,
    Tone___dark_Green,
};
typedef enum Tone__Enum Tone;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */

/* Define the structures: */
struct Pen__Struct {
    Color color;
};
extern struct Pen__Struct Pen__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Color Color__red;/*D3*/
extern Color Color__green;/*D3*/
extern Color Color__blue;/*D3*/
extern Color Color__null;/*D6*/
extern String Color__string_convert(Color);/*D7*/
extern void Color__erase(Color);/*D8*/
extern Pen Pen__null;/*D10*/
extern Pen Pen__new(void);/*D11*/
extern void Pen__erase(Pen);/*D12*/
extern Tone Tone__Red;/*D3*/
extern Tone Tone__dark_Green;/*D3*/
extern Tone Tone__null;/*D6*/
extern String Tone__string_convert(Tone);/*D7*/
extern void Tone__erase(Tone);/*D8*/
extern Color Color__red;;/*D13*/
extern Color Color__green;;/*D13*/
extern Color Color__blue;;/*D13*/
extern String Color__string_convert(Color);
extern Color Color__null;;/*D13*/
extern Pen Pen__null;;/*D13*/
extern Pen Pen__new(void);
extern Tone Tone__Red;;/*D13*/
extern Tone Tone__dark_Green;;/*D13*/
extern String Tone__string_convert(Tone);
extern Tone Tone__null;;/*D13*/
#endif /* COLORS_INCLUDED */
