/*
 * Gives modules such as main and hello one set of handle types, constants and prototypes for text,
 * arrays, formatting, hash tables, streams and system calls. Handle typedefs come first so that
 * the header included next can already name them; struct layouts follow, then the prototypes that
 * use both. Formatting starts at String__form with a template and passes converted values through
 * String__remainder and String__divide. A hash table keeps its rows in an Array, a row keeps its
 * pairs in another, and keys and values are reached through callbacks stored in the table.
 */
#ifndef ZARN_C_INCLUDED
#define ZARN_C_INCLUDED 1

/* Declare all enum's and typedef's first: */
/* h_emit1 */
typedef char * Unix_String;
/* These handles are pointers to structs that are still incomplete at this point, which is enough
   to pass them around. Copying a handle shares the struct behind it rather than duplicating it. */
typedef struct Format__Struct *Format;
typedef struct Format_Frame__Struct *Format_Frame;
typedef struct Format_Field__Struct *Format_Field;
typedef struct Hash_Table__Struct *Hash_Table;
typedef struct Hash_Table_Row__Struct *Hash_Table_Row;
typedef struct Hash_Table_Pair__Struct *Hash_Table_Pair;
/* h_emit2 */
/* h_emit3 */

/* Include other libraries exactly once: */
#ifndef ZARN_C_C_H_INCLUDED
#include "Zarn_C_C.h"/*D4*/
#endif /* ZARN_C_C_H_INCLUDED */

/* Define the structures: */
struct Format__Struct {
    Logical initialized;
    /* Array elements are plain void *, so the compiler cannot tell a field handle from a frame
       handle in these three arrays. Code that fetches an element must cast it back to the type
       that was stored. */
    Array available_fields;
    Array available_frames;
    Array frames;
    Unsigned frame_count;
    Unsigned field_count;
};
/* This is a struct object, not a handle, so its full layout has to be known by anyone who copies
   it or takes its address. The extern reserves no storage; one C file must define it. */
extern struct Format__Struct Format__Initial;/*D1*/
struct Format_Frame__Struct {
    Array fields;
    Unsigned index;
    String result;
};
extern struct Format_Frame__Struct Format_Frame__Initial;/*D1*/
struct Format_Field__Struct {
    String before;
    String control;
    String value;
};
extern struct Format_Field__Struct Format_Field__Initial;/*D1*/
/* Keys and values are untyped, so the table carries the routines that compare, hash and show them.
   Unlike the Format types, it has no Initial object declared here; Hash_Table__create takes the
   callbacks and a void * as arguments. */
struct Hash_Table__Struct {
    String buffer;
    /* Must agree with key_hash: two keys that compare equal need the same hash, or a lookup that
       starts from the hash can miss an entry that is present. */
    Logical (*key_equal)(void *, void *);
    Unsigned (*key_hash)(void *);
    /* Returns nothing, so text for the key can get back to the table only through the String
       argument. */
    void (*key_show)(void *, String);
    /* Hash_Table_Row has a mask field of its own, so changing this one leaves the masks in
       existing rows as they were. */
    Unsigned mask;
    Hash_Table_Pair null_pair;
    Unsigned pairs_added;
    Unsigned power;
    Array rows;
    Unsigned size;
    Unsigned trace_level;
    void *value_empty;
    void (*value_show)(void *, String);
};
struct Hash_Table_Row__Struct {
    Unsigned index;
    Unsigned mask;
    /* Holds pairs as void *, so an element fetched from it must be cast to Hash_Table_Pair before
       its key or hash is read. */
    Array pairs;
};
struct Hash_Table_Pair__Struct {
    void *key;
    void *value;
    /* Keeping the hash beside the key lets it be read without another key_hash call. It goes stale
       if the content that was hashed changes while the pair is in a table. */
    Unsigned hash;
    /* Hash_Table_Pair__create takes a single Unsigned, so it cannot be given both the hash and
       this number; one of them has to be set some other way. */
    Unsigned order;
};

