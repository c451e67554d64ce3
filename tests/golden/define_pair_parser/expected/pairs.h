#ifndef PAIRS_INCLUDED
#define PAIRS_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct Pair__Struct *Pair;
typedef struct Item__Struct *Item;
/* h_emit2 */
enum Item_Kind__Enum {
    Item_Kind___end_of_line,
    Item_Kind___name,
    Item_Kind___pair,
};
typedef enum Item_Kind__Enum Item_Kind;
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef GRAMMAR_INCLUDED
#include "Grammar.h"/*D2*/
#endif /* GRAMMAR_INCLUDED */

/* Define the structures: */
struct Pair__Struct {
    Keyword left;
    Array items;
    Token close_indent;
};
extern struct Pair__Struct Pair__Initial;/*D1*/
struct Item__Struct {
    Item_Kind kind;
    union {
	Token end_of_line;/*u*/
	Token name;/*u*/
	Pair pair;/*u*/
    } kind__union;
};
extern struct Item__Struct Item__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Pair Pair__null;/*D10*/
extern Pair Pair__new(void);/*D11*/
extern void Pair__erase(Pair);/*D12*/
extern Item_Kind Item_Kind__end_of_line;/*D9*/
extern Item_Kind Item_Kind__name;/*D9*/
extern Item_Kind Item_Kind__pair;/*D9*/
extern Item Item__null;/*D10*/
extern Item Item__new(void);/*D11*/
extern void Item__erase(Item);/*D12*/
extern Pair Pair__parse(Parser);
extern void Pair__traverse(Pair, Traverser);
extern Pair Pair__null;;/*D13*/
extern Pair Pair__new(void);
extern Item_Kind Item_Kind__end_of_line;/*D3*/
extern Item_Kind Item_Kind__name;/*D3*/
extern Item_Kind Item_Kind__pair;/*D3*/
extern Item_Kind Item_Kind__null;/*D6*/
extern String Item_Kind__string_convert(Item_Kind);/*D7*/
extern void Item_Kind__erase(Item_Kind);/*D8*/
extern Item_Kind Item_Kind__end_of_line;;/*D13*/
extern Item_Kind Item_Kind__name;;/*D13*/
extern Item_Kind Item_Kind__pair;;/*D13*/
extern String Item_Kind__string_convert(Item_Kind);
extern void Item__traverse(Item, Traverser);
extern Item Item__parse(Parser);
extern Item Item__null;;/*D13*/
extern Item Item__new(void);
#endif /* PAIRS_INCLUDED */
