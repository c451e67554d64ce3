#include "lists.h"/*cc2*/
/* # A module that includes the C library's header compiles with the */
/* # allocation routine of a record. */
#include "Base.h"/*D1*/
#include "stdlib.h"/*D3*/

/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

/* {List} stuff: */

struct List__Struct List__Initial = {
    0,
};

List List__null = &List__Initial;
void List__erase(
  List list)
{
    list->size = 0;
}

List List__new(void)
{
    List list;
    extern void *malloc(__SIZE_TYPE__);

    list = (List)malloc(sizeof(*list));
    list->size = Unsigned__null;
    return list;
}

void List__Initialize(void)
{
    List__erase(List__null);
}


