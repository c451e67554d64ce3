/* Zarn_Parse_C.h: the C half of the parsing library (Zarn_Parse.zrc),
 * for what the runtime cannot tell about a file or the stack. */
#ifndef ZARN_PARSE_C_H_INCLUDED
#define ZARN_PARSE_C_H_INCLUDED 1

#include "Zarn_C_C.h"

#ifdef __cplusplus
extern "C" {
#endif

/// Whether `path` names a directory: one opens for reading like a file,
/// but reading it gives no text.
extern Logical File__is_directory(String path);

/// Where the stack stands at the call, as a number that shrinks as calls
/// nest (the stack grows down): the difference between two of them is the
/// stack taken in between.
extern Long_Unsigned Parser__stack_position(void) __attribute__((noinline));

#ifdef __cplusplus
}
#endif

#endif /* ZARN_PARSE_C_H_INCLUDED */
