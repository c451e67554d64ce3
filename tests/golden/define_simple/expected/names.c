#include "names.h"/*cc2*/
/* # An alias: C sees the type it names wherever the alias is used. */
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

/* {Name} stuff: */

/* {Person} stuff: */

struct Person__Struct Person__Initial = {
    &String__Initial,
};

Person Person__null = &Person__Initial;
void Person__erase(
  Person person)
{
    person->name = String__null;
}

Person Person__new(void)
{
    Person person;
    extern void *malloc(__SIZE_TYPE__);

    person = (Person)malloc(sizeof(*person));
    person->name = String__null;
    return person;
}

void Person__Initialize(void)
{
    Person__erase(Person__null);
}