/* Declare the routine prototypes: */
extern Format Format__null;/*D10*/
extern Format Format__new(void);/*D11*/
/* The handle arrives by value, so the caller's variable still holds the same pointer after the
   call. */
extern void Format__erase(Format);/*D12*/
extern Format_Frame Format_Frame__null;/*D10*/
extern Format_Frame Format_Frame__new(void);/*D11*/
extern void Format_Frame__erase(Format_Frame);/*D12*/
extern Format_Field Format_Field__null;/*D10*/
extern Format_Field Format_Field__new(void);/*D11*/
extern void Format_Field__erase(Format_Field);/*D12*/
extern Hash_Table Hash_Table__null;/*D10*/
extern Hash_Table Hash_Table__new(void);/*D11*/
extern void Hash_Table__erase(Hash_Table);/*D12*/
extern Hash_Table_Row Hash_Table_Row__null;/*D10*/
extern Hash_Table_Row Hash_Table_Row__new(void);/*D11*/
extern void Hash_Table_Row__erase(Hash_Table_Row);/*D12*/
extern Hash_Table_Pair Hash_Table_Pair__null;/*D10*/
extern Hash_Table_Pair Hash_Table_Pair__new(void);/*D11*/
extern void Hash_Table_Pair__erase(Hash_Table_Pair);/*D12*/
extern Logical Logical__null;;/*D13*/
extern void Logical__erase(Logical);
extern void Logical__Initialize(void);
extern Character Character__null;;/*D13*/
extern void Character__erase(Character);
extern void Character__Initialize(void);
extern Byte Byte__null;;/*D13*/
extern void Byte__erase(Byte);
extern void Byte__Initialize(void);
extern Short Short__null;;/*D13*/
extern void Short__erase(Short);
extern void Short__Initialize(void);
extern Integer Integer__null;;/*D13*/
extern void Integer__erase(Integer);
extern void Integer__Initialize(void);
extern Unsigned Unsigned__null;;/*D13*/
extern void Unsigned__erase(Unsigned);
extern void Unsigned__Initialize(void);
extern Long_Integer Long_Integer__null;;/*D13*/
extern void Long_Integer__erase(Long_Integer);
extern void Long_Integer__Initialize(void);
extern Long_Unsigned Long_Unsigned__null;;/*D13*/
extern void Long_Unsigned__erase(Long_Unsigned);
extern void Long_Unsigned__Initialize(void);
extern Float Float__null;;/*D13*/
extern void Float__erase(Float);
extern void Float__Initialize(void);
extern Double Double__null;;/*D13*/
extern void Double__erase(Double);
extern void Double__Initialize(void);
extern Quad Quad__null;;/*D13*/
extern void Quad__erase(Quad);
extern void Quad__Initialize(void);
/* These constants are extern variables, not constant expressions, so C does not accept them in
   case labels or in static initializers. They are not const either, so the compiler will not stop
   an assignment to them. */
extern Logical Logical__true;;/*D13*/
extern Logical Logical__false;;/*D13*/
extern Integer Integer__zero;;/*D13*/
extern Integer Integer__one;;/*D13*/
extern Integer Integer__negative_one;;/*D13*/
/* In two's complement the minimum lies one further from zero than the maximum, so negating it
   overflows. */
extern Integer Integer__minimum;;/*D13*/
extern Integer Integer__maximum;;/*D13*/
extern Unsigned Unsigned__maximum;;/*D13*/
extern Long_Integer Long_Integer__zero;;/*D13*/
extern Long_Integer Long_Integer__one;;/*D13*/
extern Long_Integer Long_Integer__negative_one;;/*D13*/
extern Long_Integer Long_Integer__minimum;;/*D13*/
extern Long_Integer Long_Integer__maximum;;/*D13*/
extern Long_Unsigned Long_Unsigned__zero;;/*D13*/
extern Long_Unsigned Long_Unsigned__one;;/*D13*/
extern Long_Unsigned Long_Unsigned__minimum;;/*D13*/
extern Long_Unsigned Long_Unsigned__maximum;;/*D13*/
extern Integer Character__compare(Character, Character);
extern Integer Integer__compare(Integer, Integer);
/* Taking a plain difference would not order unsigned values: in 32 bits, 1 - 2 wraps to
   4294967295, which looks larger rather than smaller. */
