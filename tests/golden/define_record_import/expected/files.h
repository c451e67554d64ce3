#ifndef FILES_INCLUDED
#define FILES_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef struct stat * Stat;
typedef struct File_Entry__Struct *File_Entry;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef BASE_INCLUDED
#include "Base.h"/*D2*/
#endif /* BASE_INCLUDED */
#ifndef SYS_STAT_H_INCLUDED
#include "sys/stat.h"/*D4*/
#endif /* SYS_STAT_H_INCLUDED */

/* Define the structures: */
struct File_Entry__Struct {
    Stat stat;
};
extern struct File_Entry__Struct File_Entry__Initial;/*D1*/

/* Declare the routine prototypes: */
extern Stat Stat__null;/*D10*/
extern Stat Stat__new(void);/*D11*/
extern void Stat__erase(Stat);/*D12*/
extern File_Entry File_Entry__null;/*D10*/
extern File_Entry File_Entry__new(void);/*D11*/
extern void File_Entry__erase(File_Entry);/*D12*/
extern Stat Stat__null;;/*D13*/
extern Stat Stat__new(void);
extern File_Entry File_Entry__null;;/*D13*/
extern File_Entry File_Entry__new(void);
#endif /* FILES_INCLUDED */
