// POSIX: processes, time and file status.
#include <unistd.h>
#include <time.h>
#include <sys/stat.h>
