#include "hello_t.h"/*cc2*/
/* # A module with nothing in it */

