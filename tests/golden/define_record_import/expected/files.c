#include "files.h"/*cc2*/
/* # A C structure imported as it is, under Zarn names. */
#include "Base.h"/*D1*/
#include "sys/stat.h"/*D3*/
/* # A record may hold an imported C pointer: its null object holds 0 there. */


/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

/* {Stat} stuff: */

Stat Stat__null;
Stat Stat__new(void)
{
    Stat stat;
    extern void *malloc(__SIZE_TYPE__);

    stat = (Stat)malloc(sizeof(*stat));
    return stat;
}

void Stat__Initialize(void)
{
}

/* {File_Entry} stuff: */

struct File_Entry__Struct File_Entry__Initial = {
    (Stat)0,
};

File_Entry File_Entry__null = &File_Entry__Initial;
void File_Entry__erase(
  File_Entry file_entry)
{
    file_entry->stat = Stat__null;
}

File_Entry File_Entry__new(void)
{
    File_Entry file_entry;
    extern void *malloc(__SIZE_TYPE__);

    file_entry = (File_Entry)malloc(sizeof(*file_entry));
    file_entry->stat = Stat__null;
    return file_entry;
}

void File_Entry__Initialize(void)
{
    File_Entry__erase(File_Entry__null);
}


