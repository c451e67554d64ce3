#include "Zarn_C.h"/*cc2*/
/* # Zarn_C: the runtime that every Zarn program names with `library Zarn_C`. */
/* # */
/* # The C half (Zarn_C_C.c) holds the memory forms of strings and arrays, */
/* # the streams and the system services; this half declares all of them */
/* # for Zarn and builds the rest on top of those primitives: string */
/* # editing, comparison and escaping, the array algorithms, the formatter */
/* # behind every `%...%` format, and the hash table.  The module belongs */
/* # to no collection, so every program compiles it and the program entry */
/* # runs the Initialize routine of each type defined here. */
#include "Zarn_C_C.h"/*D3*/
/* # Types whose C side the C half defines.  They are external, so no */
/* # structure or object routine is generated for them; each brings its own */
/* # Initialize routine, which the program entry calls. */
/* # The C view of a text: a zero-terminated run of bytes. */
/* # The formatter: one object for the whole process (its null object). */
/* # One format in progress: its pieces, how many of them were handed out, */
/* # and the buffer its text is assembled in. */
/* # One piece of a format: the text before a directive, the directive with */
/* # both percent signs, and the value formatted for it. */
/* # A chained hash table whose rows are split lazily after each doubling. */
/* # A row: its position, the table mask its pairs were last sorted out at, */
/* # and its chain of pairs. */
/* # A pair keeps its key's hash, so that rows split without rehashing, and */
/* # its place among the pairs in the order they were added. */
/* # Scalar types: null objects, constants, and the do-nothing erase and */
/* # Initialize routines of the C half. */
/* # Three-way comparisons: -1, 0 or 1 (0 also for unordered floating values). */
/* # The value itself. */
/* # The value's 32-bit pattern. */
/* # Conversions between the scalar types, written Target@(value): each is */
/* # a C cast. */
/* # Characters (ASCII; codes compare as unsigned numbers). */
/* # The space and every code from 0 to 9; line feed and carriage return */
/* # are not white space. */
/* # The digit's value, or all ones for any other code. */
/* # The value of a hexadecimal digit; any other code fails. */
/* # String primitives: the only routines that know the two memory forms. */
/* # A new empty buffered string with room for 4 bytes. */
/* # Empties a buffered string and keeps its storage; a literal stays. */
/* # The gap position of a buffered string, the size of a literal. */
/* # Inserts `count` zero bytes before byte `offset`; the gap follows them. */
/* # Removes `count` bytes at `offset`; the gap is left there. */
/* # Reads up to `amount` bytes over existing bytes from `offset` on and */
/* # returns the count read. */
/* # A copy that no later change of `string` affects. */
/* # A zero-terminated view of the text, valid until the string changes. */
/* # Checked conversions: the number that the whole text is, blanks around */
/* # it allowed, with `error` (a string made by new@String) emptied; for any */
/* # other text 0, with "not a number" or "out of range for TYPE" in `error`. */
/* # Whole numbers are an optional sign, then decimal digits or "0x" and */
/* # hexadecimal digits; floating ones are read as the C library reads them */
/* # and must be finite. */
/* # Appends `character` in the language's own escape notation and returns */
/* # whether an escape group is left open. */
/* # String editing.  Every insertion goes through range_nulls_insert and */
/* # every removal through range_delete; the bytes are then copied in. */
/* # Written in C, as range_nulls_insert of one byte at the end and a store. */
/* #undef lower case macros */
#undef i386
#undef linux
#undef unix
#undef errno
#undef makedev
#undef major
#undef minor
#undef alloca

void String__character_prepend(
  String string,
  Character character)
{
    (void)String__character_insert(string, 0, character);
}

void String__character_insert(
  String string,
  Unsigned offset,
  Character character)
{
    (void)String__range_nulls_insert(string, offset, 1);
    String__store1(string, offset, character);
}

void String__character_delete(
  String string,
  Unsigned offset)
{
    if (!((offset < String__size_get(string)))) {
        System__assert_fail((String)"\nZarn_C.zrc", 887);
    }
    (void)String__range_delete(string, offset, 1);
}

/* # Inserts at the gap and leaves the gap after the new byte. */
void String__character_gap_insert(
  String string,
  Character character)
{
    (void)String__character_insert(string, String__front_size_get(string), character);
}

/* # Written in C, as range_insert of the whole of `from_string` at the end. */
void String__string_prepend(
  String to_string,
  String from_string)
{
    (void)String__range_insert(to_string, 0, from_string, 0, String__size_get(from_string));
}

void String__string_insert(
  String to_string,
  Unsigned to_offset,
  String from_string)
{
    (void)String__range_insert(to_string, to_offset, from_string, 0, String__size_get(from_string));
}

/* # Inserts at the gap and leaves the gap after the inserted text. */
void String__string_gap_insert(
  String to_string,
  String from_string)
{
    (void)String__range_insert(to_string, String__front_size_get(to_string), from_string, 0, String__size_get(from_string));
}

/* # Appends `string` to `buffer`: value first, target second, the shape of */
/* # every show routine. */
void String__buffer_append(
  String string,
  String buffer)
{
    (void)String__string_append(buffer, string);
}

/* # Written in C, as range_insert at the end. */
/* # Written in C, as range_nulls_insert followed by the byte copies; a */
/* # string inserted into itself finds its bytes from `to_offset` on */
/* # `count` bytes further up. */
/* # Overwrites `count` existing bytes, copying forward one byte at a time. */
void String__range_copy(
  String to_string,
  Unsigned to_offset,
  String from_string,
  Unsigned from_offset,
  Unsigned count)
{
    Unsigned index;
    index = 0;
    while ((index < count)) {
        String__store1(to_string, (to_offset+index), String__fetch1(from_string, (from_offset+index)));
        index = (index+1);
    }
}

/* # Written in C: erase for 0, else range_delete of the bytes from */
/* # `new_size` on, if there are any. */
/* # Removes and returns the first byte. */
Character String__lop(
  String string)
{
    Character character;
    character = String__fetch1(string, 0);
    (void)String__range_delete(string, 0, 1);
    return character;
}

void String__lower_case(
  String string)
{
    Unsigned size;
    Unsigned index;
    Character character;
    Character lower;
    size = String__size_get(string);
    index = 0;
    while ((index < size)) {
        character = String__fetch1(string, index);
        lower = Character__lower_case(character);
        if ((lower != character)) {
            String__store1(string, index, lower);
        }
        index = (index+1);
    }
}

void String__upper_case(
  String string)
{
    Unsigned size;
    Unsigned index;
    Character character;
    Character upper;
    size = String__size_get(string);
    index = 0;
    while ((index < size)) {
        character = String__fetch1(string, index);
        upper = Character__upper_case(character);
        if ((upper != character)) {
            String__store1(string, index, upper);
        }
        index = (index+1);
    }
}

void String__lower_case_append(
  String to_string,
  String from_string)
{
    Unsigned size;
    Unsigned index;
    size = String__size_get(from_string);
    index = 0;
    while ((index < size)) {
        (void)String__character_append(to_string, Character__lower_case(String__fetch1(from_string, index)));
        index = (index+1);
    }
}

void String__upper_case_append(
  String to_string,
  String from_string)
{
    Unsigned size;
    Unsigned index;
    size = String__size_get(from_string);
    index = 0;
    while ((index < size)) {
        (void)String__character_append(to_string, Character__upper_case(String__fetch1(from_string, index)));
        index = (index+1);
    }
}

/* # The number of leading bytes of `string` that are white space (when */
/* # `white` is true) or not white space (when it is false). */
Unsigned String__white_space_count(
  String string,
  Logical white)
{
    Unsigned size;
    Unsigned count;
    size = String__size_get(string);
    count = 0;
    while (((count < size)&&(Character__is_white_space(String__fetch1(string, count)) == white))) {
        count = (count+1);
    }
    return count;
}

/* # Moves the leading run of bytes that are not white space into `word` */
/* # (emptied first, or new when it is the null string) and returns it. */
String String__word_lop(
  String string,
  String word)
{
    Unsigned count;
    if ((word == String__null)) {
        word = String__new();
    } else {
        (void)String__trim(word, 0);
    }
    count = String__white_space_count(string, Logical__false);
    if ((count != 0)) {
        (void)String__range_append(word, string, 0, count);
        (void)String__range_delete(string, 0, count);
    }
    return word;
}

/* # Removes the leading white space of `string`; unless `white_space` is */
/* # the null string, it is emptied and receives the removed bytes. */
void String__white_space_lop(
  String string,
  String white_space)
{
    Unsigned count;
    count = String__white_space_count(string, Logical__true);
    if ((white_space != String__null)) {
        (void)String__trim(white_space, 0);
        (void)String__range_append(white_space, string, 0, count);
    }
    if ((count != 0)) {
        (void)String__range_delete(string, 0, count);
    }
}

/* # String comparison, hashing and conversion. */
/* # Compares two ranges byte by byte as unsigned values: -1, 0 or 1; a */
/* # proper prefix is less than the longer range. */
Integer String__range_compare(
  String string1,
  Unsigned offset1,
  Unsigned count1,
  String string2,
  Unsigned offset2,
  Unsigned count2)
{
    Unsigned count;
    Unsigned index;
    Character character1;
    Character character2;
    count = count1;
    if ((count2 < count)) {
        count = count2;
    }
    index = 0;
    while ((index < count)) {
        character1 = String__fetch1(string1, (offset1+index));
        character2 = String__fetch1(string2, (offset2+index));
        if ((character1 < character2)) {
            return -1;
        }
        if ((character1 > character2)) {
            return 1;
        }
        index = (index+1);
    }
    if ((count1 < count2)) {
        return -1;
    }
    if ((count1 > count2)) {
        return 1;
    }
    return 0;
}