extern Integer Unsigned__compare(Unsigned, Unsigned);
extern Integer Long_Integer__compare(Long_Integer, Long_Integer);
extern Integer Long_Unsigned__compare(Long_Unsigned, Long_Unsigned);
extern Integer Float__compare(Float, Float);
extern Integer Double__compare(Double, Double);
extern Unsigned Unsigned__hash(Unsigned);
extern Unsigned Float__hash(Float);
/* The value comes first and the String second, the reverse of String__character_append, which
   takes the String first. */
extern void Unsigned__buffer_append(Unsigned, String);
extern void Unsigned__decimal_put(Unsigned, Out_Stream);
/* In these conversions the name before the double underscore is the argument type and the name
   after it is the result type. A narrower result cannot hold every source value: 300, for
   instance, does not fit in an 8-bit byte. */
extern Unsigned Logical__Unsigned(Logical);
extern Logical Unsigned__Logical(Unsigned);
extern Unsigned Character__Unsigned(Character);
extern Character Unsigned__Character(Unsigned);
extern Unsigned Byte__Unsigned(Byte);
extern Byte Unsigned__Byte(Unsigned);
extern Unsigned Short__Unsigned(Short);
extern Short Unsigned__Short(Unsigned);
extern Unsigned Integer__Unsigned(Integer);
extern Integer Unsigned__Integer(Unsigned);
extern Unsigned Long_Integer__Unsigned(Long_Integer);
extern Long_Integer Unsigned__Long_Integer(Unsigned);
extern Unsigned Long_Unsigned__Unsigned(Long_Unsigned);
extern Long_Unsigned Unsigned__Long_Unsigned(Unsigned);
/* C leaves a cast from floating point to an integer type undefined when the value is out of range,
   so check for values such as -1.0 before converting. */
extern Unsigned Float__Unsigned(Float);
extern Float Unsigned__Float(Unsigned);
extern Unsigned Double__Unsigned(Double);
extern Double Unsigned__Double(Unsigned);
extern Integer Logical__Integer(Logical);
extern Logical Integer__Logical(Integer);
extern Integer Character__Integer(Character);
extern Character Integer__Character(Integer);
extern Integer Byte__Integer(Byte);
extern Byte Integer__Byte(Integer);
extern Integer Short__Integer(Short);
extern Short Integer__Short(Integer);
extern Integer Long_Integer__Integer(Long_Integer);
extern Long_Integer Integer__Long_Integer(Integer);
extern Integer Long_Unsigned__Integer(Long_Unsigned);
extern Long_Unsigned Integer__Long_Unsigned(Integer);
extern Integer Float__Integer(Float);
extern Float Integer__Float(Integer);
extern Integer Double__Integer(Double);
extern Double Integer__Double(Integer);
extern Long_Integer Long_Unsigned__Long_Integer(Long_Unsigned);
extern Long_Unsigned Long_Integer__Long_Unsigned(Long_Integer);
extern Long_Integer Double__Long_Integer(Double);
/* An IEEE double has 53 significant bits, so 64-bit integers beyond 2^53 may not survive:
   9007199254740993 has no exact double. */
