/* The C glue of the Zarn interface Lib, extracted by ZRCC from Lib.x.h. */
#include "Lib_C.h"

/* A String as the C text of its bytes; the null string is NULL. */
static inline __attribute__((__unused__)) char *Lib___text(String string)
{
    return string == String__null ? (char *)0 : String__Unix(string);
}

/* A copy of a C text; NULL is the null string. */
static inline __attribute__((__unused__)) String Lib___string(const char *text)
{
    String string;

    if (text == 0) return String__null;
    string = String__new();
    String__unix_append(string, (char *)text);
    return string;
}

/* A copy of the characters of a C array, up to its first zero byte. */
static inline __attribute__((__unused__)) String Lib___characters(const char *text, unsigned long size)
{
    String string = String__new();
    unsigned long index;

    /* The bound is tested before the byte is read, so a four-byte array holding abcd yields four
       characters and nothing past its end is touched. */
    for (index = 0; index < size && text[index] != 0; index++) {
        /* The cast keeps bytes above 127 from turning negative where char is signed. */
        String__character_append(string, (unsigned char)text[index]);
    }
    return string;
}

/* An element of an Array seen as any scalar. */
static inline __attribute__((__unused__)) CAST Lib___word(void *pointer)
{
    CAST word;

    /* Clears the long member first, so that no byte is left unset where a pointer is narrower than
       it. */
    word.xlong_unsigned = 0;
    word.xpointer = pointer;
    return word;
}

extern void *calloc(__SIZE_TYPE__, __SIZE_TYPE__);

Lib_Pointer Lib_Pointer__null;

void Lib_Pointer__Initialize(void)
{
}

Lib_Pointer Lib_Pointer__bytes(String a1)
{
    return Lib___text(a1);
}

Lib_item Lib_item__null;

/* calloc zeroes the record, so label and owner start as NULL and Lib_item__label_get then gives
   the null string. */
Lib_item Lib_item__new(void)
{
    return (Lib_item)calloc(1, sizeof(struct lib_item));
}

void Lib_item__Initialize(void)
{
    /* The null item is a real zeroed record, so its getters can read it; before this call the
       variable is NULL. */
    Lib_item__null = Lib_item__new();
}

Integer Lib_item__id_get(Lib_item zrcc_record)
{
    return zrcc_record->id;
}

void Lib_item__id_set(Lib_item zrcc_record, Integer zrcc_value)
{
    /* id is an unsigned short, so with 16-bit shorts 65537 is stored as 1. */
    zrcc_record->id = zrcc_value;
}

String Lib_item__tag_get(Lib_item zrcc_record)
{
    return Lib___characters((const char *)zrcc_record->tag, sizeof zrcc_record->tag);
}

String Lib_item__label_get(Lib_item zrcc_record)
{
    return Lib___string((const char *)zrcc_record->label);
}

Lib_handle Lib_item__owner_get(Lib_item zrcc_record)
{
    /* Hands out the stored pointer itself; no handle is copied. */
    return (Lib_handle)zrcc_record->owner;
}

void Lib_item__owner_set(Lib_item zrcc_record, Lib_handle zrcc_value)
{
    zrcc_record->owner = (struct lib_handle *)zrcc_value;
}

Integer Lib_item__mode_get(Lib_item zrcc_record)
{
    return zrcc_record->mode;
}

void Lib_item__mode_set(Lib_item zrcc_record, Integer zrcc_value)
{
    zrcc_record->mode = zrcc_value;
}

/* Stays NULL, because its Initialize does nothing; unlike Lib_item__null, it has no record behind
   it. */
Lib_handle Lib_handle__null;

void Lib_handle__Initialize(void)
{
}

/* Calls lib_open on a C copy of the Array's integers, then writes the copy back so the caller sees
   what C stored there. The function has its own section, which lets a linker that collects unused
   sections drop it. */
__attribute__((__section__(".text.zrcc.Lib__lib_open")))
Lib_handle Lib__lib_open(String a1, Integer a2, Array a3)
{
    Unsigned zrcc_i;
    Unsigned a3_size = Array__size_get(a3);
    /* The extra slot gives C one zeroed int to write to even when the Array is empty, and keeps
       the array length above zero. */
    int a3_c[a3_size + 1];
    __builtin_memset(&a3_c[a3_size], 0, sizeof a3_c[0]);
    for (zrcc_i = 0; zrcc_i < a3_size; zrcc_i++) a3_c[zrcc_i] = Lib___word(Array__fetch1(a3, zrcc_i)).xinteger;
    Lib_handle zrcc_result = (Lib_handle)lib_open((const char *)Lib___text(a1), a2, a3_c);
    /* Three elements are stored back in place and the extra slot is ignored; an empty Array
       instead gets that one slot appended. */
    for (zrcc_i = 0; zrcc_i < (a3_size ? a3_size : 1); zrcc_i++) {
        CAST zrcc_word = Lib___word(0);

        zrcc_word.xinteger = a3_c[zrcc_i];
        if (zrcc_i < a3_size) Array__store1(a3, zrcc_i, zrcc_word.xpointer);
        else Array__append(a3, zrcc_word.xpointer);
    }
    return zrcc_result;
}