Logical String__range_equal(
  String string1,
  Unsigned offset1,
  Unsigned count1,
  String string2,
  Unsigned offset2,
  Unsigned count2)
{
    return (String__range_compare(string1, offset1, count1, string2, offset2, count2) == 0);
}

Integer String__compare(
  String string1,
  String string2)
{
    return String__range_compare(string1, 0, String__size_get(string1), string2, 0, String__size_get(string2));
}

/* # Equal texts, whatever the forms of the two strings. */
Logical String__equal(
  String string1,
  String string2)
{
    Unsigned size;
    size = String__size_get(string1);
    if ((size != String__size_get(string2))) {
        return Logical__false;
    }
    return (String__range_compare(string1, 0, size, string2, 0, size) == 0);
}

/* # The sum of the byte values.  Written in C, over the text's pieces. */
/* # The length of the common prefix of the two texts. */
Unsigned String__partial_match(
  String string,
  String pattern)
{
    Unsigned size;
    Unsigned index;
    size = String__size_get(string);
    if ((String__size_get(pattern) < size)) {
        size = String__size_get(pattern);
    }
    index = 0;
    while (((index < size)&&(String__fetch1(string, index) == String__fetch1(pattern, index)))) {
        index = (index+1);
    }
    return index;
}

/* # True when `suffix` is strictly shorter than `full` and ends it. */
Logical String__suffix_match(
  String suffix,
  String full)
{
    Unsigned suffix_size;
    Unsigned full_size;
    suffix_size = String__size_get(suffix);
    full_size = String__size_get(full);
    if ((suffix_size >= full_size)) {
        return Logical__false;
    }
    return String__range_equal(suffix, 0, suffix_size, full, (full_size-suffix_size), suffix_size);
}

/* # Leading blanks and tabs are skipped; "0x" or "0X" selects radix 16; */
/* # then hexadecimal digits are taken, whatever the radix, up to the first */
/* # other byte. */
Unsigned String__unsigned_convert(
  String string)
{
    Unsigned size;
    Unsigned index;
    Unsigned radix;
    Unsigned number;
    size = String__size_get(string);
    index = 0;
    while (((index < size)&&(((String__fetch1(string, index) == ((Character)' '))||(String__fetch1(string, index) == ((Character)'\011')))))) {
        index = (index+1);
    }
    radix = 10;
    if ((((index+1) < size)&&(String__fetch1(string, index) == ((Character)'0'))&&(((String__fetch1(string, (index+1)) == ((Character)'x'))||(String__fetch1(string, (index+1)) == ((Character)'X')))))) {
        radix = 16;
        index = (index+2);
    }
    number = 0;
    while (((index < size)&&Character__is_hex_digit(String__fetch1(string, index)))) {
        number = ((number*radix)+Character__hexadecimal_convert(String__fetch1(string, index)));
        index = (index+1);
    }
    return number;
}

/* # An optional "-", then decimal digits up to the first other byte. */
Integer String__integer_convert(
  String string)
{
    Unsigned size;
    Unsigned index;
    Logical negative;
    Unsigned number;
    size = String__size_get(string);
    index = 0;
    negative = ((size != 0)&&(String__fetch1(string, 0) == ((Character)'-')));
    if (negative) {
        index = 1;
    }
    number = 0;
    while (((index < size)&&Character__is_decimal_digit(String__fetch1(string, index)))) {
        number = ((number*10)+Character__decimal_convert(String__fetch1(string, index)));
        index = (index+1);
    }
    if (negative) {
        number = (0-number);
    }
    return ((Integer)(number));
}

Logical String__is_c_keyword(
  String string)
{
    return String__c_keyword_match(string, Logical__false);
}

/* # Whether `string` (lower-cased first when `lower` is true) is one of */
/* # the words reserved in C, found through its first byte. */
Logical String__c_keyword_match(
  String string,
  Logical lower)
{
    Character first;
    if ((String__size_get(string) == 0)) {
        return Logical__false;
    }
    first = String__fetch1(string, 0);
    if (lower) {
        first = Character__lower_case(first);
    }
    switch (first) {
        case 'a':
            return (String__keyword_equal(string, ((String)"\003asm"), lower)||String__keyword_equal(string, ((String)"\004auto"), lower));
            break;
        case 'b':
            return String__keyword_equal(string, ((String)"\005break"), lower);
            break;
        case 'c':
            return (String__keyword_equal(string, ((String)"\004case"), lower)||String__keyword_equal(string, ((String)"\004char"), lower)||String__keyword_equal(string, ((String)"\005const"), lower)||String__keyword_equal(string, ((String)"\010continue"), lower));
            break;
        case 'd':
            return (String__keyword_equal(string, ((String)"\007default"), lower)||String__keyword_equal(string, ((String)"\002do"), lower)||String__keyword_equal(string, ((String)"\006double"), lower));
            break;
        case 'e':
            return (String__keyword_equal(string, ((String)"\004else"), lower)||String__keyword_equal(string, ((String)"\004enum"), lower)||String__keyword_equal(string, ((String)"\006extern"), lower));
            break;
        case 'f':
            return (String__keyword_equal(string, ((String)"\005float"), lower)||String__keyword_equal(string, ((String)"\003for"), lower));
            break;
        case 'g':
            return String__keyword_equal(string, ((String)"\004goto"), lower);
            break;
        case 'i':
            return (String__keyword_equal(string, ((String)"\002if"), lower)||String__keyword_equal(string, ((String)"\006inline"), lower)||String__keyword_equal(string, ((String)"\003int"), lower));
            break;
        case 'l':
            return String__keyword_equal(string, ((String)"\004long"), lower);
            break;
        case 'r':
            return (String__keyword_equal(string, ((String)"\010register"), lower)||String__keyword_equal(string, ((String)"\010restrict"), lower)||String__keyword_equal(string, ((String)"\006return"), lower));
            break;
        case 's':
            return (String__keyword_equal(string, ((String)"\005short"), lower)||String__keyword_equal(string, ((String)"\006signed"), lower)||String__keyword_equal(string, ((String)"\006sizeof"), lower)||String__keyword_equal(string, ((String)"\006static"), lower)||String__keyword_equal(string, ((String)"\006struct"), lower)||String__keyword_equal(string, ((String)"\006switch"), lower));
            break;
        case 't':
            return (String__keyword_equal(string, ((String)"\007typedef"), lower)||String__keyword_equal(string, ((String)"\006typeof"), lower));
            break;
        case 'u':
            return (String__keyword_equal(string, ((String)"\005union"), lower)||String__keyword_equal(string, ((String)"\010unsigned"), lower));
            break;
        case 'v':
            return (String__keyword_equal(string, ((String)"\004void"), lower)||String__keyword_equal(string, ((String)"\010volatile"), lower));
            break;
        case 'w':
            return String__keyword_equal(string, ((String)"\005while"), lower);
            break;
    }
    return Logical__false;
}

/* # Whether `string` (lower-cased first when `lower` is true) is the text */
/* # `keyword`. */
Logical String__keyword_equal(
  String string,
  String keyword,
  Logical lower)
{
    Unsigned size;
    Unsigned index;
    Character character;
    size = String__size_get(keyword);
    if ((String__size_get(string) != size)) {
        return Logical__false;
    }
    index = 0;
    while ((index < size)) {
        character = String__fetch1(string, index);
        if (lower) {
            character = Character__lower_case(character);
        }
        if ((character != String__fetch1(keyword, index))) {
            return Logical__false;
        }
        index = (index+1);
    }
    return Logical__true;
}

/* # Escaping. */
/* # Appends `character` as it stands inside a C character or string */
/* # literal: an octal escape has three digits, so that a digit after it is */
/* # not taken into it. */
void String__c_character_append(
  String string,
  Character character)
{
    Unsigned code;
    switch (character) {
        case '\042':
        case '\047':
        case '\134':
            (void)String__character_append(string, ((Character)'\134'));
            (void)String__character_append(string, character);
            break;
        case '\012':
            (void)String__character_append(string, ((Character)'\134'));
            (void)String__character_append(string, ((Character)'n'));
            break;
        case '\011':
            (void)String__character_append(string, ((Character)'\134'));
            (void)String__character_append(string, ((Character)'t'));
            break;
        case '\015':
            (void)String__character_append(string, ((Character)'\134'));
            (void)String__character_append(string, ((Character)'r'));
            break;
        default:
            if (Character__is_printing(character)) {
                (void)String__character_append(string, character);
            } else {
                code = (((Unsigned)(character))&255);
                (void)String__character_append(string, ((Character)'\134'));
                (void)String__character_append(string, ((Character)((48+((code>>6))))));
                (void)String__character_append(string, ((Character)((48+((((code>>3))&7))))));
                (void)String__character_append(string, ((Character)((48+((code&7))))));
            }
            break;
    }
}

/* # Output. */
/* # Writes every byte of `string`.  Written in C, as put@Character of each */
/* # byte in turn. */
/* # Writes to standard output. */
void String__p(
  String string)
{
    (void)String__put(string, Out_Stream__standard);
}

/* # Writes to standard error. */
void String__d(
  String string)
{
    (void)String__put(string, Out_Stream__error);
}

/* # Writes `buffer`, flushes the stream and empties the buffer. */
void String__flush(
  String buffer,
  Out_Stream out_stream)
{
    (void)String__put(buffer, out_stream);
    (void)Out_Stream__flush(out_stream);
    (void)String__trim(buffer, 0);
}

