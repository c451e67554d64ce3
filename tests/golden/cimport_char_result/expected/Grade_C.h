#ifndef GRADE_C_H_INCLUDED
#define GRADE_C_H_INCLUDED 1
#include "Grade.x.h"/*ZRCC1*/
#include "ZarnC_C.h"/*ZRCC2*/

#endif /* GRADE_C_H_INCLUDED */
