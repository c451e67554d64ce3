#include "tables.h"/*cc2*/
/* # A record over type parameters: fields of a parameter type are untyped. */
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

/* {Table} stuff: */

struct Table__Struct Table__Initial = {
    0,
    (Array)0,
    0,
};

Table Table__null = &Table__Initial;
void Table__erase(
  Table table)
{
    /* key (type Key) is parameterized */
    if (table->values == 0) {
	table->values = Array__new();
    } else {
	Array__erase(table->values);
    }
    table->size = 0;
}

Table Table__new(void)
{
    Table table;
    extern void *malloc(__SIZE_TYPE__);

    table = (Table)malloc(sizeof(*table));
    table->key = 0;
    table->values = Array__new();
    table->size = Unsigned__null;
    return table;
}

void Table__Initialize(void)
{
    Table__erase(Table__null);
}


