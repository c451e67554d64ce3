/*
 * Gives access to a C cell's value and to four C constants. Cell__Initialize must run first: until
 * then Cell__null is NULL and the four variables are 0.
 */
#include "Cn_C.h"/*ZRCC3*/

Cell Cell__null;

Cell Cell__new(void)
{
    Cell cell;
    extern void *malloc(__SIZE_TYPE__);

    cell = (Cell)malloc(sizeof(*cell));
    return cell;
}

Unsigned Unsigned__cn_cn_bits;
Unsigned Unsigned__cn_cn_eight;
Unsigned Unsigned__cn_cn_full;
Unsigned Unsigned__cn_cn_long;
void Cell__Initialize(void)
{
    Cell__null = Cell__new();
    Unsigned__cn_cn_bits = CN_BITS;
    Unsigned__cn_cn_eight = CN_EIGHT;
    Unsigned__cn_cn_full = CN_FULL;
    Unsigned__cn_cn_long = CN_LONG;
}

Integer Cell__value_get(Cell cell)
{
    return cell->value;
}

extern void Cell__value_set(Cell cell, Integer value)
{
    cell->value = value;
}

