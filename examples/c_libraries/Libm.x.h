// The C library's mathematics.
// load "-lm"
#include <math.h>
