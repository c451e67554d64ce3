#include <nonexistent_lib.h>