/* # Arrays: growable vectors of pointer-sized words.  The primitives test */
/* # every index; scalars travel in the words through the C half's CAST. */
/* # Empties the array and keeps its slots. */
/* # Opens `count` slots before `index`, each holding `element`. */
/* # Copies `count` elements over existing ones (the ranges may overlap). */
/* # Appends all elements of `from_array` in order. */
void Array__array_append(
  Array to_array,
  Array from_array)
{
    Unsigned count;
    Unsigned to_index;
    count = Array__size_get(from_array);
    if ((count != 0)) {
        to_index = Array__size_get(to_array);
        (void)Array__range_insert(to_array, to_index, count, ((void *)(((void *)Array__fetch1(from_array, 0)))));
        (void)Array__transfer(to_array, to_index, from_array, 0, count);
    }
}

/* # A new array with the same element words. */
Array Array__copy_shallow(
  Array array)
{
    Array copy;
    copy = Array__new();
    (void)Array__array_append(copy, array);
    return copy;
}

void Array__insert(
  Array array,
  Unsigned index,
  void *element)
{
    (void)Array__range_insert(array, index, 1, ((void *)(element)));
}

void Array__delete(
  Array array,
  Unsigned index)
{
    (void)Array__range_delete(array, index, 1);
}

/* # Removes and returns the first element. */
void * Array__lop(
  Array array)
{
    void *element;
    if (!((Array__size_get(array) != 0))) {
        System__assert_fail((String)"\nZarn_C.zrc", 1467);
    }
    element = ((void *)Array__fetch1(array, 0));
    (void)Array__delete(array, 0);
    return element;
}

/* # Removes and returns the last element. */
void * Array__pop(
  Array array)
{
    Unsigned size;
    void *element;
    size = Array__size_get(array);
    if (!((size != 0))) {
        System__assert_fail((String)"\nZarn_C.zrc", 1478);
    }
    element = ((void *)Array__fetch1(array, (size-1)));
    (void)Array__trim(array, (size-1));
    return element;
}

void Array__reverse(
  Array array)
{
    Unsigned low;
    Unsigned high;
    void *element;
    low = 0;
    high = Array__size_get(array);
    while (((low+1) < high)) {
        high = (high-1);
        element = ((void *)Array__fetch1(array, low));
        Array__store1(array, low, ((void *)Array__fetch1(array, high)));
        Array__store1(array, high, element);
        low = (low+1);
    }
}

/* # Equal sizes and `element_equal` true for every pair of elements, tried */
/* # in ascending order. */
Logical Array__equal(
  Array array1,
  Array array2,
  Logical (*element_equal)(void *, void *))
{
    Unsigned size;
    Unsigned index;
    size = Array__size_get(array1);
    if ((size != Array__size_get(array2))) {
        return Logical__false;
    }
    index = 0;
    while ((index < size)) {
        if (!element_equal(((void *)Array__fetch1(array1, index)), ((void *)Array__fetch1(array2, index)))) {
            return Logical__false;
        }
        index = (index+1);
    }
    return Logical__true;
}

/* # The sum of the element hashes. */
Unsigned Array__hash(
  Array array,
  Unsigned (*element_hash)(void *))
{
    Unsigned size;
    Unsigned hash;
    Unsigned index;
    size = Array__size_get(array);
    hash = 0;
    index = 0;
    while ((index < size)) {
        hash = (hash+element_hash(((void *)Array__fetch1(array, index))));
        index = (index+1);
    }
    return hash;
}

/* # A bottom-up merge sort that uses the array itself as its second */
/* # buffer: a copy of the n elements is appended, the passes merge runs of */
/* # doubling length from one half into the other, and the last pass */
/* # always writes the lower half.  On a tie the element of the right run */
/* # comes first.  Written in C, with the runtime's own comparisons of */
/* # scalars made in line. */
/* # Removes every element equal to the element kept just before it. */
void Array__unique(
  Array array,
  Logical (*equal_routine)(void *, void *))
{
    Unsigned size;
    Unsigned kept;
    Unsigned index;
    void *element;
    size = Array__size_get(array);
    if ((size > 1)) {
        kept = 1;
        index = 1;
        while ((index < size)) {
            element = ((void *)Array__fetch1(array, index));
            if (!equal_routine(((void *)Array__fetch1(array, (kept-1))), element)) {
                Array__store1(array, kept, element);
                kept = (kept+1);
            }
            index = (index+1);
        }
        (void)Array__trim(array, kept);
    }
}

void Array__xvisit(
  Array array,
  void (*visit_routine)(void *))
{
    Unsigned size;
    Unsigned index;
    size = Array__size_get(array);
    index = 0;
    while ((index < size)) {
        (void)visit_routine(((void *)Array__fetch1(array, index)));
        index = (index+1);
    }
}

void Array__put(
  Array array,
  Out_Stream out_stream,
  void (*element_put)(void *, Out_Stream))
{
    Unsigned size;
    Unsigned index;
    size = Array__size_get(array);
    index = 0;
    while ((index < size)) {
        (void)element_put(((void *)Array__fetch1(array, index)), out_stream);
        index = (index+1);
    }
}

/* # Writes "[", the elements separated by ", " and "]". */
void Array__print(
  Array array,
  Out_Stream out_stream,
  void (*element_print)(void *, Out_Stream))
{
    Unsigned size;
    Unsigned index;
    (void)Character__put(((Character)'['), out_stream);
    size = Array__size_get(array);
    index = 0;
    while ((index < size)) {
        if ((index != 0)) {
            (void)String__put(((String)"\002, "), out_stream);
        }
        (void)element_print(((void *)Array__fetch1(array, index)), out_stream);
        index = (index+1);
    }
    (void)Character__put(((Character)']'), out_stream);
}

/* # The formatting routine of arrays: "[", the elements separated by ", ", */
/* # "]", each element formatted by `f_routine` under the directive that */
/* # selected the array. */
String Array__f(
  Array array,
  String (*f_routine)(void *))
{
    String value;
    String directive;
    Unsigned size;
    Unsigned index;
    String t__0;
    value = Format__field_next();
    directive = String__read_only_copy(value);
    (void)String__trim(value, 0);
    (void)String__character_append(value, ((Character)'['));
    size = Array__size_get(array);
    index = 0;
    while ((index < size)) {
        if ((index != 0)) {
            (void)String__string_append(value, ((String)"\002, "));
        }
        (void)String__string_append(value, (t__0 = String__form(directive), String__divide((t__0), f_routine(((void *)Array__fetch1(array, index))))));
        index = (index+1);
    }
    (void)String__character_append(value, ((Character)']'));
    return value;
}

/* # Formatted text.  form@(format) % f@(value1) / f@(value2) starts a */
/* # frame, lets each value's formatting routine fill the next field, and */
/* # assembles the text.  Frames and fields are pooled and reused, so a */
/* # steady stream of formats allocates nothing. */
/* # The process-wide formatter; its arrays are made by the first call. */
Format Format__one_and_only(void)
{
    Format format;
    format = Format__null;
    if (!format->initialized) {
        format->available_frames = Array__new();
        format->frames = Array__new();
        format->frame_count = 0;
        format->field_count = 0;
        format->initialized = Logical__true;
    }
    return format;
}

/* # A frame from the pool or a new one, pushed on the stack of formats. */
Format_Frame Format__frame_allocate(
  Format format)
{
    Format_Frame frame;
    frame = Format_Frame__null;
    if ((Array__size_get(format->available_frames) == 0)) {
        frame = Format_Frame__create();
        format->frame_count = (format->frame_count+1);
    } else {
        frame = ((Format_Frame)Array__pop(format->available_frames));
        frame->index = 0;
    }
    (void)Array__append(format->frames, ((void *)(frame)));
    return frame;
}

/* # Pops `frame`, which must be the current one, and returns it and its */
/* # fields to the pools. */
void Format__frame_release(
  Format format,
  Format_Frame frame)
{
    Array frames;
    Unsigned size;
    Array fields;
    Unsigned index;
    frames = format->frames;
    size = Array__size_get(frames);
    if (!(((size != 0)&&(((Format_Frame)Array__fetch1(frames, (size-1))) == frame)))) {
        System__assert_fail((String)"\nZarn_C.zrc", 1663);
    }
    (void)Array__trim(frames, (size-1));
    fields = frame->fields;
    index = 0;
    while ((index < Array__size_get(fields))) {
        (void)Format__field_release(format, ((Format_Field)Array__fetch1(fields, index)));
        index = (index+1);
    }
    (void)Array__trim(fields, 0);
    frame->index = 0;
    (void)Array__append(format->available_frames, ((void *)(frame)));
}

/* # A field from the pool (its strings emptied) or a new one. */
Format_Field Format__field_allocate(
  Format format)
{
    Format_Field field;
    Array available_fields;
    field = Format_Field__null;
    available_fields = format->available_fields;
    if ((Array__size_get(available_fields) == 0)) {
        field = Format_Field__new();
        field->before = String__new();
        field->control = String__new();
        field->value = String__new();
        format->field_count = (format->field_count+1);
    } else {
        field = ((Format_Field)Array__pop(available_fields));
        (void)String__trim(field->before, 0);
        (void)String__trim(field->control, 0);
        (void)String__trim(field->value, 0);
    }
    return field;
}

void Format__field_release(
  Format format,
  Format_Field field)
{
    (void)Array__append(format->available_fields, ((void *)(field)));
}

Format_Frame Format_Frame__create(void)
{
    Format_Frame frame;
    frame = Format_Frame__new();
    frame->result = String__new();
    return frame;
}

