#ifndef CN_C_H_INCLUDED
#define CN_C_H_INCLUDED 1
#include "Cn.x.h"/*ZRCC1*/
#include "ZarnC_C.h"/*ZRCC2*/
typedef struct cell *Cell;

#endif /* CN_C_H_INCLUDED */