extern Double Long_Integer__Double(Long_Integer);
extern Long_Unsigned Double__Long_Unsigned(Double);
extern Double Long_Unsigned__Double(Long_Unsigned);
extern Double Float__Double(Float);
extern Float Double__Float(Double);
extern Character Byte__Character(Byte);
extern Byte Character__Byte(Character);
extern Logical Character__is_decimal_digit(Character);
extern Logical Character__is_hex_digit(Character);
extern Logical Character__is_letter(Character);
extern Logical Character__is_alpha_numeric(Character);
extern Logical Character__is_lower_case(Character);
extern Logical Character__is_upper_case(Character);
extern Logical Character__is_printing(Character);
extern Logical Character__is_white_space(Character);
extern Character Character__lower_case(Character);
extern Character Character__upper_case(Character);
/* The result is a bare Unsigned with no separate sign of failure, so test doubtful input with
   Character__is_decimal_digit first. */
extern Unsigned Character__decimal_convert(Character);
extern Unsigned Character__hexadecimal_convert(Character);
extern void Character__put(Character, Out_Stream);
extern void Character__buffer_append(Character, String);
extern String String__null;;/*D13*/
extern String String__new(void);
extern void String__erase(String);
extern Unsigned String__size_get(String);
extern Unsigned String__limit_get(String);
extern Unsigned String__front_size_get(String);
extern Character String__fetch1(String, Unsigned);
extern void String__store1(String, Unsigned, Character);
extern void String__gap_set(String, Unsigned);
extern void String__Realloc(String, Unsigned);
extern void String__range_nulls_insert(String, Unsigned, Unsigned);
extern void String__range_delete(String, Unsigned, Unsigned);
extern Unsigned String__read(String, Unsigned, Unsigned, In_Stream);
extern String String__read_only_copy(String);
extern String String__writable_copy(String);
extern Unix_String String__Unix(String);
extern void String__unix_append(String, Unix_String);
extern Double String__double_convert(String);
extern Float String__float_convert(String);
extern Byte String__byte_checked_convert(String, String);
extern Short String__short_checked_convert(String, String);
extern Integer String__integer_checked_convert(String, String);
extern Unsigned String__unsigned_checked_convert(String, String);
extern Long_Integer String__long_integer_checked_convert(String, String);
extern Long_Unsigned String__long_unsigned_checked_convert(String, String);
extern Float String__float_checked_convert(String, String);
extern Double String__double_checked_convert(String, String);
extern Logical String__is_buffered(String);
/* Programs pass literals as a cast C string whose first byte is the length: "\016Hello, world!\n"
   starts with octal 016, which is 14, the number of characters after it. Writing into a C string
   literal is undefined, so an edit needs a String with storage of its own. */
extern Logical String__is_literal(String);
extern Logical String__visual_character_append(String, Logical, Character);
extern void String__Initialize(void);
extern void String__character_append(String, Character);
extern void String__character_prepend(String, Character);
extern void String__character_insert(String, Unsigned, Character);
extern void String__character_delete(String, Unsigned);
extern void String__character_gap_insert(String, Character);
extern void String__string_append(String, String);
extern void String__string_prepend(String, String);
extern void String__string_insert(String, Unsigned, String);
extern void String__string_gap_insert(String, String);
/* Both arguments are Strings, so swapping them compiles silently. In the Character and Unsigned
   versions of this routine the String being appended to is the second argument. */
extern void String__buffer_append(String, String);
extern void String__range_append(String, String, Unsigned, Unsigned);
extern void String__range_insert(String, Unsigned, String, Unsigned, Unsigned);
extern void String__range_copy(String, Unsigned, String, Unsigned, Unsigned);
extern void String__trim(String, Unsigned);
extern Character String__lop(String);
extern void String__lower_case(String);
extern void String__upper_case(String);
extern void String__lower_case_append(String, String);
extern void String__upper_case_append(String, String);
extern Unsigned String__white_space_count(String, Logical);
extern String String__word_lop(String, String);
extern void String__white_space_lop(String, String);
/* Takes two groups of a String and two Unsigned numbers. The compiler cannot tell the numbers
   within a group apart, so their order needs care at the call. */
