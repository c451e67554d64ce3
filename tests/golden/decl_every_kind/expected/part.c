#include "part.h"/*cc2*/
#include "Zarn_C_C.h"/*D3*/
Integer Part__total;