__attribute__((__section__(".text.zrcc.Lib__lib_read")))
Integer Lib__lib_read(Lib_handle a1, String a2, Long_Unsigned a3, String a4)
{
    Integer zrcc_result = lib_read((struct lib_handle *)a1, (char *)Lib___text(a2), a3, (const void *)Lib___text(a4));
    return zrcc_result;
}

__attribute__((__section__(".text.zrcc.Lib__lib_item_get")))
Lib_item Lib__lib_item_get(Lib_handle a1, Long_Integer a2)
{
    /* C returns the structure by value, so its bytes go into a new record for the caller. The copy
       is shallow: label and owner still point to what C supplied. */
    Lib_item zrcc_result = Lib_item__new();
    struct lib_item zrcc_value = lib_item_get((const struct lib_handle *)a1, a2);

    __builtin_memcpy(zrcc_result, &zrcc_value, sizeof zrcc_value);
    return zrcc_result;
}

__attribute__((__section__(".text.zrcc.Lib__lib_close")))
void Lib__lib_close(Array a1, Lib_Pointer a2, Lib_Pointer a3)
{
    Unsigned zrcc_i;
    Unsigned a1_size = Array__size_get(a1);
    struct lib_handle * a1_c[a1_size + 1];
    __builtin_memset(&a1_c[a1_size], 0, sizeof a1_c[0]);
    for (zrcc_i = 0; zrcc_i < a1_size; zrcc_i++) a1_c[zrcc_i] = (struct lib_handle *)Array__fetch1(a1, zrcc_i);
    /* a2 is called as a function taking a void pointer, so it must hold the address of one, or
       NULL if the library accepts that. */
    lib_close(a1_c, (lib_done)a2, (void *)a3);
    for (zrcc_i = 0; zrcc_i < (a1_size ? a1_size : 1); zrcc_i++) {
        /* Picks up the handle as C left it, so a pointer that lib_close changes reaches the
           caller's Array. */
        CAST zrcc_word = Lib___word((void *)a1_c[zrcc_i]);

        if (zrcc_i < a1_size) Array__store1(a1, zrcc_i, zrcc_word.xpointer);
        else Array__append(a1, zrcc_word.xpointer);
    }
}

__attribute__((__section__(".text.zrcc.Lib__lib_version")))
String Lib__lib_version(void)
{
    /* Copies the text, so the result does not depend on the library's own buffer. */
    String zrcc_result = Lib___string((const char *)lib_version());
    return zrcc_result;
}

__attribute__((__section__(".text.zrcc.Lib__lib_sum")))
Integer Lib__lib_sum(Array a1, Integer a2)
{
    Unsigned zrcc_i;
    Unsigned a1_size = Array__size_get(a1);
    int a1_c[a1_size + 1];
    __builtin_memset(&a1_c[a1_size], 0, sizeof a1_c[0]);
    for (zrcc_i = 0; zrcc_i < a1_size; zrcc_i++) a1_c[zrcc_i] = Lib___word(Array__fetch1(a1, zrcc_i)).xinteger;
    /* The parameter is const, so nothing is copied back. The count comes from a2, not from the
       Array, and must not exceed its size. */
    Integer zrcc_result = lib_sum(a1_c, a2);
    return zrcc_result;
}

__attribute__((__section__(".text.zrcc.Lib__LIB_SQUARE")))
Double Lib__LIB_SQUARE(Double a1)
{
    /* a1 is a plain parameter, so the macro's double use of it is harmless; 3.0 gives 9.0. */
    Double zrcc_result = LIB_SQUARE(a1);
    return zrcc_result;
}

__attribute__((__section__(".text.zrcc.Lib__LIB_MASK")))
Integer Lib__LIB_MASK(Integer a1)
{
    /* Keeps the low four bits: 19 gives 3. */
    Integer zrcc_result = LIB_MASK(a1);
    return zrcc_result;
}

/* These constants have static initializers, so they are ready without any Initialize call. */
Integer Integer__lib_lib_read = LIB_READ;
Integer Integer__lib_lib_write = LIB_WRITE;
Long_Unsigned Long_Unsigned__lib_lib_size = LIB_SIZE;
Integer Integer__lib_lib_negative = LIB_NEGATIVE;
Integer Integer__lib_lib_flag = LIB_FLAG;
Integer Integer__lib_lib_alias = LIB_ALIAS;
Long_Integer Long_Integer__lib_lib_big = LIB_BIG;
Float Float__lib_lib_ratio = LIB_RATIO;
/* The length byte 5 counts l, i, b, the tab and 1. */
String String__lib_lib_name = (String)"\005" "lib\t1";
Lib_Pointer Lib_Pointer__lib_lib_done = (Lib_Pointer)LIB_DONE;
