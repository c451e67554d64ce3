/* The C glue of the Zarn interface Lib, extracted by ZRCC from Lib.x.h. */
#ifndef LIB_C_H_INCLUDED
#define LIB_C_H_INCLUDED 1
#include "Lib.x.h"
#include "Zarn_C_C.h"

typedef void *Lib_Pointer;
typedef struct lib_item *Lib_item;
typedef struct lib_handle *Lib_handle;

#endif /* LIB_C_H_INCLUDED */
