#include "hello.h"/*cc2*/
/* # Every tool this run starts fails; each still runs, in order. */
#include "A.h"/*D1*/

