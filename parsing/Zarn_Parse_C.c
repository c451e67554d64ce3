/* Zarn_Parse_C.c: the C half of the parsing library. */
#include "Zarn_Parse_C.h"

#include <stdint.h>
#include <string.h>
#include <sys/stat.h>

Logical File__is_directory(String path)
{
    const char *name = String__Unix(path);
    struct stat status;

    /* A name with a zero byte in it names nothing. */
    return strlen(name) == String__size_get(path) && stat(name, &status) == 0 &&
           S_ISDIR(status.st_mode);
}

Long_Unsigned Parser__stack_position(void)
{
    /* The frame of a routine never inlined into its caller lies just
     * below the caller's. */
    return (Long_Unsigned)(uintptr_t)__builtin_frame_address(0);
}
