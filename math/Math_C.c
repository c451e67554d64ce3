/* Math_C.c: the C half of the Math library (see Math_C.h). */

#include "Math_C.h"

/* Expands the two lists of the header into definitions: a pair of classification functions per
   entry of the first and a pair of constants per entry of the second, one for `Double` and one for
   `Float`. */
#define CLASSIFICATION_DEFINE(name, condition) \
    Logical Double__##name(Double value)       \
    {                                          \
        return (condition) != 0;               \
    }                                          \
    Logical Float__##name(Float value)         \
    {                                          \
        return (condition) != 0;               \
    }
MATH_C_CLASSIFICATIONS(CLASSIFICATION_DEFINE)
#undef CLASSIFICATION_DEFINE

#define CONSTANT_DEFINE(name, value)         \
    Double Double__##name = (Double)(value); \
    Float Float__##name = (Float)(value);
MATH_C_CONSTANTS(CONSTANT_DEFINE)
#undef CONSTANT_DEFINE
