#include "ports.h"/*cc2*/
/* # Hardware registers: bits and bytes under C names. */
#include "Base.h"/*D1*/
/* # A record may name a registers type: its null object holds 0 there. */


/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

/* {Port} stuff: */

Port Port__null = (Port)0;
/* {Device} stuff: */

struct Device__Struct Device__Initial = {
    (Port)0,
};

Device Device__null = &Device__Initial;
void Device__erase(
  Device device)
{
    device->port = Port__null;
}

Device Device__new(void)
{
    Device device;
    extern void *malloc(__SIZE_TYPE__);

    device = (Device)malloc(sizeof(*device));
    device->port = Port__null;
    return device;
}

void Device__Initialize(void)
{
    Device__erase(Device__null);
}


