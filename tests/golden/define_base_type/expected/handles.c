#include "handles.h"/*cc2*/
/* # A type that is a C type given as text. */
#include "Base.h"/*D1*/


/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

/* {Handle} stuff: */

Handle Handle__null;
/* {Resource} stuff: */

struct Resource__Struct Resource__Initial = {
    0,
};

Resource Resource__null = &Resource__Initial;
void Resource__erase(
  Resource resource)
{
    resource->handle = 0;
}

Resource Resource__new(void)
{
    Resource resource;
    extern void *malloc(__SIZE_TYPE__);

    resource = (Resource)malloc(sizeof(*resource));
    resource->handle = Handle__null;
    return resource;
}

void Resource__Initialize(void)
{
    Resource__erase(Resource__null);
}


