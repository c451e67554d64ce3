/*
 * Wraps a C struct behind a pointer handle and copies three C constants into variables that hold
 * zero until Node__Initialize runs.
 */
#include "Ll_C.h"/*ZRCC3*/

Node Node__null;

/* The value field is indeterminate until Node__value_set stores it. */
Node Node__new(void)
{
    Node node;
    extern void *malloc(__SIZE_TYPE__);

    node = (Node)malloc(sizeof(*node));
    return node;
}

Unsigned Unsigned__ll_ll_first;
Unsigned Unsigned__ll_ll_second;
Unsigned Unsigned__ll_ll_third;
void Node__Initialize(void)
{
    Node__null = Node__new();
    Unsigned__ll_ll_first = LL_FIRST;
    Unsigned__ll_ll_second = LL_SECOND;
    Unsigned__ll_ll_third = LL_THIRD;
}

Integer Node__value_get(Node node)
{
    return node->value;
}

extern void Node__value_set(Node node, Integer value)
{
    node->value = value;
}

