// zlib: compression and checksums.
// load "-lz"
#include <zlib.h>
