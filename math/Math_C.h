/* Math_C.h: the C half of the Math library (see Math.zrc).
 *
 * The functions of <math.h> are called by their own names; this half
 * holds what the header has only as macros: the classification macros as
 * functions on Double and Float, and the constants as globals.
 */
#ifndef MATH_C_INCLUDED
#define MATH_C_INCLUDED 1

#include <math.h>

#include "Zarn_C_C.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Each classification routine with its condition on `value`. */
#define MATH_C_CLASSIFICATIONS(X)                                     \
    X(is_nan, isnan(value))                                          \
    X(is_infinite, isinf(value))                                     \
    X(is_finite, isfinite(value))                                    \
    X(is_normal, isnormal(value))                                    \
    X(is_subnormal, fpclassify(value) == FP_SUBNORMAL)               \
    X(is_zero, fpclassify(value) == FP_ZERO)                         \
    X(has_sign_bit, signbit(value))

/* Each constant with its value: M_PI and its kin written out, since
 * <math.h> declares them only for POSIX programs. */
#define MATH_C_CONSTANTS(X)                                           \
    X(e, 2.718281828459045235360287471352662498L)                    \
    X(log2_e, 1.442695040888963407359924681001892137L)               \
    X(log10_e, 0.434294481903251827651128918916605082L)              \
    X(ln_2, 0.693147180559945309417232121458176568L)                 \
    X(ln_10, 2.302585092994045684017991454684364208L)                \
    X(pi, 3.141592653589793238462643383279502884L)                   \
    X(half_pi, 1.570796326794896619231321691639751442L)              \
    X(quarter_pi, 0.785398163397448309615660845819875721L)           \
    X(inverse_pi, 0.318309886183790671537767526745028724L)           \
    X(two_over_pi, 0.636619772367581343075535053490057448L)          \
    X(two_over_sqrt_pi, 1.128379167095512573896158903121545172L)     \
    X(sqrt_2, 1.414213562373095048801688724209698079L)               \
    X(inverse_sqrt_2, 0.707106781186547524400844362104849039L)       \
    X(infinity, INFINITY)                                            \
    X(nan, NAN)

#define MATH_C_CLASSIFICATION_DECLARE(name, condition) \
    extern Logical Double__##name(Double value);       \
    extern Logical Float__##name(Float value);
MATH_C_CLASSIFICATIONS(MATH_C_CLASSIFICATION_DECLARE)
#undef MATH_C_CLASSIFICATION_DECLARE

#define MATH_C_CONSTANT_DECLARE(name, value) \
    extern Double Double__##name;            \
    extern Float Float__##name;
MATH_C_CONSTANTS(MATH_C_CONSTANT_DECLARE)
#undef MATH_C_CONSTANT_DECLARE

#ifdef __cplusplus
}
#endif

#endif /* MATH_C_INCLUDED */
