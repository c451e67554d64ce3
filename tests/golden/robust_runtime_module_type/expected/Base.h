#ifndef BASE_INCLUDED
#define BASE_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Box__Struct *Box;
typedef struct Holder__Struct *Holder;
/* h_emit2 */
enum Holder_Kind__Enum {
    Holder_Kind___module,
    Holder_Kind___none,
};
typedef enum Holder_Kind__Enum Holder_Kind;
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_C_H_INCLUDED
#include "Zarn_C_C.h"/*D4*/
#endif /* ZARN_C_C_H_INCLUDED */

/* Define the structures: */
struct Box__Struct {
    Zarn_C owner;
};
extern struct Box__Struct Box__Initial;/*D1*/
struct Holder__Struct {
    Holder_Kind kind;
    union {
	Zarn_C module;/*u*/
	Logical none;/*u*/
    } kind__union;
};
extern struct Holder__Struct Holder__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Box Box__null;/*D10*/
extern Box Box__new(void);/*D11*/
extern void Box__erase(Box);/*D12*/
extern Holder_Kind Holder_Kind__module;/*D9*/
extern Holder_Kind Holder_Kind__none;/*D9*/
extern Holder Holder__null;/*D10*/
extern Holder Holder__new(void);/*D11*/
extern void Holder__erase(Holder);/*D12*/
extern Zarn_C Box__module;
extern Array Box_size(Zarn_C);
extern Unsigned Zarn_C__main(Array);
extern Box Box__null;;/*D13*/
extern Box Box__new(void);
extern Holder_Kind Holder_Kind__module;/*D3*/
extern Holder_Kind Holder_Kind__none;/*D3*/
extern Holder_Kind Holder_Kind__null;/*D6*/
extern String Holder_Kind__string_convert(Holder_Kind);/*D7*/
extern void Holder_Kind__erase(Holder_Kind);/*D8*/
extern Holder_Kind Holder_Kind__module;;/*D13*/
extern Holder_Kind Holder_Kind__none;;/*D13*/
extern String Holder_Kind__string_convert(Holder_Kind);
extern Holder Holder__null;;/*D13*/
extern Holder Holder__new(void);
#endif /* BASE_INCLUDED */
