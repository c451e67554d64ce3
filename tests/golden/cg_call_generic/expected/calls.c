#include "calls.h"/*cc2*/
/* # Calls of routines declared for type parameters: values into and out of */
/* # pointer-sized words, element access, and formatted text. */
#include "Zarn_C_C.h"/*D3*/
/* # The runtime's declarations that the routines below use. */
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

Unsigned Calls__total(
  Array numbers)
{
    Unsigned sum;
    Unsigned index;
    Pointer_Pointer t__0;
    sum = 0;
    index = 0;
    while ((index < Array__size_get(numbers))) {
        sum = (sum+(t__0 = (Pointer_Pointer)(Array__fetch1(numbers, index)), *(Unsigned *)(&t__0)));
        index = (index+1);
    }
    return sum;
}

String Calls__first_name(
  Array names)
{
    return ((String)Array__fetch1(names, 0));
}

String Calls__describe(
  Unsigned x,
  String name)
{
    String t__0;
    String t__1;
    if (!((x < 1000))) {
        System__assert_fail((String)"\tcalls.zrc", 77);
    }
    return (t__0 = String__form(((String)"\010%s%: %d%")), t__1 = String__f(name), String__divide(String__remainder((t__0), t__1), Unsigned__f(x)));
}

void Calls__keep(
  Array names,
  String name,
  Array numbers)
{
    (void)Array__append(names, ((void *)(name)));
    (void)Array__append(numbers, ((CAST)(7)).xpointer);
    Array__store1(names, 0, (void *)(name));
    Array__store1(numbers, 1, ((CAST)(8)).xpointer);
}

/* {Logical} stuff: */

/* {Unsigned} stuff: */

/* {String} stuff: */

/* {Array} stuff: */


