#include "A.h"/*cc2*/