/* # The next field of the current frame, whose value now holds the */
/* # directive text; the frame's index moves past it. */
Format_Field Format__field_take(void)
{
    Array frames;
    Format_Frame frame;
    Array fields;
    Unsigned index;
    Format_Field field;
    String value;
    frames = Format__one_and_only()->frames;
    if (!((Array__size_get(frames) != 0))) {
        System__assert_fail((String)"\nZarn_C.zrc", 1716);
    }
    frame = ((Format_Frame)Array__fetch1(frames, (Array__size_get(frames)-1)));
    fields = frame->fields;
    index = frame->index;
    if (!((index < Array__size_get(fields)))) {
        System__assert_fail((String)"\nZarn_C.zrc", 1720);
    }
    frame->index = (index+1);
    field = ((Format_Field)Array__fetch1(fields, index));
    value = field->value;
    (void)String__trim(value, 0);
    (void)String__string_append(value, field->control);
    return field;
}

/* # The value of the next field, holding that field's directive text: the */
/* # first step of every formatting routine. */
String Format__field_next(void)
{
    return Format__field_take()->value;
}

/* # The position of the first "%" of `text` at or after `index`, or the */
/* # size of the text when there is none (`index` when it lies past it). */
/* # Starts a format: pushes a frame and splits `text` into fields, each a */
/* # run of plain text (a doubled percent sign standing for one) and the */
/* # directive after it. */
String String__form(
  String text)
{
    Format format;
    Format_Frame frame;
    Array fields;
    Unsigned size;
    Unsigned index;
    Format_Field field;
    String before;
    Logical directive;
    Unsigned run_end;
    format = Format__one_and_only();
    frame = Format__frame_allocate(format);
    fields = frame->fields;
    size = String__size_get(text);
    index = 0;
    while ((index < size)) {
        field = Format__field_allocate(format);
        (void)Array__append(fields, ((void *)(field)));
        before = field->before;
        directive = Logical__false;
        while (((index < size)&&!directive)) {
            run_end = String__percent_find(text, index);
            if ((run_end != index)) {
                (void)String__range_append(before, text, index, (run_end-index));
            }
            index = run_end;
            if ((index < size)) {
                index = (index+1);
                if (((index < size)&&(String__fetch1(text, index) == ((Character)'%')))) {
                    (void)String__character_append(before, ((Character)'%'));
                    index = (index+1);
                } else {
                    directive = Logical__true;
                }
            }
        }
        if (directive) {
            run_end = String__percent_find(text, index);
            if ((run_end < size)) {
                run_end = (run_end+1);
            }
            (void)String__range_append(field->control, text, (index-1), (run_end-index+1));
            index = run_end;
        }
    }
    return text;
}

/* # Only sequences its operands: form@(...) % f@(a) % f@(b) / f@(c). */
String String__remainder(
  String left,
  String right)
{
    return left;
}

/* # Ends a format: assembles the current frame's pieces into its result */
/* # buffer, releases the frame and returns the buffer, which stays valid */
/* # until the frame is used again.  When the outermost format ends, every */
/* # frame and field must be back in the pools. */
String String__divide(
  String left,
  String right)
{
    Format format;
    Array frames;
    Format_Frame frame;
    String result;
    Array fields;
    Unsigned index;
    Format_Field field;
    Unsigned pooled;
    Out_Stream stream;
    format = Format__one_and_only();
    frames = format->frames;
    if (!((Array__size_get(frames) != 0))) {
        System__assert_fail((String)"\nZarn_C.zrc", 1800);
    }
    frame = ((Format_Frame)Array__fetch1(frames, (Array__size_get(frames)-1)));
    result = frame->result;
    (void)String__trim(result, 0);
    fields = frame->fields;
    index = 0;
    while ((index < Array__size_get(fields))) {
        field = ((Format_Field)Array__fetch1(fields, index));
        if ((String__size_get(field->before) != 0)) {
            (void)String__string_append(result, field->before);
        }
        if ((String__size_get(field->value) != 0)) {
            (void)String__string_append(result, field->value);
        }
        index = (index+1);
    }
    (void)Format__frame_release(format, frame);
    if ((Array__size_get(frames) == 0)) {
        pooled = Array__size_get(format->available_frames);
        if ((pooled != format->frame_count)) {
            stream = Out_Stream__error;
            (void)Unsigned__decimal_put(pooled, stream);
            (void)String__put(((String)"\004 != "), stream);
            (void)Unsigned__decimal_put(format->frame_count, stream);
            (void)Character__put(((Character)'\012'), stream);
        }
        if (!((pooled == format->frame_count))) {
            System__assert_fail((String)"\nZarn_C.zrc", 1822);
        }
        if (!((Array__size_get(format->available_fields) == format->field_count))) {
            System__assert_fail((String)"\nZarn_C.zrc", 1823);
        }
    }
    return result;
}

/* # In-place formatting: a buffered string holds the format and receives */
/* # the output, its gap serving as the cursor. */
/* # Replaces the text of `buffer` by `format`, with the gap at 0. */
void String__format_prepare(
  String buffer,
  String format)
{
    (void)String__trim(buffer, 0);
    (void)String__string_append(buffer, format);
    (void)String__gap_set(buffer, 0);
}

/* # Scans from the gap for the next directive, turning each "%%" passed */
/* # into "%", and puts the gap at the directive's first "%"; returns its */
/* # position, or the text length when no directive is left. */
Unsigned String__format_begin(
  String buffer)
{
    Unsigned position;
    Logical found;
    position = String__front_size_get(buffer);
    found = Logical__false;
    while (((position < String__size_get(buffer))&&!found)) {
        if ((String__fetch1(buffer, position) != ((Character)'%'))) {
            position = (position+1);
        } else if ((((position+1) < String__size_get(buffer))&&(String__fetch1(buffer, (position+1)) == ((Character)'%')))) {
            (void)String__character_delete(buffer, (position+1));
            position = (position+1);
        } else {
            found = Logical__true;
        }
    }
    (void)String__gap_set(buffer, position);
    return position;
}

/* # Deletes the directive that follows the gap, once a formatter has */
/* # inserted its text before it. */
void String__format_end(
  String buffer,
  Unsigned anchor)
{
    Unsigned start;
    Unsigned size;
    Unsigned end;
    start = String__front_size_get(buffer);
    size = String__size_get(buffer);
    if (!(((anchor <= start)&&(start < size)&&(String__fetch1(buffer, start) == ((Character)'%'))))) {
        System__assert_fail((String)"\nZarn_C.zrc", 1868);
    }
    end = (start+1);
    while (((end < size)&&(String__fetch1(buffer, end) != ((Character)'%')))) {
        end = (end+1);
    }
    if ((end < size)) {
        end = (end+1);
    }
    (void)String__range_delete(buffer, start, (end-start));
}

/* # The formatting routines of the runtime's types.  Each takes the next */
/* # field's value (which holds the directive), reads the directive's */
/* # letters, empties the value and appends the formatted text to it. */
/* # Whether the directive text `directive` holds `letter`. */
Logical String__letter_find(
  String directive,
  Character letter)
{
    Unsigned size;
    Unsigned index;
    size = String__size_get(directive);
    index = 0;
    while ((index < size)) {
        if ((String__fetch1(directive, index) == letter)) {
            return Logical__true;
        }
        index = (index+1);
    }
    return Logical__false;
}

/* # Appends the digits of `number` in `radix` (2 to 16), most significant */
/* # first, in lower case. */
/* # Formats a number given as its magnitude and sign into `value`, which */
/* # holds the directive.  Digits and a quoted character set a pending */
/* # number that the next width or fill letter takes; `sign_letter`, */
/* # `y_letter` and `p_letter` tell whether the type knows the letters s, y */
/* # and p. */
String String__number_format(
  String value,
  Long_Unsigned magnitude,
  Logical negative,
  Logical sign_letter,
  Logical y_letter,
  Logical p_letter)
{
    Unsigned pending;
    Long_Unsigned radix;
    String prefix;
    Character fill;
    Unsigned left_width;
    Unsigned right_width;
    Logical commas;
    Logical plus;
    Logical upper;
    Logical spaces;
    Unsigned size;
    Unsigned index;
    Character letter;
    Unsigned count;
    Unsigned sign_size;
    Unsigned position;
    pending = 0;
    radix = 10ull;
    prefix = ((String)"\000");
    fill = ((Character)' ');
    left_width = 0;
    right_width = 0;
    commas = Logical__false;
    plus = Logical__false;
    upper = Logical__false;
    spaces = Logical__false;
    size = String__size_get(value);
    index = 0;
    while ((index < size)) {
        letter = String__fetch1(value, index);
        index = (index+1);
        switch (letter) {
            case 'c':
                commas = Logical__true;
                break;
            case 'd':
                radix = 10ull;
                prefix = ((String)"\000");
                break;
            case 'f':
                fill = ((Character)((pending&255)));
                pending = 0;
                break;
            case 'h':
                radix = 16ull;
                prefix = ((String)"\000");
                break;
            case 'y':
                if (y_letter) {
                    radix = 16ull;
                    prefix = ((String)"\000");
                }
                break;
            case 'l':
                left_width = pending;
                pending = 0;
                break;
            case 'r':
                right_width = pending;
                pending = 0;
                break;
            case 'o':
                radix = 8ull;
                prefix = ((String)"\0010");
                break;
            case 'x':
                radix = 16ull;
                prefix = ((String)"\0020x");
                break;
            case 's':
                if (sign_letter) {
                    plus = Logical__true;
                }
                break;
            case 'u':
                upper = Logical__true;
                break;
            case 'p':
                if (p_letter) {
                    spaces = Logical__true;
                }
                break;
            case '\047':
                if ((((index+1) < size)&&(String__fetch1(value, (index+1)) == ((Character)'\047')))) {
                    pending = ((Unsigned)(String__fetch1(value, index)));
                    index = (index+2);
                }
                break;
            default:
                if (Character__is_decimal_digit(letter)) {
                    pending = ((pending*10)+Character__decimal_convert(letter));
                }
                break;
        }
    }
    (void)String__trim(value, 0);
    if (spaces) {
        count = ((Unsigned)((magnitude&255ull)));
        while ((count != 0)) {
            (void)String__character_append(value, ((Character)' '));
            count = (count-1);
        }
        return value;
    }
    sign_size = 0;
    if (negative) {
        (void)String__character_append(value, ((Character)'-'));
        sign_size = 1;
    } else if (plus) {
        (void)String__character_append(value, ((Character)'+'));
        sign_size = 1;
    }
    (void)String__digits_append(value, magnitude, radix);
    if (commas) {
        position = String__size_get(value);
        while ((position > (sign_size+3))) {
            position = (position-3);
            (void)String__character_insert(value, position, ((Character)','));
        }
    }
    if (((fill == ((Character)' '))&&(String__size_get(prefix) != 0))) {
        (void)String__string_prepend(value, prefix);
    }
    while ((String__size_get(value) < right_width)) {
        (void)String__character_prepend(value, fill);
    }
    while ((String__size_get(value) < left_width)) {
        (void)String__character_append(value, fill);
    }
    if (((fill != ((Character)' '))&&(String__size_get(prefix) != 0))) {
        (void)String__string_prepend(value, prefix);
    }
    if (upper) {
        (void)String__upper_case(value);
    }
    return value;
}