extern Integer String__range_compare(String, Unsigned, Unsigned, String, Unsigned, Unsigned);
extern Logical String__range_equal(String, Unsigned, Unsigned, String, Unsigned, Unsigned);
extern Integer String__compare(String, String);
extern Logical String__equal(String, String);
extern Unsigned String__hash(String);
extern Unsigned String__partial_match(String, String);
extern Logical String__suffix_match(String, String);
extern Unsigned String__unsigned_convert(String);
extern Integer String__integer_convert(String);
extern Logical String__is_c_keyword(String);
extern Logical String__c_keyword_match(String, Logical);
extern Logical String__keyword_equal(String, String, Logical);
extern void String__c_character_append(String, Character);
extern void String__put(String, Out_Stream);
/* Takes no stream, unlike String__put, so the caller has no say in where the text goes. The hello
   program passes its greeting here. */
extern void String__p(String);
extern void String__d(String);
extern void String__flush(String, Out_Stream);
/* A new array has size 0 and a limit of 1, so it already has room for one element. */
extern Array Array__new(void);
/* Empties the array but leaves it usable and keeps its limit: with a limit of 4, the size drops to
   0 and the limit stays 4. */
extern void Array__erase(Array);
extern Unsigned Array__size_get(Array);
/* Doubles the limit when the array is full, so 3 appends to a new array give a limit of 4 and 9
   give 16. */
extern void Array__append(Array, void *);
/* The index must be below the size; asking a two-element array for index 2 is a runtime failure,
   not a null result. */
extern void * Array__fetch1(Array, Unsigned);
extern void Array__store1(Array, Unsigned, void *);
/* Takes the position, the count and one value that is repeated: inserting 2 copies of 9 at
   position 1 of 0, 1, 2, 3 gives 0, 9, 9, 1, 2, 3. The position may equal the size, which adds at
   the end. */
extern void Array__range_insert(Array, Unsigned, Unsigned, void *);
/* The second number is a count, not an end position: deleting (1, 2) from 0, 1, 2, 3, 4, 5 leaves
   0, 3, 4, 5. */
extern void Array__range_delete(Array, Unsigned, Unsigned);
/* The target array and position come before the source array and position, with the count last.
   Elements are overwritten and the target does not grow, so both ranges must already lie within
   their arrays. */
extern void Array__transfer(Array, Unsigned, Array, Unsigned, Unsigned);
extern void Array__trim(Array, Unsigned);
extern void Array__Initialize(void);
extern void Array__array_append(Array, Array);
extern Array Array__copy_shallow(Array);
extern void Array__insert(Array, Unsigned, void *);
extern void Array__delete(Array, Unsigned);
extern void * Array__lop(Array);
extern void * Array__pop(Array);
extern void Array__reverse(Array);
/* The callback answers a yes or no question with a Logical, while Array__sort needs an Integer
   ordering, so the two kinds of callback are not interchangeable. */
extern Logical Array__equal(Array, Array, Logical (*)(void *, void *));
extern Unsigned Array__hash(Array, Unsigned (*)(void *));
extern void Array__sort(Array, Integer (*)(void *, void *));
extern void Array__unique(Array, Logical (*)(void *, void *));
extern void Array__xvisit(Array, void (*)(void *));
extern void Array__put(Array, Out_Stream, void (*)(void *, Out_Stream));
extern void Array__print(Array, Out_Stream, void (*)(void *, Out_Stream));
extern String Array__f(Array, String (*)(void *));
extern Format Format__one_and_only(void);
extern Format_Frame Format__frame_allocate(Format);
extern void Format__frame_release(Format, Format_Frame);
extern Format_Field Format__field_allocate(Format);
extern void Format__field_release(Format, Format_Field);
extern Format_Frame Format_Frame__create(void);
extern Format_Field Format__field_take(void);
/* With no arguments, this routine and Format__field_take can work only from shared state, so their
   results depend on which formatting calls ran before. */
extern String Format__field_next(void);
extern Unsigned String__percent_find(String, Unsigned);
/* First step of a formatted message. The overlap program passes "%d% %d%\n", hands the first
   converted number to String__remainder, and gives that result with the last number to
   String__divide, whose result is printed. Comma operators there make this call run before the
   first Unsigned__f. */
