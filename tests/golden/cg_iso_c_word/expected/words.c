#include "words.h"/*cc2*/
/* # Under -i a scalar becomes a word through a compound literal that names */
/* # the member of the runtime's word union for the scalar's type: an */
/* # argument, an element store and a field of a type parameter. */
#include "Zarn_C.h"/*D1*/
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Integer Zarn_C__main(
  Array arguments)
{
    Array counts;
    Array ratios;
    Array letters;
    Box box;
    counts = Array__new();
    (void)Array__append(counts, ((CAST){.xunsigned = (7)}).xpointer);
    Array__store1(counts, 0, ((CAST){.xunsigned = (8)}).xpointer);
    ratios = Array__new();
    (void)Array__append(ratios, ((CAST){.xdouble = (0.5)}).xpointer);
    letters = Array__new();
    (void)Array__append(letters, ((CAST){.xcharacter = (((Character)'z'))}).xpointer);
    box = Box__new();
    ((Box)Zarn_C_C__object_store(box, Box__null))->item = ((CAST){.xfloat = (1.5f)}).xpointer;
    return 0;
}


/* {Box} stuff: */

struct Box__Struct Box__Initial = {
    0,
};

Box Box__null = &Box__Initial;
void Box__erase(
  Box box)
{
    /* item (type Item) is parameterized */
}

Box Box__new(void)
{
    Box box;
    extern void *malloc(__SIZE_TYPE__);

    box = (Box)malloc(sizeof(*box));
    box->item = 0;
    return box;
}

void Box__Initialize(void)
{
    Box__erase(Box__null);
}