/* # Letters: digits and a quoted character (pending number), c (commas), d */
/* # (decimal), f (fill), h and y (hexadecimal), l and r (left and right */
/* # justified), o (octal with "0"), x (hexadecimal with "0x"), u (upper */
/* # case) and p (as many blanks as the value modulo 256). */
String Unsigned__f(
  Unsigned number)
{
    return String__number_format(Format__field_next(), ((Long_Unsigned)(number)), Logical__false, Logical__false, Logical__true, Logical__true);
}

/* # As for Unsigned, without p, and with s: "+" before a value that is not */
/* # negative. */
String Integer__f(
  Integer number)
{
    Long_Unsigned magnitude;
    Logical negative;
    magnitude = ((Long_Unsigned)(number));
    negative = (number < 0);
    if (negative) {
        magnitude = (0ull-magnitude);
    }
    return String__number_format(Format__field_next(), magnitude, negative, Logical__true, Logical__true, Logical__false);
}

/* # As for Integer, without y. */
String Long_Integer__f(
  Long_Integer number)
{
    Long_Unsigned magnitude;
    Logical negative;
    magnitude = ((Long_Unsigned)(number));
    negative = (number < 0ll);
    if (negative) {
        magnitude = (0ull-magnitude);
    }
    return String__number_format(Format__field_next(), magnitude, negative, Logical__true, Logical__false, Logical__false);
}

/* # As for Long_Integer. */
String Long_Unsigned__f(
  Long_Unsigned number)
{
    return String__number_format(Format__field_next(), number, Logical__false, Logical__true, Logical__false, Logical__false);
}

/* # Sign-extended and formatted as an Integer. */
String Short__f(
  Short number)
{
    return Integer__f(((Integer)(number)));
}

/* # Formatted as an Unsigned. */
String Byte__f(
  Byte number)
{
    return Unsigned__f(((Unsigned)(number)));
}

/* # d: "1" or "0"; otherwise "true" or "false". */
String Logical__f(
  Logical logical)
{
    String value;
    Logical decimal;
    value = Format__field_next();
    decimal = String__letter_find(value, ((Character)'d'));
    (void)String__trim(value, 0);
    if (decimal) {
        if (logical) {
            (void)String__character_append(value, ((Character)'1'));
        } else {
            (void)String__character_append(value, ((Character)'0'));
        }
    } else if (logical) {
        (void)String__string_append(value, ((String)"\004true"));
    } else {
        (void)String__string_append(value, ((String)"\005false"));
    }
    return value;
}

/* # a: a C character literal; v (without a): a character literal of the */
/* # language; l or u: lower or upper case first; otherwise the character */
/* # itself. */
String Character__f(
  Character character)
{
    String value;
    Logical c_form;
    Logical visual;
    Unsigned size;
    Unsigned index;
    value = Format__field_next();
    c_form = Logical__false;
    visual = Logical__false;
    size = String__size_get(value);
    index = 0;
    while ((index < size)) {
        switch (String__fetch1(value, index)) {
            case 'a':
                c_form = Logical__true;
                break;
            case 'v':
                visual = Logical__true;
                break;
            case 'l':
                character = Character__lower_case(character);
                break;
            case 'u':
                character = Character__upper_case(character);
                break;
        }
        index = (index+1);
    }
    (void)String__trim(value, 0);
    if (c_form) {
        (void)String__character_append(value, ((Character)'\047'));
        (void)String__c_character_append(value, character);
        (void)String__character_append(value, ((Character)'\047'));
    } else if (visual) {
        (void)String__character_append(value, ((Character)'\047'));
        if (String__visual_character_append(value, Logical__false, character)) {
            (void)String__character_append(value, ((Character)'\134'));
        }
        (void)String__character_append(value, ((Character)'\047'));
    } else {
        (void)String__character_append(value, character);
    }
    return value;
}

/* # The number of bytes that the w letter leaves of `string`: each run of */
/* # white space and line feeds becomes one blank. */
Unsigned String__white_collapse_size(
  String string)
{
    Unsigned size;
    Unsigned count;
    Logical previous_space;
    Unsigned index;
    Character character;
    Logical space;
    size = String__size_get(string);
    count = 0;
    previous_space = Logical__false;
    index = 0;
    while ((index < size)) {
        character = String__fetch1(string, index);
        space = (Character__is_white_space(character)||(character == ((Character)'\012')));
        if ((!space||!previous_space)) {
            count = (count+1);
        }
        previous_space = space;
        index = (index+1);
    }
    return count;
}

/* # Letters: a (a C string literal), e (a literal in the runtime's literal */
/* # form, its length first: bytes C-escaped with a, copied without), k */
/* # ("___k" after a C keyword, tested after lower-casing when l is given), */
/* # l and u (lower and upper case), v (a string literal of the language) */
/* # and w (white space and line feeds become blanks, runs of them one). */
/* # As for numbers, digits and a quoted character set a pending number that */
/* # f (fill), r (right justified in that width) and l (left justified) */
/* # take; an l with no number pending is lower case. */
String String__f(
  String string)
{
    String value;
    Logical c_form;
    Logical literal_form;
    Logical keyword;
    Logical lower;
    Logical upper;
    Logical visual;
    Logical white;
    Unsigned pending;
    Logical pending_given;
    Character fill;
    Unsigned left_width;
    Unsigned right_width;
    Unsigned size;
    Unsigned index;
    Character letter;
    Logical quoted;
    Unsigned length;
    Logical backslash_mode;
    Logical previous_space;
    Character character;
    Logical written;
    value = Format__field_next();
    c_form = Logical__false;
    literal_form = Logical__false;
    keyword = Logical__false;
    lower = Logical__false;
    upper = Logical__false;
    visual = Logical__false;
    white = Logical__false;
    pending = 0;
    pending_given = Logical__false;
    fill = ((Character)' ');
    left_width = 0;
    right_width = 0;
    size = String__size_get(value);
    index = 0;
    while ((index < size)) {
        letter = String__fetch1(value, index);
        index = (index+1);
        switch (letter) {
            case 'a':
                c_form = Logical__true;
                break;
            case 'e':
                literal_form = Logical__true;
                break;
            case 'f':
                fill = ((Character)((pending&255)));
                pending = 0;
                pending_given = Logical__false;
                break;
            case 'k':
                keyword = Logical__true;
                break;
            case 'l':
                if (pending_given) {
                    left_width = pending;
                    pending = 0;
                    pending_given = Logical__false;
                } else {
                    lower = Logical__true;
                    upper = Logical__false;
                }
                break;
            case 'r':
                right_width = pending;
                pending = 0;
                pending_given = Logical__false;
                break;
            case 'u':
                upper = Logical__true;
                lower = Logical__false;
                break;
            case 'v':
                visual = Logical__true;
                break;
            case 'w':
                white = Logical__true;
                break;
            case '\047':
                if ((((index+1) < size)&&(String__fetch1(value, (index+1)) == ((Character)'\047')))) {
                    pending = ((Unsigned)(String__fetch1(value, index)));
                    pending_given = Logical__true;
                    index = (index+2);
                }
                break;
            default:
                if (Character__is_decimal_digit(letter)) {
                    pending = ((pending*10)+Character__decimal_convert(letter));
                    pending_given = Logical__true;
                }
                break;
        }
    }
    (void)String__trim(value, 0);
    quoted = (c_form||literal_form||visual);
    if (quoted) {
        (void)String__character_append(value, ((Character)'"'));
    }
    if (literal_form) {
        length = String__size_get(string);
        if (white) {
            length = String__white_collapse_size(string);
        }
        /* # The length is one byte, and 255 marks a buffered string: a */
        /* # longer text has no literal form. */
        if (!((length < 255))) {
            System__assert_fail((String)"\nZarn_C.zrc", 2223);
        }
        (void)String__c_character_append(value, ((Character)(length)));
    }
    backslash_mode = Logical__false;
    previous_space = Logical__false;
    size = String__size_get(string);
    index = 0;
    if ((!c_form&&!visual&&!white&&!lower&&!upper)) {
        (void)String__string_append(value, string);
        index = size;
    }
    while ((index < size)) {
        character = String__fetch1(string, index);
        index = (index+1);
        if (lower) {
            character = Character__lower_case(character);
        } else if (upper) {
            character = Character__upper_case(character);
        }
        written = Logical__true;
        if (white) {
            if ((Character__is_white_space(character)||(character == ((Character)'\012')))) {
                character = ((Character)' ');
                written = !previous_space;
                previous_space = Logical__true;
            } else {
                previous_space = Logical__false;
            }
        }
        if (written) {
            if (c_form) {
                (void)String__c_character_append(value, character);
            } else if (visual) {
                backslash_mode = String__visual_character_append(value, backslash_mode, character);
            } else {
                (void)String__character_append(value, character);
            }
        }
    }
    if (backslash_mode) {
        (void)String__character_append(value, ((Character)'\134'));
    }
    if (quoted) {
        (void)String__character_append(value, ((Character)'"'));
    }
    if ((keyword&&String__c_keyword_match(string, lower))) {
        (void)String__string_append(value, ((String)"\004___k"));
    }
    while ((String__size_get(value) < right_width)) {
        (void)String__character_prepend(value, fill);
    }
    while ((String__size_get(value) < left_width)) {
        (void)String__character_append(value, fill);
    }
    return value;
}

