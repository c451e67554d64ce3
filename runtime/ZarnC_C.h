/* ZarnC_C.h: the name under which interface glue includes the runtime C half. */
#include "Zarn_C_C.h"
