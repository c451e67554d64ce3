#include "Tc.x.h"/*ZRCC1*/
#include "ZarnC_C.h"/*ZRCC2*/
typedef struct point *Point;