/* # The C library's text of a double, bounded by the size of the buffer; */
/* # declared here as the C library declares it. */
/* # Digits then e, f or g: the C library's floating format of that letter */
/* # with the digits as precision (the last letter wins); d: rounded to the */
/* # nearest whole number, halves away from zero; otherwise the f format */
/* # with the library's default precision. */
String Double__f(
  Double number)
{
    Format_Field field;
    String value;
    Character letter;
    Unsigned precision;
    Logical precise;
    Unsigned pending;
    Logical digits;
    Unsigned size;
    Unsigned index;
    Character character;
    Long_Integer whole;
    Double rest;
    Long_Unsigned magnitude;
    Logical negative;
    String format;
    Integer count;
    Unsigned length;
    field = Format__field_take();
    value = field->value;
    letter = ((Character)'f');
    precision = 0;
    precise = Logical__false;
    pending = 0;
    digits = Logical__false;
    size = String__size_get(value);
    index = 0;
    while ((index < size)) {
        character = String__fetch1(value, index);
        switch (character) {
            case 'd':
            case 'e':
            case 'f':
            case 'g':
                letter = character;
                precision = pending;
                precise = digits;
                pending = 0;
                digits = Logical__false;
                break;
            default:
                if (Character__is_decimal_digit(character)) {
                    pending = ((pending*10)+Character__decimal_convert(character));
                    digits = Logical__true;
                }
                break;
        }
        index = (index+1);
    }
    (void)String__trim(value, 0);
    if (((letter == ((Character)'d'))&&(number > -9.0e18)&&(number < 9.0e18))) {
        whole = ((Long_Integer)(number));
        rest = (number-((Double)(whole)));
        if ((rest >= 0.5)) {
            whole = ((Long_Integer)((Long_Unsigned)whole+(Long_Unsigned)1ll));
        } else if ((rest <= -0.5)) {
            whole = ((Long_Integer)((Long_Unsigned)whole-(Long_Unsigned)1ll));
        }
        magnitude = ((Long_Unsigned)(whole));
        negative = (whole < 0ll);
        if (negative) {
            magnitude = (0ull-magnitude);
        }
        return String__number_format(value, magnitude, negative, Logical__false, Logical__false, Logical__false);
    }
    format = field->control;
    (void)String__trim(format, 0);
    (void)String__character_append(format, ((Character)'%'));
    if ((letter == ((Character)'d'))) {
        precise = Logical__true;
        precision = 0;
        letter = ((Character)'f');
    }
    if (precise) {
        if ((precision > 999)) {
            precision = 999;
        }
        (void)String__character_append(format, ((Character)'.'));
        (void)Unsigned__buffer_append(precision, format);
    }
    (void)String__character_append(format, letter);
    (void)String__range_nulls_insert(value, 0, 1000);
    count = strfromd(String__Unix(value), 1000, String__Unix(format), number);
    length = 0;
    if ((count > 0)) {
        length = ((Unsigned)(count));
    }
    if ((length > 999)) {
        length = 999;
    }
    (void)String__trim(value, length);
    return value;
}

/* # Formatted as the Double of the same value. */
String Float__f(
  Float number)
{
    return Double__f(((Double)(number)));
}

/* # Hash tables.  The number of rows doubles as pairs are added; the pairs */
/* # of a row move to their new rows only when a search first touches the */
/* # row, so a growth never rehashes the whole table at once. */
/* # The hash of string keys, of good quality: similar keys ("key1", "key2", */
/* # ...) get unrelated values, and equal texts equal ones whatever their */
/* # forms.  Its values may change from one version to the next. */
/* # An empty table of two rows. */
Hash_Table Hash_Table__create(
  void *value_empty,
  Unsigned (*key_hash)(void *),
  Logical (*key_equal)(void *, void *),
  void (*key_show)(void *, String),
  void (*value_show)(void *, String))
{
    Hash_Table hash_table;
    Array rows;
    hash_table = Hash_Table__new();
    hash_table->buffer = String__new();
    hash_table->key_equal = ((Logical (*)(void *, void *))(key_equal));
    hash_table->key_hash = ((Unsigned (*)(void *))(key_hash));
    hash_table->key_show = ((void (*)(void *, String))(key_show));
    hash_table->mask = 1;
    hash_table->null_pair = Hash_Table_Pair__new();
    hash_table->pairs_added = 0;
    hash_table->power = 1;
    hash_table->size = 0;
    hash_table->trace_level = 0;
    hash_table->value_empty = value_empty;
    hash_table->value_show = ((void (*)(void *, String))(value_show));
    rows = hash_table->rows;
    (void)Array__append(rows, ((void *)(Hash_Table_Row__create(0))));
    (void)Array__append(rows, ((void *)(Hash_Table_Row__create(1))));
    if (!((hash_table->mask < Array__size_get(rows)))) {
        System__assert_fail((String)"\nZarn_C.zrc", 2394);
    }
    return hash_table;
}

Hash_Table_Row Hash_Table_Row__create(
  Unsigned index)
{
    Hash_Table_Row row;
    row = Hash_Table_Row__new();
    row->index = index;
    row->mask = 0;
    return row;
}

Hash_Table_Pair Hash_Table_Pair__create(
  void *key,
  void *value,
  Unsigned hash)
{
    Hash_Table_Pair pair;
    pair = Hash_Table_Pair__new();
    pair->key = key;
    pair->value = value;
    pair->hash = hash;
    return pair;
}

/* # The row that holds, or would hold, a key of hash `hash`.  Its pairs */
/* # may still sit in the rows it was split from by earlier doublings: the */
/* # rows hash & m for m = mask, mask / 2, ..., 1 are swept, each once per */
/* # mask, moving every pair to its own row.  A row that an earlier search */
/* # swept at this mask had every row below it swept then too, so the sweep */
/* # stops there: each row costs one sweep per doubling, not one per level. */
Hash_Table_Row Hash_Table__row_lookup(
  Hash_Table hash_table,
  void *key,
  Unsigned hash)
{
    Unsigned mask;
    Array rows;
    Hash_Table_Row row;
    Unsigned last_swept;
    Unsigned m;
    Unsigned home;
    Hash_Table_Row swept;
    Array pairs;
    Unsigned index;
    Hash_Table_Pair pair;
    Unsigned target;
    Unsigned last;
    mask = hash_table->mask;
    rows = hash_table->rows;
    row = ((Hash_Table_Row)Array__fetch1(rows, (hash&mask)));
    last_swept = (mask+1);
    m = mask;
    while ((m != 0)) {
        home = (hash&m);
        if ((home != last_swept)) {
            swept = ((Hash_Table_Row)Array__fetch1(rows, home));
            if ((swept->mask == mask)) {
                break;
            }
            pairs = swept->pairs;
            index = 0;
            while ((index < Array__size_get(pairs))) {
                pair = ((Hash_Table_Pair)Array__fetch1(pairs, index));
                target = (pair->hash&mask);
                if ((target == home)) {
                    index = (index+1);
                } else {
                    (void)Array__append(((Hash_Table_Row)Array__fetch1(rows, target))->pairs, ((void *)(pair)));
                    last = (Array__size_get(pairs)-1);
                    Array__store1(pairs, index, (void *)(((Hash_Table_Pair)Array__fetch1(pairs, last))));
                    (void)Array__trim(pairs, last);
                }
            }
            swept->mask = mask;
            last_swept = home;
        }
        m = (m>>1);
    }
    return row;
}

/* # The index in `row` of the pair whose key equals `key`, or the row's */
/* # size when there is none. */
Unsigned Hash_Table__pair_find(
  Hash_Table hash_table,
  Hash_Table_Row row,
  void *key,
  Unsigned hash)
{
    Array pairs;
    Unsigned size;
    Unsigned index;
    Hash_Table_Pair pair;
    pairs = row->pairs;
    size = Array__size_get(pairs);
    index = 0;
    while ((index < size)) {
        pair = ((Hash_Table_Pair)Array__fetch1(pairs, index));
        if (((pair->hash == hash)&&hash_table->key_equal(((void *)(pair->key)), ((void *)(key))))) {
            return index;
        }
        index = (index+1);
    }
    return size;
}

/* # Adds a pair to `row`; the table doubles its rows when half their */
/* # number falls below the number of pairs held before. */
void Hash_Table__pair_add(
  Hash_Table hash_table,
  Hash_Table_Row row,
  void *key,
  void *value,
  Unsigned hash)
{
    Hash_Table_Pair pair;
    Unsigned size;
    Array rows;
    Unsigned count;
    Unsigned index;
    pair = Hash_Table_Pair__create(((void *)(key)), ((void *)(value)), hash);
    pair->order = hash_table->pairs_added;
    hash_table->pairs_added = (pair->order+1);
    (void)Array__append(row->pairs, ((void *)(pair)));
    size = hash_table->size;
    hash_table->size = (size+1);
    rows = hash_table->rows;
    count = Array__size_get(rows);
    if (((count>>1) < size)) {
        index = count;
        while ((index < (count+count))) {
            (void)Array__append(rows, ((void *)(Hash_Table_Row__create(index))));
            index = (index+1);
        }
        hash_table->mask = (Array__size_get(rows)-1);
    }
    if (!((hash_table->mask < Array__size_get(rows)))) {
        System__assert_fail((String)"\nZarn_C.zrc", 2502);
    }
}

