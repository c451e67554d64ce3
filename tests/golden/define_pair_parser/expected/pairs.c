/*
 * Parses and traverses a record and a tagged variant that can hold that record. A failed parse
 * returns the type's __null object, not a C null pointer, so callers must compare against that
 * object. Item__parse hands over to Pair__parse for its last alternative, and Item__traverse uses
 * kind to choose which union member to follow.
 */
#include "pairs.h"/*cc2*/
/* # A record and a variant with generated parse and traverse routines. */
#include "Grammar.h"/*D1*/
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Pair Pair__parse(
  Parser parser)
{
    Unsigned index;
    Pair pair;
    /* Saved so that a failed match can rewind the parser, leaving the caller at the position where
       it began. */
    index = parser->index;
    ;
    if () {
        parser->index = index;
        return Pair__null;
    }
    ;
    if () {
        parser->index = index;
        return Pair__null;
    }
    ;
    if () {
        parser->index = index;
        return Pair__null;
    }
    /* Created only after the failure returns, so a failed match allocates no pair. */
    pair = Pair__new();
    ;
    ;
    ;
    return pair;
}

void Pair__traverse(
  Pair pair,
  Traverser traverser)
{
    (void);
    (void);
    (void);
}



String Item_Kind__string_convert(
  Item_Kind item_kind)
{
    switch (item_kind) {
        case Item_Kind___end_of_line:
            return ((String)"\013end_of_line");
            break;
        case Item_Kind___name:
            return ((String)"\004name");
            break;
        case Item_Kind___pair:
            return ((String)"\004pair");
            break;
    }
    return ((String)"\000");
}

void Item__traverse(
  Item item,
  Traverser traverser)
{
    switch (item->kind) {
        case Item_Kind___end_of_line:
            (void);
            break;
        case Item_Kind___name:
            (void);
            break;
        /* The union read tests kind again and would call System__variant_object_fail on a
           mismatch; this case label already ensures that the test succeeds. */
        case Item_Kind___pair:
            (void)Pair__traverse(((item->kind == Item_Kind___pair) ? item->kind__union.pair : (Pair)System__variant_object_fail((String)"\tpairs.zrg", 80)), traverser);
            break;
    }
}

Item Item__parse(
  Parser parser)
{
    Item item;
    Pair pair;
    item = Item__new();
    ;
    if () {
        ;
        return item;
    }
    ;
    if () {
        ;
        return item;
    }
    pair = Pair__parse(parser);
    if ((pair != Pair__null)) {
        /* Set kind and its union member together, since readers use kind to decide which member is
           valid. */
        item->kind = Item_Kind___pair; item->kind__union.pair = pair;
        return item;
    }
    return Item__null;
}


/* {Pair} stuff: */

struct Pair__Struct Pair__Initial = {
    &Keyword__Initial,
    (Array)0,
    &Token__Initial,
};

/* Points to static storage, so the address is valid from program start, but items stays 0 until
   Pair__Initialize runs. */
Pair Pair__null = &Pair__Initial;
void Pair__erase(
  Pair pair)
{
    pair->left = Keyword__null;
    /* A static initialiser cannot call Array__new, so the first erase creates the array; later
       calls erase the existing one. */
    if (pair->items == 0) {
	pair->items = Array__new();
    } else {
	Array__erase(pair->items);
    }
    pair->close_indent = Token__null;
}

Pair Pair__new(void)
{
    Pair pair;
    extern void *malloc(__SIZE_TYPE__);

    pair = (Pair)malloc(sizeof(*pair));
    pair->left = Keyword__null;
    pair->items = Array__new();
    pair->close_indent = Token__null;
    return pair;
}

void Pair__Initialize(void)
{
    Pair__erase(Pair__null);
}

/* {Item} stuff: */

Item_Kind Item_Kind__end_of_line = Item_Kind___end_of_line;
Item_Kind Item_Kind__name = Item_Kind___name;
Item_Kind Item_Kind__pair = Item_Kind___pair;
struct Item__Struct Item__Initial = {
};

Item Item__null = &Item__Initial;
void Item__erase(
  Item item)
{
}

/* Leaves kind and the union unset, so the caller must fill in both before the item is traversed. */
Item Item__new(void)
{
    Item item;
    extern void *malloc(__SIZE_TYPE__);

    item = (Item)malloc(sizeof(*item));
    return item;
}

void Item__Initialize(void)
{
    Item__erase(Item__null);
}


