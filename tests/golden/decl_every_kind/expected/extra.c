#include "extra.h"/*cc2*/
#include "Zarn_C_C.h"/*D3*/

