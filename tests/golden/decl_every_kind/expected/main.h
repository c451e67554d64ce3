#ifndef MAIN_INCLUDED
#define MAIN_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
#define Main__limit ((Unsigned)10)
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef PART_INCLUDED
#include "part.h"/*D2*/
#endif /* PART_INCLUDED */
#ifndef FACE_INCLUDED
#include "face.h"/*D2*/
#endif /* FACE_INCLUDED */
#ifndef EXTRA_INCLUDED
#include "extra.h"/*D2*/
#endif /* EXTRA_INCLUDED */
#ifndef ZARN_C_C_H_INCLUDED
#include "Zarn_C_C.h"/*D4*/
#endif /* ZARN_C_C_H_INCLUDED */
#ifndef SYS_STAT_H_INCLUDED
#include "sys/stat.h"/*D4*/
#endif /* SYS_STAT_H_INCLUDED */

/* Define the structures: */

/* Declare the routine prototypes: */
extern Unsigned Main__counter;
extern In_Stream Main__stdin;;/*D13*/
extern In_Stream stdin;/*D14*/
extern Integer Zarn_C__main(void);
#endif /* MAIN_INCLUDED */