extern String String__form(String);
extern String String__remainder(String, String);
extern String String__divide(String, String);
extern void String__format_prepare(String, String);
extern Unsigned String__format_begin(String);
extern void String__format_end(String, Unsigned);
extern Logical String__letter_find(String, Character);
extern void String__digits_append(String, Long_Unsigned, Long_Unsigned);
/* Four Logical arguments in a row compile in any order, so check them one by one when editing a
   call. */
extern String String__number_format(String, Long_Unsigned, Logical, Logical, Logical, Logical);
extern String Unsigned__f(Unsigned);
extern String Integer__f(Integer);
extern String Long_Integer__f(Long_Integer);
extern String Long_Unsigned__f(Long_Unsigned);
extern String Short__f(Short);
extern String Byte__f(Byte);
extern String Logical__f(Logical);
extern String Character__f(Character);
extern Unsigned String__white_collapse_size(String);
extern String String__f(String);
/* This is the C library's own function, so the prototype must stay compatible with the library's,
   including its int result. As with snprintf, the result counts the characters the full text needs
   without the final null; a result of size or more means the text was cut short. */
extern Integer strfromd(char *buffer, size_t size, const char *format, double number);
extern String Double__f(Double);
extern String Float__f(Float);
extern Unsigned String__table_hash(String);
/* The argument types fit value_empty, key_hash, key_equal and the two show callbacks. The hash
   comes before the equality test here, the opposite of the struct, and the show callbacks share
   one type, so swapping those two goes unnoticed by the compiler. */
extern Hash_Table Hash_Table__create(void *, Unsigned (*)(void *), Logical (*)(void *, void *), void (*)(void *, String), void (*)(void *, String));
extern Hash_Table_Row Hash_Table_Row__create(Unsigned);
/* Key and value are both void *, so the compiler accepts them in the wrong order. */
extern Hash_Table_Pair Hash_Table_Pair__create(void *, void *, Unsigned);
extern Hash_Table_Row Hash_Table__row_lookup(Hash_Table, void *, Unsigned);
extern Unsigned Hash_Table__pair_find(Hash_Table, Hash_Table_Row, void *, Unsigned);
extern void Hash_Table__pair_add(Hash_Table, Hash_Table_Row, void *, void *, Unsigned);
extern String Hash_Table__trace_begin(Hash_Table, String, void *);
/* The returned pointer is the only answer, so a stored value that equals the table's empty value
   cannot be told from a missing key. Hash_Table__is_in returns a Logical instead. */
extern void * Hash_Table__lookup(Hash_Table, void *);
extern Logical Hash_Table__insert(Hash_Table, void *, void *);
extern void * Hash_Table__replace(Hash_Table, void *, void *);
extern Logical Hash_Table__delete(Hash_Table, void *);
extern Logical Hash_Table__is_in(Hash_Table, void *);
extern void * Hash_Table__key_lookup(Hash_Table, void *);
extern Array Hash_Table__pairs(Hash_Table);
/* Returns an Integer as Array__sort comparators do, but takes pair handles, so its type differs
   from the void * callback that Array__sort declares. */
