// The kinds library of this directory.
#include "kinds.h"
