/*
 * Small functions that pass integers of several widths, strings, structs, a union, a callback and
 * variable arguments across a C interface. The opaque handle is allocated by kinds_open and freed
 * by kinds_close; nothing else is kept between calls.
 */
#include <stdarg.h>
#include <stdlib.h>
#include <string.h>
#include "kinds.h"

struct kinds_opaque { char name[16]; };

long kinds_sum(long a, unsigned long b, short c, long long d) { return a + (long)b + c + (long)d; }
size_t kinds_length(const char *text) { return text == NULL ? 0 : strlen(text); }
void kinds_upper(char *text) { for (; *text; text++) if (*text >= 'a' && *text <= 'z') *text -= 32; }
int kinds_divide(int a, int b, int *quotient, long *remainder) {
    /* A zero divisor leaves both outputs untouched. Otherwise division truncates towards zero: -7
       by 2 gives -3, remainder -1. */
    if (b == 0) return -1;
    *quotient = a / b;
    *remainder = a % b;
    return 0;
}
struct kinds_opaque *kinds_open(const char *name, int *status) {
    struct kinds_opaque *opaque = calloc(1, sizeof *opaque);
    /* At most 15 bytes go into the 16 zeroed ones, so a longer name is cut but still terminated. */
    strncpy(opaque->name, name, sizeof opaque->name - 1);
    *status = 1;
    return opaque;
}
const char *kinds_name(const struct kinds_opaque *opaque) { return opaque->name; }
int kinds_close(struct kinds_opaque **opaque) {
    free(*opaque);
    *opaque = NULL;
    return 0;
}
kinds_point kinds_point_make(long x, unsigned long y) {
    kinds_point point = {x, y, 3, "made", "maker"};
    return point;
}
long kinds_point_area(kinds_point point) { return point.x * (long)point.y; }
int kinds_point_zero(const kinds_point *point) {
    return point->x == 0 && point->y == 0 && point->z == 0 && point->label[0] == 0 && point->name == NULL;
}
int kinds_each(int count, kinds_visit visit, void *data) {
    int total = 0;
    /* Without a callback the indices themselves are summed: a count of 4 gives 0+1+2+3 = 6. */
    for (int index = 0; index < count; index++) total += visit == NULL ? index : visit(data, index);
    return total;
}
int kinds_names(int count, const char **names) {
    int total = 0;
    for (int index = 0; index < count; index++) total += (int)strlen(names[index]);
    return total;
}
int kinds_variadic(int count, ...) { return count; }
int kinds_union(union kinds_number number) { return number.i; }
