/* A small C library with one of each kind of declaration the full
 * extraction maps, for the test of examples/c_libraries. */
#include <stddef.h>

#define KINDS_SMALL 10UL
#define KINDS_NEGATIVE (-1)
/* The cast keeps the low 8 bits, so the value is 300 - 256 = 44. */
#define KINDS_CAST ((unsigned char)300)
#define KINDS_SHIFT (1 << 3)
/* This is 2^32 + 5: it needs a type wider than 32 bits, and cut to 32 bits it would read 5. */
#define KINDS_BIG 4294967301
#define KINDS_ALIAS KINDS_SHIFT
#define KINDS_HALF 0.5
#define KINDS_NAME "kinds"
#define KINDS_TWICE(x) ((x) * 2)
#define kinds_lower 7

/* Counting goes on from the last explicit value, so KINDS_RED is 0 and KINDS_BLUE is 6. */
enum kinds_colour { KINDS_RED, KINDS_GREEN = 5, KINDS_BLUE };

typedef struct kinds_point {
    long x;
    unsigned long y;
    short z;
    char label[8];
    const char *name;
} kinds_point;

struct kinds_opaque;
union kinds_number { int i; float f; };
typedef int (*kinds_visit)(void *data, int value);

long kinds_sum(long a, unsigned long b, short c, long long d);
size_t kinds_length(const char *text);
void kinds_upper(char *text);
int kinds_divide(int a, int b, int *quotient, long *remainder);
struct kinds_opaque *kinds_open(const char *name, int *status);
const char *kinds_name(const struct kinds_opaque *opaque);
int kinds_close(struct kinds_opaque **opaque);
kinds_point kinds_point_make(long x, unsigned long y);
long kinds_point_area(kinds_point point);
int kinds_point_zero(const kinds_point *point);
int kinds_each(int count, kinds_visit visit, void *data);
int kinds_names(int count, const char **names);
int kinds_variadic(int count, ...);
int kinds_union(union kinds_number number);
int tolower(int c);
/* Stands after the prototype, since a macro defined earlier would expand inside that declaration.
   The argument is evaluated up to three times, so it must have no side effects. */
#define tolower(c) ((c) >= 'A' && (c) <= 'Z' ? (c) + 32 : (c))
