#include "stdio.h"/*cc2*/
/* # A module of its own. */
#include "Zarn_C.h"/*D1*/