/* # Starts a trace line in the table's buffer: "OPERATION@Hash_Table(*, " */
/* # and the key. */
String Hash_Table__trace_begin(
  Hash_Table hash_table,
  String operation,
  void *key)
{
    String buffer;
    buffer = hash_table->buffer;
    (void)String__trim(buffer, 0);
    (void)String__string_append(buffer, operation);
    (void)String__string_append(buffer, ((String)"\017@Hash_Table(*, "));
    (void)hash_table->key_show(((void *)(key)), buffer);
    return buffer;
}

/* # The value of `key`, or the table's empty value. */
void * Hash_Table__lookup(
  Hash_Table hash_table,
  void *key)
{
    Unsigned hash;
    Hash_Table_Row row;
    Unsigned index;
    Logical found;
    void *value;
    Unsigned trace_level;
    String buffer;
    hash = hash_table->key_hash(((void *)(key)));
    row = Hash_Table__row_lookup(hash_table, ((void *)(key)), hash);
    index = Hash_Table__pair_find(hash_table, row, ((void *)(key)), hash);
    found = (index < Array__size_get(row->pairs));
    value = hash_table->value_empty;
    if (found) {
        value = ((Hash_Table_Pair)Array__fetch1(row->pairs, index))->value;
    }
    trace_level = hash_table->trace_level;
    if (((found&&(trace_level >= 1))||(trace_level >= 2))) {
        buffer = Hash_Table__trace_begin(hash_table, ((String)"\006lookup"), ((void *)(key)));
        (void)String__string_append(buffer, ((String)"\005) => "));
        (void)hash_table->value_show(((void *)(value)), buffer);
        (void)String__character_append(buffer, ((Character)'\012'));
        (void)String__put(buffer, Out_Stream__error);
    }
    return value;
}

/* # Gives an existing pair of an equal key the new value (its key stays) */
/* # and returns true; otherwise adds a pair and returns false. */
Logical Hash_Table__insert(
  Hash_Table hash_table,
  void *key,
  void *value)
{
    Unsigned hash;
    Hash_Table_Row row;
    Unsigned index;
    Logical found;
    String buffer;
    hash = hash_table->key_hash(((void *)(key)));
    row = Hash_Table__row_lookup(hash_table, ((void *)(key)), hash);
    index = Hash_Table__pair_find(hash_table, row, ((void *)(key)), hash);
    found = (index < Array__size_get(row->pairs));
    if (found) {
        ((Hash_Table_Pair)Array__fetch1(row->pairs, index))->value = value;
    } else {
        (void)Hash_Table__pair_add(hash_table, row, ((void *)(key)), ((void *)(value)), hash);
    }
    if ((hash_table->trace_level != 0)) {
        buffer = Hash_Table__trace_begin(hash_table, ((String)"\006insert"), ((void *)(key)));
        (void)String__string_append(buffer, ((String)"\002, "));
        (void)hash_table->value_show(((void *)(value)), buffer);
        (void)String__string_append(buffer, ((String)"\005) => "));
        if (found) {
            (void)String__string_append(buffer, ((String)"\005true\n"));
        } else {
            (void)String__string_append(buffer, ((String)"\006false\n"));
        }
        (void)String__put(buffer, Out_Stream__error);
    }
    return found;
}

/* # Like insert, but an existing pair also takes the new key; returns the */
/* # previous value, or the empty value when the key was absent. */
void * Hash_Table__replace(
  Hash_Table hash_table,
  void *key,
  void *value)
{
    Unsigned hash;
    Hash_Table_Row row;
    Unsigned index;
    Hash_Table_Pair pair;
    void *previous;
    String buffer;
    hash = hash_table->key_hash(((void *)(key)));
    row = Hash_Table__row_lookup(hash_table, ((void *)(key)), hash);
    index = Hash_Table__pair_find(hash_table, row, ((void *)(key)), hash);
    pair = hash_table->null_pair;
    if ((index < Array__size_get(row->pairs))) {
        pair = ((Hash_Table_Pair)Array__fetch1(row->pairs, index));
    }
    previous = hash_table->value_empty;
    if ((pair == hash_table->null_pair)) {
        (void)Hash_Table__pair_add(hash_table, row, ((void *)(key)), ((void *)(value)), hash);
    } else {
        if (!((pair->hash == hash))) {
            System__assert_fail((String)"\nZarn_C.zrc", 2587);
        }
        previous = pair->value;
        pair->key = key;
        pair->value = value;
    }
    if ((hash_table->trace_level != 0)) {
        buffer = Hash_Table__trace_begin(hash_table, ((String)"\006insert"), ((void *)(key)));
        (void)String__string_append(buffer, ((String)"\002, "));
        (void)hash_table->value_show(((void *)(value)), buffer);
        (void)String__string_append(buffer, ((String)"\005) => "));
        (void)hash_table->value_show(((void *)(previous)), buffer);
        (void)String__character_append(buffer, ((Character)'\012'));
        (void)String__put(buffer, Out_Stream__error);
    }
    return previous;
}

/* # Removes the pair of an equal key, keeping the order of the rest of its */
/* # row, and returns true; false when there is none.  The table's size */
/* # counts the pairs it holds, so a table whose entries come and go does */
/* # not keep growing. */
Logical Hash_Table__delete(
  Hash_Table hash_table,
  void *key)
{
    Unsigned hash;
    Hash_Table_Row row;
    Unsigned index;
    hash = hash_table->key_hash(((void *)(key)));
    row = Hash_Table__row_lookup(hash_table, ((void *)(key)), hash);
    index = Hash_Table__pair_find(hash_table, row, ((void *)(key)), hash);
    if ((index == Array__size_get(row->pairs))) {
        return Logical__false;
    }
    (void)Array__delete(row->pairs, index);
    hash_table->size = (hash_table->size-1);
    return Logical__true;
}

Logical Hash_Table__is_in(
  Hash_Table hash_table,
  void *key)
{
    Unsigned hash;
    Hash_Table_Row row;
    hash = hash_table->key_hash(((void *)(key)));
    row = Hash_Table__row_lookup(hash_table, ((void *)(key)), hash);
    return (Hash_Table__pair_find(hash_table, row, ((void *)(key)), hash) < Array__size_get(row->pairs));
}

/* # The stored key equal to `key`, or `key` itself: one copy of equal keys */
/* # is shared. */
void * Hash_Table__key_lookup(
  Hash_Table hash_table,
  void *key)
{
    Unsigned hash;
    Hash_Table_Row row;
    Unsigned index;
    void *result;
    hash = hash_table->key_hash(((void *)(key)));
    row = Hash_Table__row_lookup(hash_table, ((void *)(key)), hash);
    index = Hash_Table__pair_find(hash_table, row, ((void *)(key)), hash);
    result = key;
    if ((index < Array__size_get(row->pairs))) {
        result = ((Hash_Table_Pair)Array__fetch1(row->pairs, index))->key;
    }
    return result;
}

/* # Every pair of the table, in the order the pairs were added: a key given */
/* # a new value keeps its place, a key deleted and added again comes last. */
/* # The array is new; its pairs are the table's own, so a value stored into */
/* # one of them is the key's value in the table. */
Array Hash_Table__pairs(
  Hash_Table hash_table)
{
    Array pairs;
    Array rows;
    Unsigned index;
    pairs = Array__new();
    rows = hash_table->rows;
    index = 0;
    while ((index < Array__size_get(rows))) {
        (void)Array__array_append(pairs, ((Hash_Table_Row)Array__fetch1(rows, index))->pairs);
        index = (index+1);
    }
    (void)Array__sort(pairs, ((Integer (*)(void *, void *))(Hash_Table_Pair__order_compare)));
    return pairs;
}

/* # Orders two pairs as they were added. */
Integer Hash_Table_Pair__order_compare(
  Hash_Table_Pair pair1,
  Hash_Table_Pair pair2)
{
    return Unsigned__compare(pair1->order, pair2->order);
}

/* # Writes every row with its pairs, built in the table's buffer. */
void Hash_Table__show(
  Hash_Table hash_table,
  Out_Stream out_stream)
{
    String buffer;
    Array rows;
    Unsigned index;
    Hash_Table_Row row;
    Array pairs;
    Unsigned pair_index;
    Hash_Table_Pair pair;
    String t__0;
    String t__1;
    String t__2;
    String t__3;
    buffer = hash_table->buffer;
    (void)String__trim(buffer, 0);
    rows = hash_table->rows;
    index = 0;
    while ((index < Array__size_get(rows))) {
        row = ((Hash_Table_Row)Array__fetch1(rows, index));
        (void)String__string_append(buffer, (t__0 = String__form(((String)"\035Row[%d% index:%d% mask:%d%]: ")), t__1 = Unsigned__f(index), t__2 = Unsigned__f(row->index), String__divide(String__remainder(String__remainder((t__0), t__1), t__2), Unsigned__f(row->mask))));
        pairs = row->pairs;
        pair_index = 0;
        while ((pair_index < Array__size_get(pairs))) {
            pair = ((Hash_Table_Pair)Array__fetch1(pairs, pair_index));
            (void)String__string_append(buffer, (t__3 = String__form(((String)"\012(hash:%x% ")), String__divide((t__3), Unsigned__f(pair->hash))));
            (void)hash_table->key_show(((void *)(pair->key)), buffer);
            (void)String__character_append(buffer, ((Character)' '));
            (void)hash_table->value_show(((void *)(pair->value)), buffer);
            (void)String__character_append(buffer, ((Character)')'));
            pair_index = (pair_index+1);
        }
        (void)String__character_append(buffer, ((Character)'\012'));
        index = (index+1);
    }
    (void)String__put(buffer, out_stream);
}