extern Integer Hash_Table_Pair__order_compare(Hash_Table_Pair, Hash_Table_Pair);
extern void Hash_Table__show(Hash_Table, Out_Stream);
extern In_Stream In_Stream__null;;/*D13*/
extern In_Stream In_Stream__Null;;/*D13*/
extern In_Stream In_Stream__standard;;/*D13*/
extern Out_Stream Out_Stream__null;;/*D13*/
extern Out_Stream Out_Stream__Null;;/*D13*/
extern Out_Stream Out_Stream__standard;;/*D13*/
extern Out_Stream Out_Stream__error;;/*D13*/
extern In_Stream In_Stream__open(String);
extern In_Stream In_Stream__fd_open(Integer);
extern In_Stream In_Stream__pipe_read(String);
extern void In_Stream__close(In_Stream);
extern Character In_Stream__character_read(In_Stream);
extern void In_Stream__character_unread(In_Stream, Character);
extern Unsigned In_Stream__byte_get(In_Stream);
extern Unsigned In_Stream__little_endian_short_get(In_Stream);
extern String In_Stream__line_read(In_Stream, String);
extern Logical In_Stream__is_at_end(In_Stream);
extern String In_Stream__all_read(In_Stream, String);
extern Character In_Stream__xml_space_skip(In_Stream);
extern Logical In_Stream__xml_tag_read(In_Stream, String);
extern Logical In_Stream__xml_tag_match(In_Stream, String);
extern Logical In_Stream__xml_tag_end(In_Stream, Logical);
extern Logical In_Stream__xml_attribute_read(In_Stream, String, String);
extern void In_Stream__erase(In_Stream);
extern void In_Stream__Initialize(void);
extern Out_Stream Out_Stream__open(String);
extern Out_Stream Out_Stream__fd_open(Integer);
extern Out_Stream Out_Stream__pipe_write(String);
extern void Out_Stream__close(Out_Stream);
extern void Out_Stream__flush(Out_Stream);
extern void Out_Stream__byte_put(Out_Stream, Unsigned);
/* Little-endian order puts the low byte first: 0x1234 goes out as 0x34, 0x12, and as 0x12, 0x34 in
   the big-endian version. The input side declares only a little-endian counterpart. */
extern void Out_Stream__little_endian_short_put(Out_Stream, Unsigned);
extern void Out_Stream__big_endian_short_put(Out_Stream, Unsigned);
extern void Out_Stream__erase(Out_Stream);
extern void Out_Stream__Initialize(void);
extern System System__null;;/*D13*/
extern System_Jump_Buffer System_Jump_Buffer__null;;/*D13*/
extern void System__fail(String, String, Unsigned);
extern void System__assert_fail(String, Unsigned);
/* Returning a value lets a failed variant check stand inside an expression, where a void call
   could not; the next routine does the same for object handles. */
extern Unsigned System__variant_scalar_fail(String, Unsigned);
extern System System__variant_object_fail(String, Unsigned);
/* The handler has the same parameters as System__fail. Zarn_C__fail does not fit, because its
   Unsigned sits between the two Strings. */
extern void System__fail_routine_set(void (*)(String, String, Unsigned));
extern Integer System__execute(String);
extern void System__exit(Unsigned);
extern void System__abort(void);
extern System System__reset(System);
extern String System__current_working_directory(String);
extern String System__executable_directory(String);
extern String System__file_real_path(String, String);
extern System System__one_and_only(void);
extern System System__new(void);
extern void System__erase(System);
extern void System__Initialize(void);
extern void System_Jump_Buffer__Initialize(void);
extern void Zarn_C__fail(String, Unsigned, String);
extern void Zarn_C__abort(void);
extern void Zarn_C__Initialize(void);
extern Unix_String Unix_String__null;;/*D13*/
/* These names were already declared above. C accepts the repeat only while the types agree, so a
   changed type must be changed in both places. */
extern Format Format__null;;/*D13*/
extern Format Format__new(void);
extern Format_Frame Format_Frame__null;;/*D13*/
extern Format_Frame Format_Frame__new(void);
extern Format_Field Format_Field__null;;/*D13*/
extern Format_Field Format_Field__new(void);
extern Hash_Table Hash_Table__null;;/*D13*/
extern Hash_Table Hash_Table__new(void);
extern Hash_Table_Row Hash_Table_Row__null;;/*D13*/
extern Hash_Table_Row Hash_Table_Row__new(void);
extern Hash_Table_Pair Hash_Table_Pair__null;;/*D13*/
extern Hash_Table_Pair Hash_Table_Pair__new(void);
#endif /* ZARN_C_INCLUDED */
