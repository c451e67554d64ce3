#ifndef TC_C_H_INCLUDED
#define TC_C_H_INCLUDED 1
#include "Tc.x.h"/*ZRCC1*/
#include "ZarnC_C.h"/*ZRCC2*/
typedef struct point *Point;

#endif /* TC_C_H_INCLUDED */