/* # Streams over the C library's files.  The null input stream is standard */
/* # input and the null output stream standard error; the open routines */
/* # return them on failure. */
/* # Runs `command` through the shell and reads its standard output. */
/* # Closing a pipe waits for its command. */
/* # The next byte, or all ones at the end of the input. */
/* # The next line without its line feed and carriage returns, in `line` */
/* # (a new string when it is the null string). */
/* # Whether the last read found the end of the input with nothing before */
/* # it: line_read found no more line (a last line without its line feed is */
/* # still read as a line), character_read gave the end-of-input value. */
/* # Every remaining byte, in `contents` (a new string when it is the null */
/* # string). */
/* # The tagged-text readers return true when they did not find what was */
/* # asked for. */
/* # Creates or truncates the file. */
/* # Runs `command` through the shell with the stream as its input. */
/* # System services.  Every runtime check and every failed assertion ends */
/* # in fail@System, which calls the installed fail routine, reports the */
/* # kind, file and line on standard error and aborts. */
/* # The results only let generated code use the calls as values. */
/* # Runs `command` through the shell and returns its status. */
/* # The Unix library provides these three; here they fail. */
/* # Writes "File:FILE, Line:N: MESSAGE" on standard error and aborts. */
/* # The runtime's start-up: the stream globals and the streams of the */
/* # system object. */







/* {Zarn_C} stuff: */

/* {Logical} stuff: */

/* {Character} stuff: */

/* {Byte} stuff: */

/* {Short} stuff: */

/* {Integer} stuff: */

/* {Unsigned} stuff: */

/* {Long_Integer} stuff: */

/* {Long_Unsigned} stuff: */

/* {Float} stuff: */

/* {Double} stuff: */

/* {Quad} stuff: */

/* {String} stuff: */

/* {Array} stuff: */

/* {In_Stream} stuff: */

/* {Out_Stream} stuff: */

/* {System} stuff: */

/* {System_Jump_Buffer} stuff: */

/* {Unix_String} stuff: */

Unix_String Unix_String__null;
/* {Format} stuff: */

struct Format__Struct Format__Initial = {
    0,
    (Array)0,
    (Array)0,
    (Array)0,
    0,
    0,
};

Format Format__null = &Format__Initial;
void Format__erase(
  Format format)
{
    format->initialized = 0;
    if (format->available_fields == 0) {
	format->available_fields = Array__new();
    } else {
	Array__erase(format->available_fields);
    }
    if (format->available_frames == 0) {
	format->available_frames = Array__new();
    } else {
	Array__erase(format->available_frames);
    }
    if (format->frames == 0) {
	format->frames = Array__new();
    } else {
	Array__erase(format->frames);
    }
    format->frame_count = 0;
    format->field_count = 0;
}

Format Format__new(void)
{
    Format format;
    extern void *malloc(__SIZE_TYPE__);

    format = (Format)malloc(sizeof(*format));
    format->initialized = Logical__null;
    format->available_fields = Array__new();
    format->available_frames = Array__new();
    format->frames = Array__new();
    format->frame_count = Unsigned__null;
    format->field_count = Unsigned__null;
    return format;
}

void Format__Initialize(void)
{
    Format__erase(Format__null);
}

/* {Format_Frame} stuff: */

struct Format_Frame__Struct Format_Frame__Initial = {
    (Array)0,
    0,
    &String__Initial,
};

Format_Frame Format_Frame__null = &Format_Frame__Initial;
void Format_Frame__erase(
  Format_Frame format_frame)
{
    if (format_frame->fields == 0) {
	format_frame->fields = Array__new();
    } else {
	Array__erase(format_frame->fields);
    }
    format_frame->index = 0;
    format_frame->result = String__null;
}

Format_Frame Format_Frame__new(void)
{
    Format_Frame format_frame;
    extern void *malloc(__SIZE_TYPE__);

    format_frame = (Format_Frame)malloc(sizeof(*format_frame));
    format_frame->fields = Array__new();
    format_frame->index = Unsigned__null;
    format_frame->result = String__null;
    return format_frame;
}

void Format_Frame__Initialize(void)
{
    Format_Frame__erase(Format_Frame__null);
}

/* {Format_Field} stuff: */

struct Format_Field__Struct Format_Field__Initial = {
    &String__Initial,
    &String__Initial,
    &String__Initial,
};

Format_Field Format_Field__null = &Format_Field__Initial;
void Format_Field__erase(
  Format_Field format_field)
{
    format_field->before = String__null;
    format_field->control = String__null;
    format_field->value = String__null;
}

Format_Field Format_Field__new(void)
{
    Format_Field format_field;
    extern void *malloc(__SIZE_TYPE__);

    format_field = (Format_Field)malloc(sizeof(*format_field));
    format_field->before = String__null;
    format_field->control = String__null;
    format_field->value = String__null;
    return format_field;
}

void Format_Field__Initialize(void)
{
    Format_Field__erase(Format_Field__null);
}

/* {Hash_Table} stuff: */

struct Hash_Table__Struct Hash_Table__Initial = {
    &String__Initial,
    0,
    0,
    0,
    0,
    (Hash_Table_Pair)0,
    0,
    0,
    (Array)0,
    0,
    0,
    0,
    0,
};

Hash_Table Hash_Table__null = &Hash_Table__Initial;
void Hash_Table__erase(
  Hash_Table hash_table)
{
    hash_table->buffer = String__null;
	hash_table->key_equal = 0;
	hash_table->key_hash = 0;
	hash_table->key_show = 0;
    hash_table->mask = 0;
    if (hash_table->null_pair == 0) {
	hash_table->null_pair = Hash_Table_Pair__new();
    } else {
	Hash_Table_Pair__erase(hash_table->null_pair);
    }
    hash_table->pairs_added = 0;
    hash_table->power = 0;
    if (hash_table->rows == 0) {
	hash_table->rows = Array__new();
    } else {
	Array__erase(hash_table->rows);
    }
    hash_table->size = 0;
    hash_table->trace_level = 0;
    /* value_empty (type Value) is parameterized */
	hash_table->value_show = 0;
}

Hash_Table Hash_Table__new(void)
{
    Hash_Table hash_table;
    extern void *malloc(__SIZE_TYPE__);

    hash_table = (Hash_Table)malloc(sizeof(*hash_table));
    hash_table->buffer = String__null;
    hash_table->key_equal = 0;
    hash_table->key_hash = 0;
    hash_table->key_show = 0;
    hash_table->mask = Unsigned__null;
    hash_table->null_pair = Hash_Table_Pair__new();
    hash_table->pairs_added = Unsigned__null;
    hash_table->power = Unsigned__null;
    hash_table->rows = Array__new();
    hash_table->size = Unsigned__null;
    hash_table->trace_level = Unsigned__null;
    hash_table->value_empty = 0;
    hash_table->value_show = 0;
    return hash_table;
}

void Hash_Table__Initialize(void)
{
    Hash_Table__erase(Hash_Table__null);
}

/* {Hash_Table_Row} stuff: */

struct Hash_Table_Row__Struct Hash_Table_Row__Initial = {
    0,
    0,
    (Array)0,
};

Hash_Table_Row Hash_Table_Row__null = &Hash_Table_Row__Initial;
void Hash_Table_Row__erase(
  Hash_Table_Row hash_table_row)
{
    hash_table_row->index = 0;
    hash_table_row->mask = 0;
    if (hash_table_row->pairs == 0) {
	hash_table_row->pairs = Array__new();
    } else {
	Array__erase(hash_table_row->pairs);
    }
}

Hash_Table_Row Hash_Table_Row__new(void)
{
    Hash_Table_Row hash_table_row;
    extern void *malloc(__SIZE_TYPE__);

    hash_table_row = (Hash_Table_Row)malloc(sizeof(*hash_table_row));
    hash_table_row->index = Unsigned__null;
    hash_table_row->mask = Unsigned__null;
    hash_table_row->pairs = Array__new();
    return hash_table_row;
}

void Hash_Table_Row__Initialize(void)
{
    Hash_Table_Row__erase(Hash_Table_Row__null);
}

/* {Hash_Table_Pair} stuff: */

struct Hash_Table_Pair__Struct Hash_Table_Pair__Initial = {
    0,
    0,
    0,
    0,
};

Hash_Table_Pair Hash_Table_Pair__null = &Hash_Table_Pair__Initial;
void Hash_Table_Pair__erase(
  Hash_Table_Pair hash_table_pair)
{
    /* key (type Key) is parameterized */
    /* value (type Value) is parameterized */
    hash_table_pair->hash = 0;
    hash_table_pair->order = 0;
}

Hash_Table_Pair Hash_Table_Pair__new(void)
{
    Hash_Table_Pair hash_table_pair;
    extern void *malloc(__SIZE_TYPE__);

    hash_table_pair = (Hash_Table_Pair)malloc(sizeof(*hash_table_pair));
    hash_table_pair->key = 0;
    hash_table_pair->value = 0;
    hash_table_pair->hash = Unsigned__null;
    hash_table_pair->order = Unsigned__null;
    return hash_table_pair;
}

void Hash_Table_Pair__Initialize(void)
{
    Hash_Table_Pair__erase(Hash_Table_Pair__null);
}


