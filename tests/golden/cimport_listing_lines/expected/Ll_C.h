#ifndef LL_C_H_INCLUDED
#define LL_C_H_INCLUDED 1
#include "Ll.x.h"/*ZRCC1*/
#include "ZarnC_C.h"/*ZRCC2*/
typedef struct node *Node;

#endif /* LL_C_H_INCLUDED */
