#ifndef MODES_INCLUDED
#define MODES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
enum Mode__Enum {
    Mode___mode_execute,
    Mode___mode_read,
    Mode___mode_write,
};
typedef enum Mode__Enum Mode;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */
#ifndef MODE_FLAGS_H_INCLUDED
#include "mode_flags.h"/*D4*/
#endif /* MODE_FLAGS_H_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern Unsigned Unsigned__mode_execute;/*D4*/
extern Mode Mode__mode_execute;/*D5*/
extern Unsigned Unsigned__mode_read;/*D4*/
extern Mode Mode__mode_read;/*D5*/
extern Unsigned Unsigned__mode_write;/*D4*/
extern Mode Mode__mode_write;/*D5*/
extern Mode Mode__null;/*D6*/
extern String Mode__string_convert(Mode);/*D7*/
extern void Mode__erase(Mode);/*D8*/
extern Unsigned Mode__value(Mode);
extern String Mode__string(Mode);
extern Unsigned Mode__unsigned(Mode);
extern Mode Mode__next(Mode);
extern Mode Mode__mode_execute;;/*D13*/
extern Unsigned Unsigned__mode_execute;;/*D13*/
extern Mode Mode__mode_read;;/*D13*/
extern Unsigned Unsigned__mode_read;;/*D13*/
extern Mode Mode__mode_write;;/*D13*/
extern Unsigned Unsigned__mode_write;;/*D13*/
extern Mode Mode__null;;/*D13*/
#endif /* MODES_INCLUDED */
