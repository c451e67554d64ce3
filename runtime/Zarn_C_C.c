/* Zarn_C_C.c: the C half of the Zarn runtime (see Zarn_C_C.h). */

/* POSIX (popen, fdopen) and BSD (sigaltstack, a signal's registers). */
#define _DEFAULT_SOURCE

/* The inline primitives of the header are defined here out of line. */
#define ZARN_C_C_HOT
#include "Zarn_C_C.h"

#include <errno.h>
#include <limits.h>
#include <math.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>

/* ---------------------------------------------------------------- */
/* Failure checks                                                   */
/* ---------------------------------------------------------------- */

/* Reports carry the line of the failed check itself, so every check is
 * a macro expanded where it stands. */
#define ZARN_C_C_FILE_NAME ((String) "\012Zarn_C_C.c")
#define ZARN_C_C_FAIL(kind) System__fail((String)(kind), ZARN_C_C_FILE_NAME, __LINE__)
#define ZARN_C_C_CHECK(condition, kind) ((condition) ? (void)0 : ZARN_C_C_FAIL(kind))
#define STRING_CHECK(condition) ZARN_C_C_CHECK(condition, "\006String")
#define ARRAY_CHECK(condition) ZARN_C_C_CHECK(condition, "\005Array")
#define ASSERTION "\011Assertion"
#define ASSERTION_CHECK(condition) ZARN_C_C_CHECK(condition, ASSERTION)

/* The failing ends of the header's inline index checks.  They stand
 * first, so that the lines their reports give stay put as the rest of
 * the file changes. */
void Zarn_C_C__string_index_fail(void)
{
    ZARN_C_C_FAIL("\006String");
}

void Zarn_C_C__array_index_fail(void)
{
    ZARN_C_C_FAIL("\005Array");
}

/* A stream that is closed, or the null stream, read or written; a write
 * that did not reach its file. Every check of a kind reports one line. */
static ZARN_C_C_NORETURN void stream_fail(void)
{
    ZARN_C_C_FAIL("\006Stream");
}

static ZARN_C_C_NORETURN void write_fail(void)
{
    ZARN_C_C_FAIL("\005Write");
}

/* The failing end of the header's whole-number division and shifts. */
void Zarn_C_C__arithmetic_fail(void)
{
    ZARN_C_C_FAIL("\012Arithmetic");
}

/* A store into a string constant of the program (see String__store1). */
void Zarn_C_C__literal_store_fail(void)
{
    ZARN_C_C_FAIL("\024String literal store");
}

/* A store into a field of a null object (see Zarn_C_C__object_store). */
void Zarn_C_C__null_store_fail(void)
{
    ZARN_C_C_FAIL("\021Null object store");
}

static int stream_is_usable(FILE *stream);
#define STREAM_CHECK(stream) (stream_is_usable(stream) ? (void)0 : stream_fail())
#define WRITE_CHECK(condition) ((condition) ? (void)0 : write_fail())

/* The Character value that stands for the end of input. */
#define END_OF_INPUT 0xFFFFFFFFu

/* Limits of the 32-bit sizes of strings and arrays. */
#define UNSIGNED_LIMIT 0xFFFFFFFFu

/* ---------------------------------------------------------------- */
/* Memory                                                           */
/* ---------------------------------------------------------------- */

void *Zarn_C__allocate(size_t size)
{
    return ZARN_C_C_ALLOCATE(size);
}

/* malloc and its kin themselves, for the many small blocks of a program. */
#include "Zarn_C_C_blocks.c"

#ifdef ZARN_C_C_COLLECT
/* The collector starts before the program entry's first allocation. */
__attribute__((constructor)) static void collector_start(void)
{
    GC_INIT();
}
#endif

/* ---------------------------------------------------------------- */
/* Scalar types                                                     */
/* ---------------------------------------------------------------- */

#define SCALAR_DEFINE(name, c_type)                                                      \
    name name##__null = 0;                                                               \
    void name##__erase(name value)                                                       \
    {                                                                                    \
        (void)value;                                                                     \
    }                                                                                    \
    void name##__Initialize(void) {}
ZARN_C_C_SCALARS(SCALAR_DEFINE)
#undef SCALAR_DEFINE

Logical Logical__true = 1;
Logical Logical__false = 0;

Integer Integer__zero = 0;
Integer Integer__one = 1;
Integer Integer__negative_one = -1;
Integer Integer__minimum = INT32_MIN;
Integer Integer__maximum = INT32_MAX;

Unsigned Unsigned__maximum = UINT32_MAX;

Long_Integer Long_Integer__zero = 0;
Long_Integer Long_Integer__one = 1;
Long_Integer Long_Integer__negative_one = -1;
Long_Integer Long_Integer__minimum = INT64_MIN;
Long_Integer Long_Integer__maximum = INT64_MAX;

Long_Unsigned Long_Unsigned__zero = 0;
Long_Unsigned Long_Unsigned__one = 1;
Long_Unsigned Long_Unsigned__minimum = 0;
Long_Unsigned Long_Unsigned__maximum = UINT64_MAX;

Unsigned Float__hash(Float value)
{
    uint32_t pattern;

    memcpy(&pattern, &value, sizeof pattern);
    return pattern;
}

System_Jump_Buffer System_Jump_Buffer__null;

void System_Jump_Buffer__Initialize(void) {}

/* ---------------------------------------------------------------- */
/* Characters                                                       */
/* ---------------------------------------------------------------- */

Character Character__lower_case(Character character)
{
    return Character__is_upper_case(character) ? character + ('a' - 'A') : character;
}

Character Character__upper_case(Character character)
{
    return Character__is_lower_case(character) ? character - ('a' - 'A') : character;
}

Unsigned Character__decimal_convert(Character character)
{
    return Character__is_decimal_digit(character) ? character - '0' : UNSIGNED_LIMIT;
}

Unsigned Character__hexadecimal_convert(Character character)
{
    ASSERTION_CHECK(Character__is_hex_digit(character));
    if (Character__is_decimal_digit(character)) {
        return character - '0';
    }
    return Character__lower_case(character) - 'a' + 10;
}

void Character__put(Character character, Out_Stream out_stream)
{
    STREAM_CHECK(out_stream);
    putc((int)(character & 0xFFu), out_stream);
}

/* ---------------------------------------------------------------- */
/* Strings: memory forms                                            */
/* ---------------------------------------------------------------- */

union String__Union String__Initial;
String String__null = &String__Initial;

/* The byte view of a string (see String__is_buffered). */
static unsigned char *string_bytes(String string)
{
    return (unsigned char *)string;
}

/* The header of a string that must be buffered (String failure if not). */
#define STRING_HEADER(string) (STRING_CHECK(String__is_buffered(string)), &(string)->header)

/* The text of a string as two contiguous pieces (the back one may be
 * empty), without moving anything. */
struct string_pieces {
    const unsigned char *front;
    Unsigned front_size;
    const unsigned char *back;
    Unsigned back_size;
};

static struct string_pieces string_pieces_get(String string)
{
    struct string_pieces pieces;

    if (String__is_literal(string)) {
        pieces.front = string_bytes(string) + 1;
        pieces.front_size = string_bytes(string)[0];
        pieces.back = pieces.front + pieces.front_size;
        pieces.back_size = 0;
    } else {
        struct String__Header *header = &string->header;

        pieces.front = header->buffer;
        pieces.front_size = header->front_size;
        pieces.back_size = header->total_size - header->front_size;
        pieces.back = header->buffer + header->limit - pieces.back_size;
    }
    return pieces;
}

/* The text in one run, the gap of a buffered string moved to its end
 * when it lies inside. */
static const unsigned char *string_text(String string)
{
    if (String__is_literal(string)) {
        return string_bytes(string) + 1;
    }
    if (string->header.front_size != string->header.total_size) {
        String__gap_set(string, string->header.total_size);
    }
    return string->header.buffer;
}

/* Writes every byte of the text (zero bytes included). */
static void string_write(String string, FILE *stream)
{
    struct string_pieces pieces = string_pieces_get(string);

    STREAM_CHECK(stream);
    fwrite(pieces.front, 1, pieces.front_size, stream);
    fwrite(pieces.back, 1, pieces.back_size, stream);
}

/* ---------------------------------------------------------------- */
/* Strings: primitives                                              */
/* ---------------------------------------------------------------- */

String String__new(void)
{
    String string = ZARN_C_C_ALLOCATE(sizeof *string);
    unsigned char *buffer = ZARN_C_C_ALLOCATE_BYTES(4);

    STRING_CHECK(string != NULL && buffer != NULL);
    memset(string, 0, sizeof *string);
    string->header.size = STRING__BUFFERED_MARKER;
    string->header.buffer = buffer;
    string->header.limit = 4;
    return string;
}

Unsigned String__limit_get(String string)
{
    return String__is_buffered(string) ? string->header.limit : string_bytes(string)[0];
}

void String__gap_set(String string, Unsigned gap)
{
    struct String__Header *header = STRING_HEADER(string);
    Unsigned gap_size;

    STRING_CHECK(gap <= header->total_size && header->front_size <= header->total_size);
    STRING_CHECK(header->total_size <= header->limit);
    gap_size = header->limit - header->total_size;
    if (gap < header->front_size) {
        memmove(header->buffer + gap + gap_size, header->buffer + gap,
                header->front_size - gap);
    } else if (gap > header->front_size) {
        memmove(header->buffer + header->front_size,
                header->buffer + header->front_size + gap_size, gap - header->front_size);
    }
    header->front_size = gap;
}

void String__Realloc(String string, Unsigned new_limit)
{
    struct String__Header *header = STRING_HEADER(string);
    Unsigned back_size;
    unsigned char *buffer = header->buffer;

    STRING_CHECK(new_limit > header->total_size);
    back_size = header->total_size - header->front_size;
    if (new_limit < header->limit) {
        memmove(buffer + new_limit - back_size, buffer + header->limit - back_size, back_size);
        buffer = ZARN_C_C_REALLOCATE(buffer, new_limit);
        STRING_CHECK(buffer != NULL);
    } else if (new_limit > header->limit) {
        buffer = ZARN_C_C_REALLOCATE(buffer, new_limit);
        STRING_CHECK(buffer != NULL);
        memmove(buffer + new_limit - back_size, buffer + header->limit - back_size, back_size);
    }
    header->buffer = buffer;
    header->limit = new_limit;
}

/* Doubles the limit of a buffered string until `needed` bytes fit
 * (or to exactly `needed` past 32 bits), then reallocates once. */
static void string_grow(String string, uint64_t needed)
{
    uint64_t new_limit = string->header.limit;

    while (new_limit < needed) {
        new_limit *= 2;
    }
    if (new_limit > UNSIGNED_LIMIT) {
        new_limit = needed;
    }
    String__Realloc(string, (Unsigned)new_limit);
}

/* Opens `count` bytes before text byte `offset` as range_nulls_insert
 * does, without zeroing them, and returns their address.  Appends at
 * the gap, the common case, move nothing. */
static unsigned char *string_room_make(String string, Unsigned offset, Unsigned count)
{
    struct String__Header *header = STRING_HEADER(string);

    STRING_CHECK(offset <= header->total_size);
    /* The size is 32 bits: a text that would not fit must not wrap. */
    STRING_CHECK(count <= UNSIGNED_LIMIT - header->total_size);
    if (offset != header->front_size) {
        String__gap_set(string, offset);
    }
    if (count > header->limit - header->total_size) {
        string_grow(string, (uint64_t)header->total_size + count);
    }
    header->front_size += count;
    header->total_size += count;
    return header->buffer + offset;
}

void String__range_nulls_insert(String string, Unsigned offset, Unsigned count)
{
    memset(string_room_make(string, offset, count), 0, count);
}

void String__range_delete(String string, Unsigned offset, Unsigned count)
{
    struct String__Header *header = STRING_HEADER(string);

    STRING_CHECK(count <= header->total_size && offset <= header->total_size - count);
    String__gap_set(string, offset);
    header->total_size -= count;
}

Unsigned String__read(String string, Unsigned offset, Unsigned amount, In_Stream in_stream)
{
    struct String__Header *header = STRING_HEADER(string);

    STRING_CHECK(amount <= header->total_size && offset <= header->total_size - amount);
    String__gap_set(string, header->total_size);
    STREAM_CHECK(in_stream);
    return (Unsigned)fread(header->buffer + offset, 1, amount, in_stream);
}

/* Appends `count` bytes at the end of a buffered string.  The bytes may
 * lie inside the string's own buffer, which growth may move. */
static void string_bytes_append(String string, const unsigned char *bytes, Unsigned count)
{
    Unsigned offset = String__size_get(string);
    unsigned char *copy = NULL;

    if (count != 0 && String__is_buffered(string)) {
        uintptr_t start = (uintptr_t)string->header.buffer;
        uintptr_t address = (uintptr_t)bytes;

        if (address >= start && address < start + string->header.limit) {
            copy = ZARN_C_C_ALLOCATE_BYTES(count);
            STRING_CHECK(copy != NULL);
            memcpy(copy, bytes, count);
            bytes = copy;
        }
    }
    memcpy(string_room_make(string, offset, count), bytes, count);
    if (copy != NULL) {
        ZARN_C_C_RELEASE(copy);
    }
}

static void string_text_append(String to_string, String from_string)
{
    struct string_pieces pieces = string_pieces_get(from_string);

    string_bytes_append(to_string, pieces.front, pieces.front_size);
    string_bytes_append(to_string, pieces.back, pieces.back_size);
}

String String__writable_copy(String string)
{
    String copy = String__new();

    string_text_append(copy, string);
    return copy;
}

/* The memory of the program and of the libraries loaded with it, where
 * C puts string constants (read-only, or, by some compilers, writable):
 * the mappings of their files, read from /proc/self/maps at the first
 * look.  A read-only copy, on the heap, lies outside them.  A library
 * loaded later is not among them; a store into its constants ends in a
 * Memory failure, or goes through where its compiler made them writable.
 * Without /proc nothing is known to be static. */
#define STATIC_RANGE_LIMIT 256

static uintptr_t static_ranges[STATIC_RANGE_LIMIT][2];
static int static_range_count = -1;

static void static_ranges_read(void)
{
    FILE *maps = fopen("/proc/self/maps", "r");
    char line[1024];
    unsigned long start;
    unsigned long end;
    int path;

    static_range_count = 0;
    if (maps == NULL) {
        return;
    }
    while (static_range_count < STATIC_RANGE_LIMIT && fgets(line, sizeof line, maps) != NULL) {
        path = 0;
        if (sscanf(line, "%lx-%lx %*s %*s %*s %*s %n", &start, &end, &path) >= 2 && path > 0 &&
            line[path] == '/') {
            static_ranges[static_range_count][0] = start;
            static_ranges[static_range_count][1] = end;
            static_range_count++;
        }
    }
    fclose(maps);
}

Logical Zarn_C_C__is_static(const void *address)
{
    uintptr_t place = (uintptr_t)address;
    int index;

    if (static_range_count < 0) {
        static_ranges_read();
    }
    for (index = 0; index < static_range_count; index++) {
        if (place >= static_ranges[index][0] && place < static_ranges[index][1]) {
            return 1;
        }
    }
    return 0;
}

String String__read_only_copy(String string)
{
    struct String__Header *header;
    unsigned char *literal;

    if (String__is_literal(string)) {
        return string;
    }
    header = &string->header;
    if (header->total_size >= STRING__BUFFERED_MARKER) {
        return String__writable_copy(string);
    }
    String__gap_set(string, header->total_size);
    literal = ZARN_C_C_ALLOCATE_BYTES(header->total_size + 2u);
    STRING_CHECK(literal != NULL);
    literal[0] = (unsigned char)header->total_size;
    memcpy(literal + 1, header->buffer, header->total_size);
    literal[header->total_size + 1] = 0;
    return (String)(void *)literal;
}

char *String__Unix(String string)
{
    struct String__Header *header;

    if (String__is_literal(string)) {
        return (char *)string_bytes(string) + 1;
    }
    header = &string->header;
    if (header->total_size == header->limit) {
        STRING_CHECK(header->total_size <= UNSIGNED_LIMIT - 4);
        String__Realloc(string, header->total_size + 4);
    }
    String__gap_set(string, header->total_size);
    header->buffer[header->total_size] = 0;
    return (char *)header->buffer;
}

void String__put(String string, Out_Stream out_stream)
{
    string_write(string, out_stream);
}

void String__unix_append(String string, char *text)
{
    size_t length = strlen(text);

    STRING_CHECK(length <= UNSIGNED_LIMIT);
    string_bytes_append(string, (const unsigned char *)text, (Unsigned)length);
}

Double String__double_convert(String string)
{
    return atof(String__Unix(string));
}

Float String__float_convert(String string)
{
    return (Float)String__double_convert(string);
}

/* ---------------------------------------------------------------- */
/* Strings: checked conversions to numbers                          */
/* ---------------------------------------------------------------- */

enum number_reading { NUMBER_READ, NUMBER_BAD, NUMBER_TOO_LARGE };

static Logical is_blank(unsigned char byte)
{
    return byte == ' ' || byte == '\t';
}

/* Empties `error`, or puts the message of a bad reading in it. */
static void number_report(String error, enum number_reading reading, const char *type_name)
{
    ASSERTION_CHECK(String__is_buffered(error));
    String__erase(error);
    if (reading == NUMBER_BAD) {
        String__unix_append(error, "not a number");
    } else if (reading == NUMBER_TOO_LARGE) {
        String__unix_append(error, "out of range for ");
        String__unix_append(error, (char *)type_name);
    }
}

/* A whole number that is the whole text: blanks, an optional sign,
 * decimal digits or "0x" and hexadecimal digits, blanks. */
static enum number_reading whole_read(String string, Logical *negative, Long_Unsigned *magnitude)
{
    const unsigned char *text = (const unsigned char *)String__Unix(string);
    const unsigned char *end = text + String__size_get(string);
    Long_Unsigned radix = 10, number = 0;
    enum number_reading reading = NUMBER_READ;
    const unsigned char *digits;

    while (text < end && is_blank(*text)) text++;
    while (end > text && is_blank(end[-1])) end--;
    *negative = text < end && *text == '-';
    if (text < end && (*text == '-' || *text == '+')) text++;
    if (end - text > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        radix = 16;
        text += 2;
    }
    digits = text;
    for (; text < end; text++) {
        Unsigned digit = Character__is_hex_digit(*text) ? Character__hexadecimal_convert(*text) : 16;

        if (digit >= radix) return NUMBER_BAD;
        if (number > (ULLONG_MAX - digit) / radix) reading = NUMBER_TOO_LARGE;
        number = number * radix + digit;
    }
    *magnitude = number;
    return text == digits ? NUMBER_BAD : reading;
}

/* Each whole number type with its bounds: the most negative value's
 * magnitude and the largest value. */
#define WHOLE_CONVERSIONS(X)                                            \
    X(Byte, byte, 0, UCHAR_MAX)                                        \
    X(Short, short, -(Long_Unsigned)SHRT_MIN, SHRT_MAX)                \
    X(Integer, integer, -(Long_Unsigned)INT_MIN, INT_MAX)              \
    X(Unsigned, unsigned, 0, UINT_MAX)                                 \
    X(Long_Integer, long_integer, -(Long_Unsigned)LLONG_MIN, LLONG_MAX) \
    X(Long_Unsigned, long_unsigned, 0, ULLONG_MAX)

#define WHOLE_CONVERT_DEFINE(type, name, negative_limit, limit)                          \
    type String__##name##_checked_convert(String string, String error)                   \
    {                                                                                    \
        Logical negative;                                                                \
        Long_Unsigned magnitude = 0;                                                     \
        enum number_reading reading = whole_read(string, &negative, &magnitude);         \
                                                                                         \
        if (reading == NUMBER_READ && magnitude > (negative ? (Long_Unsigned)(negative_limit) : (Long_Unsigned)(limit))) { \
            reading = NUMBER_TOO_LARGE;                                                  \
        }                                                                                \
        number_report(error, reading, #type);                                            \
        if (reading != NUMBER_READ) return 0;                                            \
        /* The magnitude of the most negative value wraps to that value. */              \
        return negative ? (type)(Long_Integer)(0 - magnitude) : (type)magnitude;         \
    }
WHOLE_CONVERSIONS(WHOLE_CONVERT_DEFINE)
#undef WHOLE_CONVERT_DEFINE

/* A floating number that is the whole text, by the C library's reading:
 * finite, with blanks around it allowed; a value too large for the type
 * is out of range, one too small to be told from 0 reads as 0. */
#define FLOATING_CONVERT_DEFINE(type, name, c_convert)                                   \
    type String__##name##_checked_convert(String string, String error)                   \
    {                                                                                    \
        const char *text = String__Unix(string);                                         \
        const char *end = text + String__size_get(string);                               \
        char *stop;                                                                      \
        type number;                                                                     \
        enum number_reading reading = NUMBER_READ;                                       \
                                                                                         \
        while (end > text && is_blank((unsigned char)end[-1])) end--;                    \
        while (text < end && is_blank((unsigned char)*text)) text++;                     \
        errno = 0;                                                                       \
        number = text == end ? 0 : c_convert(text, &stop);                               \
        if (text == end || stop != end) {                                                \
            reading = NUMBER_BAD;                                                        \
        } else if (isinf(number) && errno == ERANGE) {                                   \
            reading = NUMBER_TOO_LARGE;                                                  \
        } else if (!isfinite(number)) {                                                  \
            reading = NUMBER_BAD;                                                        \
        }                                                                                \
        number_report(error, reading, #type);                                            \
        return reading == NUMBER_READ ? number : 0;                                      \
    }
FLOATING_CONVERT_DEFINE(Double, double, strtod)
FLOATING_CONVERT_DEFINE(Float, float, strtof)
#undef FLOATING_CONVERT_DEFINE

void String__Initialize(void) {}

/* The text as a C string for a file name or a command, or NULL when it
 * holds a zero byte: the C library would silently use a shorter name. */
static const char *string_c_name(String string)
{
    const char *text = String__Unix(string);

    return strlen(text) == String__size_get(string) ? text : NULL;
}

/* ---------------------------------------------------------------- */
/* Strings: editing                                                 */
/* ---------------------------------------------------------------- */

Unsigned String__percent_find(String text, Unsigned index)
{
    struct string_pieces pieces = string_pieces_get(text);
    const unsigned char *found;

    if (index < pieces.front_size) {
        found = memchr(pieces.front + index, '%', pieces.front_size - index);
        if (found != NULL) {
            return (Unsigned)(found - pieces.front);
        }
        index = pieces.front_size;
    }
    if (index - pieces.front_size < pieces.back_size) {
        found = memchr(pieces.back + (index - pieces.front_size), '%',
                       pieces.back_size - (index - pieces.front_size));
        if (found != NULL) {
            return pieces.front_size + (Unsigned)(found - pieces.back);
        }
        index = pieces.front_size + pieces.back_size;
    }
    return index;
}

/* Writes the digits of `number` in `radix` (2 to 16) backwards, ending
 * before `end`, and returns the first one.  Decimal numbers of 32 bits,
 * the common case, are divided by a constant in 32 bits, and the radixes
 * 2, 4, 8 and 16 taken by shifts; other radixes and wider decimal
 * numbers are divided in 64 bits.  There is room for 64 digits. */
static unsigned char *digits_write(unsigned char *end, Long_Unsigned number, Long_Unsigned radix)
{
    unsigned char *start = end;

    if (radix == 10 && number <= UNSIGNED_LIMIT) {
        Unsigned narrow = (Unsigned)number;

        do {
            *--start = (unsigned char)('0' + narrow % 10);
            narrow /= 10;
        } while (narrow != 0);
    } else if (radix == 2 || radix == 4 || radix == 8 || radix == 16) {
        unsigned shift = radix == 2 ? 1 : radix == 4 ? 2 : radix == 8 ? 3 : 4;

        do {
            *--start = (unsigned char)"0123456789abcdef"[number & (radix - 1)];
            number >>= shift;
        } while (number != 0);
    } else {
        do {
            *--start = (unsigned char)"0123456789abcdef"[number % radix];
            number /= radix;
        } while (number != 0);
    }
    return start;
}

/* Appends `count` bytes, which lie outside the string, at its end. */
static void string_outside_append(String string, const unsigned char *bytes, Unsigned count)
{
    if (!Zarn_C_C__string_end_append(string, bytes, count)) {
        string_bytes_append(string, bytes, count);
    }
}

void String__digits_append(String string, Long_Unsigned number, Long_Unsigned radix)
{
    unsigned char digits[64];
    unsigned char *start = digits_write(digits + sizeof digits, number, radix);

    string_outside_append(string, start, (Unsigned)(digits + sizeof digits - start));
}

/* What the letters of a number's directive ask for. */
struct number_directive {
    Long_Unsigned radix;
    const char *prefix;
    Unsigned prefix_size;
    Character fill;
    Unsigned left_width;
    Unsigned right_width;
    Logical commas;
    Logical plus;
    Logical upper;
    Logical spaces;
};

static void number_radix_set(struct number_directive *directive, Long_Unsigned radix,
                             const char *prefix)
{
    directive->radix = radix;
    directive->prefix = prefix;
    directive->prefix_size = (Unsigned)strlen(prefix);
}

/* Reads the letters of the directive that `value` holds.  Digits and a
 * quoted character set a pending number that the next width or fill
 * letter takes; the letters s, y and p count only for the types that
 * know them. */
static struct number_directive number_directive_read(String value, Logical sign_letter,
                                                     Logical y_letter, Logical p_letter)
{
    struct number_directive directive = {10, "", 0, ' ', 0, 0, 0, 0, 0, 0};
    Unsigned size = String__size_get(value);
    const unsigned char *letters = string_text(value);
    Unsigned pending = 0;
    Unsigned index = 0;

    while (index < size) {
        Character letter = letters[index++];

        switch (letter) {
        case 'c':
            directive.commas = 1;
            break;
        case 'd':
            number_radix_set(&directive, 10, "");
            break;
        case 'f':
            directive.fill = pending & 255;
            pending = 0;
            break;
        case 'h':
            number_radix_set(&directive, 16, "");
            break;
        case 'y':
            if (y_letter) {
                number_radix_set(&directive, 16, "");
            }
            break;
        case 'l':
            directive.left_width = pending;
            pending = 0;
            break;
        case 'r':
            directive.right_width = pending;
            pending = 0;
            break;
        case 'o':
            number_radix_set(&directive, 8, "0");
            break;
        case 'x':
            number_radix_set(&directive, 16, "0x");
            break;
        case 's':
            directive.plus |= sign_letter;
            break;
        case 'u':
            directive.upper = 1;
            break;
        case 'p':
            directive.spaces |= p_letter;
            break;
        case '\'':
            if (index + 1 < size && letters[index + 1] == '\'') {
                pending = letters[index];
                index += 2;
            }
            break;
        default:
            if (Character__is_decimal_digit(letter)) {
                pending = pending * 10 + (letter - '0');
            }
        }
    }
    return directive;
}

/* Appends `count` copies of `byte`. */
static void string_fill_append(String string, unsigned char byte, Unsigned count)
{
    if (count != 0) {
        memset(string_room_make(string, String__size_get(string), count), byte, count);
    }
}

/* The sign, the digits, most significant first, and commas every three
 * digits from the right, never straight after the sign; a blank fill
 * puts the radix prefix before the padding, any other fill after it:
 * "%6rx%" of 255 is "  0xff", "%'0'f6rx%" "0x0000ff".  The text is
 * built backwards at the end of a buffer with room for the widest: a
 * prefix, a sign and 64 digits with their commas. */
String String__number_format(String value, Long_Unsigned magnitude, Logical negative,
                             Logical sign_letter, Logical y_letter, Logical p_letter)
{
    struct number_directive directive =
        number_directive_read(value, sign_letter, y_letter, p_letter);
    unsigned char digits[64];
    unsigned char *digit = digits + sizeof digits;
    unsigned char *first_digit;
    unsigned char text[96];
    unsigned char *end = text + sizeof text;
    unsigned char *start = end;
    Unsigned size;
    Unsigned padding;

    String__erase(value);
    if (directive.spaces) {
        string_fill_append(value, ' ', (Unsigned)(magnitude & 255));
        return value;
    }
    if (!directive.commas) {
        start = digits_write(end, magnitude, directive.radix);
    } else {
        first_digit = digits_write(digit, magnitude, directive.radix);
        while (digit > first_digit) {
            if (start != end && (end - start) % 4 == 3) {
                *--start = ',';
            }
            *--start = *--digit;
        }
    }
    if (negative) {
        *--start = '-';
    } else if (directive.plus) {
        *--start = '+';
    }
    if (directive.fill == ' ') {
        start -= directive.prefix_size;
        Zarn_C_C__bytes_copy(start, (const unsigned char *)directive.prefix,
                             directive.prefix_size);
    } else {
        string_outside_append(value, (const unsigned char *)directive.prefix,
                              directive.prefix_size);
    }
    size = (Unsigned)(end - start);
    padding = directive.right_width > size ? directive.right_width - size : 0;
    string_fill_append(value, (unsigned char)directive.fill, padding);
    string_outside_append(value, start, size);
    size += padding;
    string_fill_append(value, (unsigned char)directive.fill,
                       directive.left_width > size ? directive.left_width - size : 0);
    if (directive.upper) {
        Unsigned index;

        for (index = 0; index < String__size_get(value); index++) {
            String__store1(value, index, Character__upper_case(String__fetch1(value, index)));
        }
    }
    return value;
}

/* Four bytes spread over the text and its size, mixed by a
 * multiplication. */
Unsigned String__sample_hash(String string)
{
    Unsigned size;
    const unsigned char *run = Zarn_C_C__string_whole_run(string, &size);
    uint64_t hash = size;

    if (size != 0) {
        Unsigned at[4] = {0, size / 4, size / 2, size - 1};
        Unsigned index;

        for (index = 0; index < 4; index++) {
            hash = hash << 8 ^ (run != NULL ? run[at[index]] : String__fetch1(string, at[index]));
        }
    }
    hash *= 0x9E3779B97F4A7C15u;
    return (Unsigned)(hash >> 32);
}

/* Whether `count` bytes of the text of `pieces` from `offset` on equal
 * `bytes`. */
static Logical string_pieces_match(struct string_pieces pieces, Unsigned offset,
                                   const unsigned char *bytes, Unsigned count)
{
    Unsigned front_count = 0;

    if (offset < pieces.front_size) {
        front_count = pieces.front_size - offset < count ? pieces.front_size - offset : count;
        if (memcmp(pieces.front + offset, bytes, front_count) != 0) {
            return 0;
        }
    }
    return front_count == count ||
           memcmp(pieces.back + (offset + front_count - pieces.front_size), bytes + front_count,
                  count - front_count) == 0;
}

/* The texts of equal sizes in their pieces, compared where they
 * overlap. */
Logical Zarn_C_C__string_pieces_equal(String string1, String string2)
{
    struct string_pieces pieces1 = string_pieces_get(string1);
    struct string_pieces pieces2 = string_pieces_get(string2);

    return string_pieces_match(pieces2, 0, pieces1.front, pieces1.front_size) &&
           string_pieces_match(pieces2, pieces1.front_size, pieces1.back, pieces1.back_size);
}

Unsigned String__hash(String string)
{
    struct string_pieces pieces = string_pieces_get(string);
    Unsigned hash = 0;
    Unsigned index;

    for (index = 0; index < pieces.front_size; index++) {
        hash += pieces.front[index];
    }
    for (index = 0; index < pieces.back_size; index++) {
        hash += pieces.back[index];
    }
    return hash;
}

/* String__table_hash reads the text eight bytes at a time, as if it were
 * one run: `pending` collects the bytes of a word that straddles the two
 * pieces of a buffered string.  Each word is mixed in by a multiplication
 * and a shift; a final mix spreads every input bit over the result. */
struct table_hash_state {
    uint64_t hash;
    unsigned char pending[8];
    unsigned pending_size;
};

static uint64_t table_hash_word_read(const unsigned char *bytes)
{
    uint64_t word;

    memcpy(&word, bytes, sizeof word);
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    word = __builtin_bswap64(word);
#endif
    return word;
}

static void table_hash_mix(struct table_hash_state *state, uint64_t word)
{
    uint64_t hash = (state->hash ^ word) * 0x9E3779B97F4A7C15u;

    state->hash = hash ^ (hash >> 29);
}

static void table_hash_bytes(struct table_hash_state *state, const unsigned char *bytes,
                             Unsigned count)
{
    while (state->pending_size != 0 && count != 0) {
        state->pending[state->pending_size++] = *bytes++;
        count--;
        if (state->pending_size == 8) {
            table_hash_mix(state, table_hash_word_read(state->pending));
            state->pending_size = 0;
        }
    }
    if (state->pending_size != 0) {
        return;
    }
    for (; count >= 8; bytes += 8, count -= 8) {
        table_hash_mix(state, table_hash_word_read(bytes));
    }
    memcpy(state->pending, bytes, count);
    state->pending_size = count;
}

/* The hash of a text in one run, as table_hash_bytes and the last word
 * would give it, without copying bytes to `pending` but the last few. */
static uint64_t table_hash_run(const unsigned char *bytes, Unsigned count)
{
    struct table_hash_state state = {0x243F6A8885A308D3u, {0}, 0};

    for (; count >= 8; bytes += 8, count -= 8) {
        table_hash_mix(&state, table_hash_word_read(bytes));
    }
    memcpy(state.pending, bytes, count);
    table_hash_mix(&state, table_hash_word_read(state.pending));
    return state.hash;
}

Unsigned String__table_hash(String string)
{
    struct string_pieces pieces = string_pieces_get(string);
    uint64_t hash;

    if (pieces.back_size == 0) {
        hash = table_hash_run(pieces.front, pieces.front_size);
    } else {
        struct table_hash_state state = {0x243F6A8885A308D3u, {0}, 0};

        table_hash_bytes(&state, pieces.front, pieces.front_size);
        table_hash_bytes(&state, pieces.back, pieces.back_size);
        memset(state.pending + state.pending_size, 0, 8 - state.pending_size);
        table_hash_mix(&state, table_hash_word_read(state.pending));
        hash = state.hash;
    }
    hash ^= (uint64_t)pieces.front_size + pieces.back_size;
    hash = (hash ^ (hash >> 30)) * 0xBF58476D1CE4E5B9u;
    hash = (hash ^ (hash >> 27)) * 0x94D049BB133111EBu;
    hash ^= hash >> 31;
    return (Unsigned)(hash ^ (hash >> 32));
}

/* Copies text bytes `index` to index+count-1 of `string`, which exist,
 * to `to`, which lies outside them. */
static void string_range_read(String string, Unsigned index, Unsigned count, unsigned char *to)
{
    struct string_pieces pieces = string_pieces_get(string);
    Unsigned front_count = 0;

    if (index < pieces.front_size) {
        front_count = pieces.front_size - index < count ? pieces.front_size - index : count;
        memcpy(to, pieces.front + index, front_count);
        index += front_count;
    }
    if (front_count < count) {
        memcpy(to + front_count, pieces.back + (index - pieces.front_size), count - front_count);
    }
}

void String__range_insert(String to_string, Unsigned to_offset, String from_string,
                          Unsigned from_offset, Unsigned count)
{
    /* The size before the insertion: a string inserted into itself keeps
     * its bytes from `to_offset` on `count` bytes further up. */
    Unsigned from_size = String__size_get(from_string);
    unsigned char *to;
    Unsigned index;

    to = string_room_make(to_string, to_offset, count);
    if ((uint64_t)from_offset + count > from_size) {
        /* Byte by byte, so that the fetch past the end fails where it
         * always does, after the bytes before it were copied. */
        memset(to, 0, count);
        for (index = 0; index < count; index++) {
            Unsigned from_index = from_offset + index;

            if (to_string == from_string && from_index >= to_offset) {
                from_index += count;
            }
            String__store1(to_string, to_offset + index, String__fetch1(from_string, from_index));
        }
        return;
    }
    if (to_string != from_string) {
        string_range_read(from_string, from_offset, count, to);
        return;
    }
    index = from_offset < to_offset ? to_offset - from_offset : 0;
    if (index > count) {
        index = count;
    }
    string_range_read(to_string, from_offset, index, to);
    string_range_read(to_string, from_offset + index + count, count - index, to + index);
}

/* ---------------------------------------------------------------- */
/* Strings: the language's escape notation                          */
/* ---------------------------------------------------------------- */

static const struct {
    Character character;
    const char *name;
} visual_escapes[] = {
    {'\\', "bsl"}, {'\'', "sq"}, {'"', "dq"}, {'\n', "n"}, {'\t', "t"}, {'\r', "cr"},
};

/* Escapes are grouped between two backslashes and separated by commas;
 * `backslash_mode` tells whether a group is open. */
Logical String__visual_character_append(String string, Logical backslash_mode,
                                        Character character)
{
    char number[16];
    const char *name = NULL;
    size_t index;

    for (index = 0; index < sizeof visual_escapes / sizeof visual_escapes[0]; index++) {
        if (visual_escapes[index].character == character) {
            name = visual_escapes[index].name;
        }
    }
    if (name == NULL && Character__is_printing(character)) {
        if (backslash_mode) {
            String__unix_append(string, "\\");
        }
        Character__buffer_append(character, string);
        return 0;
    }
    String__unix_append(string, backslash_mode ? "," : "\\");
    if (name == NULL) {
        snprintf(number, sizeof number, "%u", character);
        name = number;
    }
    String__unix_append(string, (char *)name);
    return 1;
}

/* ---------------------------------------------------------------- */
/* Characters and numbers as text                                   */
/* ---------------------------------------------------------------- */

void Unsigned__buffer_append(Unsigned number, String buffer)
{
    unsigned char digits[10];
    Unsigned start = sizeof digits;

    do {
        digits[--start] = (unsigned char)('0' + number % 10);
        number /= 10;
    } while (number != 0);
    string_bytes_append(buffer, digits + start, sizeof digits - start);
}

void Unsigned__decimal_put(Unsigned number, Out_Stream out_stream)
{
    STREAM_CHECK(out_stream);
    fprintf(out_stream, "%u", number);
}

/* ---------------------------------------------------------------- */
/* Arrays                                                           */
/* ---------------------------------------------------------------- */

Array Array__new(void)
{
    Array array = ZARN_C_C_ALLOCATE(sizeof *array);
    void **data = ZARN_C_C_ALLOCATE(sizeof *data);

    ARRAY_CHECK(array != NULL && data != NULL);
    array->size = 0;
    array->limit = 1;
    array->data = data;
    return array;
}

void Array__erase(Array array)
{
    array->size = 0;
}

/* Doubles the limit until `needed` slots fit, then reallocates once.
 * Storage of one slot is replaced, not reallocated: the rows of a hash
 * table keep theirs inside a larger block (Hash_Table_Row__rows_double). */
static void array_room_make(Array array, Unsigned needed)
{
    uint64_t new_limit = array->limit;
    void **data;

    if (needed <= array->limit) {
        return;
    }
    while (new_limit < needed) {
        new_limit *= 2;
    }
    if (new_limit > UNSIGNED_LIMIT) {
        new_limit = needed;
    }
    if (array->limit == 1) {
        data = ZARN_C_C_ALLOCATE((size_t)new_limit * sizeof *data);
        ARRAY_CHECK(data != NULL);
        memcpy(data, array->data, (size_t)array->size * sizeof *data);
    } else {
        data = ZARN_C_C_REALLOCATE(array->data, (size_t)new_limit * sizeof *data);
        ARRAY_CHECK(data != NULL);
    }
    array->data = data;
    array->limit = (Unsigned)new_limit;
}

void Array__range_insert(Array array, Unsigned index, Unsigned count, void *element)
{
    Unsigned slot;

    ARRAY_CHECK(index <= array->size);
    ARRAY_CHECK(count <= UNSIGNED_LIMIT - array->size);
    array_room_make(array, array->size + count);
    memmove(array->data + index + count, array->data + index,
            (size_t)(array->size - index) * sizeof *array->data);
    for (slot = index; slot < index + count; slot++) {
        array->data[slot] = element;
    }
    array->size += count;
}

void Array__range_delete(Array array, Unsigned index, Unsigned count)
{
    ARRAY_CHECK(count <= array->size && index <= array->size - count);
    memmove(array->data + index, array->data + index + count,
            (size_t)(array->size - index - count) * sizeof *array->data);
    array->size -= count;
}

void Array__transfer(Array to_array, Unsigned to_index, Array from_array, Unsigned from_index,
                     Unsigned count)
{
    ARRAY_CHECK(count <= to_array->size && to_index <= to_array->size - count);
    ARRAY_CHECK(count <= from_array->size && from_index <= from_array->size - count);
    memmove(to_array->data + to_index, from_array->data + from_index,
            (size_t)count * sizeof *to_array->data);
}

void Array__trim(Array array, Unsigned new_size)
{
    ARRAY_CHECK(new_size <= array->size);
    array->size = new_size;
}

/* The merges of one pass of Array__sort: the runs of `run` elements of
 * `from` (the last may be shorter) are merged pairwise into `to`.  Each
 * kind of comparison has its own copy: the runtime's comparisons of the
 * scalars that travel in words are made in line, any other routine is
 * called. */
#define SORT_KINDS(X)                                                                    \
    X(unsigned, sort_word(left).xunsigned < sort_word(right).xunsigned)                  \
    X(integer, sort_word(left).xinteger < sort_word(right).xinteger)                     \
    X(long_unsigned, sort_word(left).xlong_unsigned < sort_word(right).xlong_unsigned)   \
    X(long_integer, sort_word(left).xlong_integer < sort_word(right).xlong_integer)      \
    X(routine, compare_routine(left, right) < 0)

/* An element word seen as the scalar it carries. */
static CAST sort_word(void *word)
{
    CAST cast;

    cast.xpointer = word;
    return cast;
}

typedef Integer (*sort_compare)(void *, void *);

#define SORT_PASS_DEFINE(kind, left_first)                                               \
    static void sort_pass_##kind(void **from, void **to, uint64_t size, uint64_t run,    \
                                 sort_compare compare_routine)                           \
    {                                                                                    \
        uint64_t start;                                                                  \
                                                                                         \
        (void)compare_routine;                                                           \
        for (start = 0; start < size; start += 2 * run) {                                \
            uint64_t left_at = start, right_at = start + run < size ? start + run : size; \
            uint64_t left_end = right_at;                                                \
            uint64_t right_end = right_at + run < size ? right_at + run : size;          \
            void **out = to + start;                                                     \
                                                                                         \
            /* Without a branch on the comparison, which data in no order     \
             * would mispredict half the time. */                                        \
            while (left_at < left_end && right_at < right_end) {                         \
                void *left = from[left_at], *right = from[right_at];                     \
                uint64_t take_left = (left_first) ? 1 : 0;                               \
                                                                                         \
                *out++ = take_left ? left : right;                                       \
                left_at += take_left;                                                    \
                right_at += 1 - take_left;                                               \
            }                                                                            \
            memcpy(out, from + left_at, (size_t)(left_end - left_at) * sizeof *out);     \
            out += left_end - left_at;                                                   \
            memcpy(out, from + right_at, (size_t)(right_end - right_at) * sizeof *out);  \
        }                                                                                \
    }
SORT_KINDS(SORT_PASS_DEFINE)
#undef SORT_PASS_DEFINE

typedef void (*sort_pass)(void **from, void **to, uint64_t size, uint64_t run,
                          sort_compare compare_routine);

/* Whether `compare_routine` is the runtime's routine `routine` (through
 * the generic pointer type every function pointer converts to). */
#define SORT_IS(routine) (compare_routine == (sort_compare)(void (*)(void))(routine))

static sort_pass sort_pass_choose(sort_compare compare_routine)
{
    if (SORT_IS(Unsigned__compare) || SORT_IS(Character__compare)) {
        return sort_pass_unsigned;
    }
    if (SORT_IS(Integer__compare)) {
        return sort_pass_integer;
    }
    if (SORT_IS(Long_Unsigned__compare)) {
        return sort_pass_long_unsigned;
    }
    if (SORT_IS(Long_Integer__compare)) {
        return sort_pass_long_integer;
    }
    return sort_pass_routine;
}

void Array__sort(Array array, Integer (*compare_routine)(void *, void *))
{
    uint64_t size = array->size, reach = 1, run = 1;
    unsigned passes = 0;
    sort_pass pass = sort_pass_choose(compare_routine);
    void **source;
    void **destination;

    while (reach < size) {
        reach += reach;
        passes++;
    }
    /* The copy is appended as array_append@ appends. */
    if (size != 0) {
        Array__range_insert(array, (Unsigned)size, (Unsigned)size, array->data[0]);
        memcpy(array->data + size, array->data, (size_t)size * sizeof *array->data);
    }
    source = array->data + (passes % 2 == 1 ? size : 0);
    destination = array->data + (passes % 2 == 1 ? 0 : size);
    for (; passes != 0; passes--, run += run) {
        void **swap = source;

        pass(source, destination, size, run, compare_routine);
        source = destination;
        destination = swap;
    }
    Array__trim(array, (Unsigned)size);
}

void Array__Initialize(void) {}

/* ---------------------------------------------------------------- */
/* Hash tables                                                      */
/* ---------------------------------------------------------------- */

/* The record Hash_Table_Row as Zarn_C.zrc defines it (the generated
 * header, which gives the same structure, is not included here). */
struct Hash_Table_Row__Struct {
    Unsigned index;
    Unsigned mask;
    Array pairs;
};

/* A row as a doubling makes it: most rows hold no pair or one, so the
 * one slot beside the array serves it until a second pair comes (see
 * array_room_make).  The rows of one doubling form one block, and the
 * rows before it are as many, so a row's entry is found from its index
 * and the first row of its block. */
struct row_entry {
    struct Hash_Table_Row__Struct row;
    struct Array__Struct pairs;
    void *slot;
};

void Hash_Table_Row__rows_double(Array rows)
{
    Unsigned count = rows->size;
    struct row_entry *entries;
    Unsigned index;

    if (count == 0) {
        return;
    }
    entries = ZARN_C_C_ALLOCATE((size_t)count * sizeof *entries);
    ARRAY_CHECK(entries != NULL);
    Array__range_insert(rows, count, count, NULL);
    for (index = 0; index < count; index++) {
        struct row_entry *entry = &entries[index];

        entry->row.index = count + index;
        entry->row.mask = 0;
        entry->row.pairs = &entry->pairs;
        entry->pairs.size = 0;
        entry->pairs.limit = 1;
        entry->pairs.data = &entry->slot;
        rows->data[count + index] = &entry->row;
    }
}

/* Row 0 and row 1 begin blocks of their own; from row 2 on, the first
 * row of a row's block is the highest power of two not above its index.
 * The address is only a hint to the processor: were it wrong, the row
 * would still be the one the array points to. */
struct Hash_Table_Row__Struct *Hash_Table_Row__fetch(Array rows, Unsigned index)
{
    if (index >= rows->size) {
        Zarn_C_C__array_index_fail();
    }
#if defined(__GNUC__) && !defined(__TINYC__)
    if (index >= 2) {
        Unsigned first = 1u << (31 - __builtin_clz(index));
        const struct row_entry *entry = (const struct row_entry *)rows->data[first] + (index - first);

        __builtin_prefetch(entry);
        __builtin_prefetch((const char *)(entry + 1) - 1);
    }
#endif
    return rows->data[index];
}

/* ---------------------------------------------------------------- */
/* Streams                                                          */
/* ---------------------------------------------------------------- */

In_Stream In_Stream__null;
In_Stream In_Stream__Null;
In_Stream In_Stream__standard;
Out_Stream Out_Stream__null;
Out_Stream Out_Stream__Null;
Out_Stream Out_Stream__standard;
Out_Stream Out_Stream__error;

/* What null@ and a failed open give: a stream of its own, which fails
 * every read and write instead of standing for standard input or error. */
static FILE *null_stream;

static int streams_end_registered;

/* The null stream, made on first use: a stream of no file, whose
 * descriptor no other stream can come to share. */
static FILE *null_stream_get(void)
{
    static char nothing[1];

    if (null_stream == NULL) {
        null_stream = fmemopen(nothing, sizeof nothing, "r+");
    }
    return null_stream;
}

/* Streams opened with popen, which must be closed with pclose. */
static Array open_pipes;
/* Streams open for writing, whose write errors the program's end reports. */
static Array open_out_streams;
/* Streams that close@ closed, until an open hands out the same address
 * again: a use or a second close is a failure, not a use of freed memory. */
static Array closed_streams;

/* The index of `stream` in `streams`, or the size when it is not there. */
static Unsigned stream_find(Array streams, FILE *stream)
{
    Unsigned index;

    for (index = 0; streams != NULL && index < streams->size; index++) {
        if (streams->data[index] == stream) {
            break;
        }
    }
    return streams == NULL ? 0 : index;
}

static void stream_forget(Array streams, FILE *stream)
{
    Unsigned index = stream_find(streams, stream);

    if (streams != NULL && index < streams->size) {
        Array__range_delete(streams, index, 1);
    }
}

static void stream_remember(Array *streams, FILE *stream)
{
    if (*streams == NULL) {
        *streams = Array__new();
    }
    Array__append(*streams, stream);
}

static int stream_is_usable(FILE *stream)
{
    return stream != NULL && stream != null_stream && (closed_streams == NULL || closed_streams->size == 0 ||
                                     stream_find(closed_streams, stream) == closed_streams->size);
}

/* A stream just opened: a closed stream's address given out again is
 * this stream now. */
static FILE *stream_opened(FILE *stream, const char *mode)
{
    if (stream != NULL) {
        stream_forget(closed_streams, stream);
        if (mode[0] == 'w') {
            stream_remember(&open_out_streams, stream);
        }
    }
    return stream;
}

/* Whatever a stream still buffers must reach its file: a write that
 * failed at any time ends the program. */
static void stream_flush(FILE *stream)
{
    WRITE_CHECK(fflush(stream) == 0 && !ferror(stream));
}

static FILE *pipe_open(String command, const char *mode)
{
    const char *text = string_c_name(command);
    FILE *stream;

    if (text == NULL) {
        return NULL;
    }
    /* The command's output must not overtake what was written before. */
    if (stream_is_usable(stdout)) {
        fflush(stdout);
    }
    stream = popen(text, mode);
    if (stream != NULL) {
        stream_remember(&open_pipes, stream);
    }
    return stream_opened(stream, mode);
}

/* Closing the null stream does nothing; closing a stream twice fails. */
static void stream_close(FILE *stream, int written)
{
    Unsigned index = stream_find(open_pipes, stream);
    int closed;

    if (stream == null_stream) {
        return;
    }
    STREAM_CHECK(stream);
    if (written) {
        stream_flush(stream);
        stream_forget(open_out_streams, stream);
    }
    stream_remember(&closed_streams, stream);
    if (open_pipes != NULL && index < open_pipes->size) {
        Array__range_delete(open_pipes, index, 1);
        pclose(stream);
        return;
    }
    closed = fclose(stream);
    WRITE_CHECK(!written || closed == 0);
}

/* At the program's end, every stream still open for writing, standard
 * output and standard error included, is flushed, and a write error ends
 * the program with a failure instead of status 0. */
static void streams_end(void)
{
    Unsigned index;

    for (index = 0; open_out_streams != NULL && index < open_out_streams->size; index++) {
        stream_flush(open_out_streams->data[index]);
    }
    if (stream_is_usable(stdout)) {
        stream_flush(stdout);
    }
}

static FILE *file_open(String file_name, const char *mode)
{
    const char *text = string_c_name(file_name);

    return text == NULL ? NULL : stream_opened(fopen(text, mode), mode);
}

In_Stream In_Stream__open(String file_name)
{
    In_Stream stream = file_open(file_name, "r");

    return stream == NULL ? In_Stream__Null : stream;
}

In_Stream In_Stream__fd_open(Integer fd)
{
    In_Stream stream = stream_opened(fdopen(fd, "r"), "r");

    return stream == NULL ? In_Stream__Null : stream;
}

In_Stream In_Stream__pipe_read(String command)
{
    In_Stream stream = pipe_open(command, "r");

    return stream == NULL ? In_Stream__Null : stream;
}

void In_Stream__close(In_Stream in_stream)
{
    stream_close(in_stream, 0);
}

Character In_Stream__character_read(In_Stream in_stream)
{
    int character;

    STREAM_CHECK(in_stream);
    character = getc(in_stream);
    return character == EOF ? END_OF_INPUT : (Character)character;
}

/* The end of input is no byte: pushing it back would make the next read
 * give a byte 255 that the input never held. */
void In_Stream__character_unread(In_Stream in_stream, Character character)
{
    STREAM_CHECK(in_stream);
    if (character != END_OF_INPUT) {
        ungetc((int)(character & 0xFFu), in_stream);
    }
}

Unsigned In_Stream__byte_get(In_Stream in_stream)
{
    return In_Stream__character_read(in_stream);
}

Unsigned In_Stream__little_endian_short_get(In_Stream in_stream)
{
    Character low = In_Stream__character_read(in_stream);
    Character high = In_Stream__character_read(in_stream);

    return high == END_OF_INPUT ? END_OF_INPUT : low | (high << 8);
}

String In_Stream__line_read(In_Stream in_stream, String line)
{
    unsigned char chunk[256];
    Unsigned used = 0;
    int character;

    if (line == String__null) {
        line = String__new();
    } else {
        String__erase(line);
    }
    Logical any = 0;

    STREAM_CHECK(in_stream);
    while ((character = getc(in_stream)) != EOF && character != '\n') {
        any = 1;
        if (character == '\r') {
            continue;
        }
        chunk[used++] = (unsigned char)character;
        if (used == sizeof chunk) {
            string_bytes_append(line, chunk, used);
            used = 0;
        }
    }
    /* An empty line appends nothing, not even to a literal. */
    if (used != 0) {
        string_bytes_append(line, chunk, used);
    }
    /* A last line without its line feed is still a line: the end counts
     * as found only by the read that finds nothing else. */
    if (character == EOF && any && !ferror(in_stream)) {
        clearerr(in_stream);
    }
    return line;
}

Logical In_Stream__is_at_end(In_Stream in_stream)
{
    STREAM_CHECK(in_stream);
    return feof(in_stream) != 0;
}

String In_Stream__all_read(In_Stream in_stream, String contents)
{
    enum { block = 1024 };
    Unsigned offset = 0;

    if (contents == String__null) {
        contents = String__new();
    } else {
        String__erase(contents);
    }
    for (;;) {
        Unsigned count;

        String__range_nulls_insert(contents, offset, block);
        count = String__read(contents, offset, block, in_stream);
        if (count < block) {
            String__range_delete(contents, offset + count, block - count);
            return contents;
        }
        offset += block;
    }
}

static Logical xml_is_space(Character character)
{
    return character == ' ' || character == '\t' || character == '\n' || character == '\r';
}

Character In_Stream__xml_space_skip(In_Stream in_stream)
{
    Character character;

    do {
        character = In_Stream__character_read(in_stream);
    } while (xml_is_space(character));
    return character;
}

/* Reading stops at the end of input too: a tag name or a value cut off
 * there was not found. */
Logical In_Stream__xml_tag_read(In_Stream in_stream, String tag_name)
{
    Character character;

    if (In_Stream__xml_space_skip(in_stream) != '<') {
        return 1;
    }
    String__erase(tag_name);
    for (;;) {
        character = In_Stream__character_read(in_stream);
        if (character == END_OF_INPUT) {
            return 1;
        }
        if (character == '\t' || character == ' ' || character == '>') {
            In_Stream__character_unread(in_stream, character);
            return 0;
        }
        Character__buffer_append(character, tag_name);
    }
}

Logical In_Stream__xml_tag_match(In_Stream in_stream, String tag_name)
{
    Unsigned size = String__size_get(tag_name);
    Unsigned index;

    if (In_Stream__xml_space_skip(in_stream) != '<') {
        return 1;
    }
    for (index = 0; index < size; index++) {
        if (In_Stream__character_read(in_stream) != String__fetch1(tag_name, index)) {
            return 1;
        }
    }
    return 0;
}

Logical In_Stream__xml_tag_end(In_Stream in_stream, Logical single_tag)
{
    Character character = In_Stream__xml_space_skip(in_stream);

    if (!single_tag) {
        return character != '>';
    }
    return character != '/' || In_Stream__character_read(in_stream) != '>';
}

Logical In_Stream__xml_attribute_read(In_Stream in_stream, String attribute_name,
                                      String attribute_value)
{
    Character character;
    Character quote;

    String__erase(attribute_name);
    String__erase(attribute_value);
    character = In_Stream__xml_space_skip(in_stream);
    if (character == '>' || character == '/') {
        In_Stream__character_unread(in_stream, character);
        return 1;
    }
    while (Character__is_alpha_numeric(character) || character == '_') {
        Character__buffer_append(character, attribute_name);
        character = In_Stream__character_read(in_stream);
    }
    if (xml_is_space(character)) {
        character = In_Stream__xml_space_skip(in_stream);
    }
    if (character != '=') {
        return 1;
    }
    quote = In_Stream__xml_space_skip(in_stream);
    if (quote != '"' && quote != '\'') {
        return 1;
    }
    while ((character = In_Stream__character_read(in_stream)) != quote) {
        if (character == END_OF_INPUT) {
            return 1;
        }
        Character__buffer_append(character, attribute_value);
    }
    return 0;
}

void In_Stream__erase(In_Stream in_stream)
{
    (void)in_stream;
}

void In_Stream__Initialize(void)
{
    In_Stream__Null = null_stream_get();
    In_Stream__standard = stdin;
}

Out_Stream Out_Stream__open(String file_name)
{
    Out_Stream stream = file_open(file_name, "w");

    return stream == NULL ? Out_Stream__Null : stream;
}

Out_Stream Out_Stream__fd_open(Integer fd)
{
    Out_Stream stream = stream_opened(fdopen(fd, "w"), "w");

    return stream == NULL ? Out_Stream__Null : stream;
}

Out_Stream Out_Stream__pipe_write(String command)
{
    Out_Stream stream = pipe_open(command, "w");

    return stream == NULL ? Out_Stream__Null : stream;
}

void Out_Stream__close(Out_Stream out_stream)
{
    stream_close(out_stream, 1);
}

void Out_Stream__flush(Out_Stream out_stream)
{
    STREAM_CHECK(out_stream);
    stream_flush(out_stream);
}

void Out_Stream__byte_put(Out_Stream out_stream, Unsigned byte_value)
{
    Character__put(byte_value, out_stream);
}

void Out_Stream__little_endian_short_put(Out_Stream out_stream, Unsigned short_value)
{
    Character__put(short_value, out_stream);
    Character__put(short_value >> 8, out_stream);
}

void Out_Stream__big_endian_short_put(Out_Stream out_stream, Unsigned short_value)
{
    Character__put(short_value >> 8, out_stream);
    Character__put(short_value, out_stream);
}

void Out_Stream__erase(Out_Stream out_stream)
{
    (void)out_stream;
}

void Out_Stream__Initialize(void)
{
    Out_Stream__Null = null_stream_get();
    Out_Stream__error = stderr;
    Out_Stream__standard = stdout;
}

/* Writes the Zarn routines of the stack after a failure line. */
static void routines_write(FILE *stream);

/* ---------------------------------------------------------------- */
/* System services                                                  */
/* ---------------------------------------------------------------- */

struct System__Struct System__Initial;
System System__null = &System__Initial;

/* Output written before a failure or an abort must reach its file or
 * pipe. */
static ZARN_C_C_NORETURN void process_abort(void)
{
    if (stream_is_usable(stdout)) {
        fflush(stdout);
    }
    fflush(stderr);
    abort();
}

void System__fail(String kind, String file_name, Unsigned line_number)
{
    System system = System__null;

    /* What the program wrote before comes first where both streams
     * reach one file or terminal. */
    fflush(stdout);
    if (system->fail_routine_present) {
        /* A failure inside the fail routine is then reported plainly
         * instead of recursing. */
        system->fail_routine_present = 0;
        system->fail_routine(kind, file_name, line_number);
    }
    string_write(kind, stderr);
    fputs(" failure in '", stderr);
    string_write(file_name, stderr);
    fprintf(stderr, "' at line %u\n", line_number);
    routines_write(stderr);
    process_abort();
}

void System__assert_fail(String file_name, Unsigned line_number)
{
    System__fail((String)ASSERTION, file_name, line_number);
}

Unsigned System__variant_scalar_fail(String file_name, Unsigned line_number)
{
    System__fail((String) "\007Variant", file_name, line_number);
}

System System__variant_object_fail(String file_name, Unsigned line_number)
{
    System__fail((String) "\007Variant", file_name, line_number);
}

void System__fail_routine_set(System__Fail_Routine fail_routine)
{
    System__null->fail_routine = fail_routine;
    System__null->fail_routine_present = fail_routine != NULL;
}

Integer System__execute(String command)
{
    const char *text = string_c_name(command);

    if (text == NULL) {
        return -1;
    }
    fflush(stdout);
    return system(text);
}

void System__exit(Unsigned result)
{
    exit((int)result);
}

void System__abort(void)
{
    process_abort();
}

System System__reset(System system)
{
    In_Stream__Initialize();
    Out_Stream__Initialize();
    system->error_out_stream = stderr;
    system->standard_out_stream = stdout;
    system->standard_in_stream = stdin;
    return system;
}

String System__current_working_directory(String file_name_buffer)
{
    (void)file_name_buffer;
    ZARN_C_C_FAIL(ASSERTION);
}

String System__executable_directory(String file_name_buffer)
{
    (void)file_name_buffer;
    ZARN_C_C_FAIL(ASSERTION);
}

String System__file_real_path(String original_file_name, String new_file_name)
{
    (void)original_file_name;
    (void)new_file_name;
    ZARN_C_C_FAIL(ASSERTION);
}

System System__one_and_only(void)
{
    return System__null;
}

void System__erase(System system)
{
    system->error_out_stream = Out_Stream__null;
    system->standard_out_stream = Out_Stream__null;
    system->standard_in_stream = In_Stream__null;
    system->fail_routine = NULL;
    system->fail_routine_present = 0;
}

System System__new(void)
{
    System system = ZARN_C_C_ALLOCATE(sizeof *system);

    ASSERTION_CHECK(system != NULL);
    System__erase(system);
    return system;
}

void System__Initialize(void)
{
    System__erase(System__null);
}

/* ---------------------------------------------------------------- */
/* The runtime module                                               */
/* ---------------------------------------------------------------- */

void Zarn_C__fail(String file_name, Unsigned line_number, String message)
{
    String text = String__new();
    Logical backslash_mode = 0;
    Unsigned index;
    Unsigned size = String__size_get(file_name);

    String__unix_append(text, "File:\"");
    for (index = 0; index < size; index++) {
        backslash_mode = String__visual_character_append(text, backslash_mode,
                                                         String__fetch1(file_name, index));
    }
    String__unix_append(text, backslash_mode ? "\\\", Line:" : "\", Line:");
    Unsigned__buffer_append(line_number, text);
    String__unix_append(text, ": ");
    string_write(text, stderr);
    string_write(message, stderr);
    fputc('\n', stderr);
    routines_write(stderr);
    process_abort();
}

void Zarn_C__abort(void)
{
    process_abort();
}

void Zarn_C__Initialize(void)
{
    In_Stream__null = null_stream_get();
    Out_Stream__null = null_stream_get();
    if (!streams_end_registered) {
        streams_end_registered = 1;
        atexit(streams_end);
    }
    /* The other stream globals, the pair that the open routines return
     * included, and the streams of System__null. */
    System__reset(System__null);
}

/* ---------------------------------------------------------------- */
/* The Zarn routines of a failure                                   */
/* ---------------------------------------------------------------- */

/* A failure report goes on with the Zarn routines of the call stack,
 * innermost first, one line each:
 *
 *     at r@T in 'FILE' at line N
 *
 * Names and lines come from the program's own debug information, read
 * with libdw's libdwfl.  The library is opened only when a report is
 * written, so a program that does not fail neither links nor loads it.
 * A routine compiled with -g has the line of its .zrc (or .zrg) file;
 * without -g the debug information knows only the generated C, and the
 * routine is named with its module's file alone.  Frames of hand-written
 * C (the C halves, *_C.c, and headers) and of the failure routines are
 * left out, and a run of equal lines (a recursion) is written once.
 * Addresses are never written, so a report is the same in every run.
 *
 * Faults that would end the program with a bare signal (a division by
 * zero in C of its own, a stack overflow, a bad address) become failures
 * of the same form, through handlers on an alternate signal stack that the runtime
 * installs when the program starts. */

#if defined(__GNUC__) && defined(__linux__) && defined(__has_include)
#if __has_include(<elfutils/libdwfl.h>) && __has_include(<execinfo.h>)
#define ZARN_C_C_ROUTINES 1
#endif
#endif

#ifdef ZARN_C_C_ROUTINES

#include <dlfcn.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

/* The frames looked at: a runaway recursion shows its innermost calls. */
#define ROUTINES_FRAME_LIMIT 256

/* The libdwfl routines a report calls, looked up when it is written. */
#define ROUTINES_LIBDW(X)                                                    \
    X(dwfl_begin) X(dwfl_linux_proc_report) X(dwfl_report_end)               \
    X(dwfl_addrmodule) X(dwfl_module_addrname) X(dwfl_module_getsrc)         \
    X(dwfl_lineinfo) X(dwfl_linecu) X(dwarf_diename) X(dwfl_linux_proc_find_elf)   \
    X(dwfl_standard_find_debuginfo) X(dwfl_module_nextcu) X(dwarf_haspc)         \
    X(dwarf_getsrc_die) X(dwarf_linesrc) X(dwarf_lineno)

struct Routines_Debug {
#define ROUTINES_FIELD(name) __typeof__(name) *name;
    ROUTINES_LIBDW(ROUTINES_FIELD)
#undef ROUTINES_FIELD
    Dwfl *dwfl;
};

/* One frame: its routine's C name, the source file and line of its
 * address, and the name its C file was compiled under (the files NULL
 * when the debug information has none). */
struct Routines_Frame {
    const char *name;
    const char *file;
    int line;
    const char *c_file;
};

/* Where a fault interrupted the program (0 for a failure reported by a
 * call), and whether it was a stack overflow, whose innermost frame is
 * only the one that did not fit. */
static uintptr_t fault_address;
static int fault_is_overflow;
/* The start of the main stack, for telling an overflow from a bad
 * address. */
static uintptr_t stack_origin;

/* Opens the debug information of the running program; false when libdw
 * is missing or cannot read it. */
static int routines_debug_open(struct Routines_Debug *debug)
{
    static Dwfl_Callbacks callbacks;
    void *library = dlopen("libdw.so.1", RTLD_NOW | RTLD_LOCAL);

    if (library == NULL) {
        return 0;
    }
#define ROUTINES_LOOKUP(name)                                                \
    *(void **)&debug->name = dlsym(library, #name);                          \
    if (debug->name == NULL) {                                               \
        return 0;                                                            \
    }
    ROUTINES_LIBDW(ROUTINES_LOOKUP)
#undef ROUTINES_LOOKUP
    callbacks.find_elf = debug->dwfl_linux_proc_find_elf;
    callbacks.find_debuginfo = debug->dwfl_standard_find_debuginfo;
    debug->dwfl = debug->dwfl_begin(&callbacks);
    return debug->dwfl != NULL && debug->dwfl_linux_proc_report(debug->dwfl, getpid()) == 0 &&
           debug->dwfl_report_end(debug->dwfl, NULL, NULL) == 0;
}

/* The addresses to describe, innermost first: after a fault the
 * interrupted instruction and the calls below it, else the calls below
 * the report.  A return address is moved back into its call, whose line
 * is the one that matters.  `is_cut` tells whether the stack goes on below
 * the frames looked at. */
static int routines_addresses(uintptr_t *addresses, int *is_cut)
{
    void *frames[ROUTINES_FRAME_LIMIT];
    int count = backtrace(frames, ROUTINES_FRAME_LIMIT);
    int first = 0;
    int size = 0;
    int index;

    *is_cut = count == ROUTINES_FRAME_LIMIT;
    if (fault_address != 0) {
        while (first < count && (uintptr_t)frames[first] != fault_address) {
            first++;
        }
        first = first < count ? first + 1 : count;
        if (!fault_is_overflow) {
            addresses[size++] = fault_address;
        }
    }
    for (index = first; index < count; index++) {
        addresses[size++] = (uintptr_t)frames[index] - 1;
    }
    return size;
}

/* The line of `address` from the compile unit that holds it, for debug
 * information without the address ranges that the direct look-up reads
 * (clang writes none). */
static void routines_cu_search(struct Routines_Debug *debug, Dwfl_Module *module,
                               uintptr_t address, struct Routines_Frame *frame)
{
    Dwarf_Die *cu = NULL;
    Dwarf_Addr bias;
    Dwarf_Line *line;

    while ((cu = debug->dwfl_module_nextcu(module, cu, &bias)) != NULL) {
        if (debug->dwarf_haspc(cu, address - bias) > 0) {
            line = debug->dwarf_getsrc_die(cu, address - bias);
            if (line != NULL) {
                frame->file = debug->dwarf_linesrc(line, NULL, NULL);
                debug->dwarf_lineno(line, &frame->line);
                frame->c_file = debug->dwarf_diename(cu);
            }
            return;
        }
    }
}

static int routines_frame_find(struct Routines_Debug *debug, uintptr_t address,
                               struct Routines_Frame *frame)
{
    Dwfl_Module *module = debug->dwfl_addrmodule(debug->dwfl, address);
    Dwfl_Line *line;

    frame->name = module == NULL ? NULL : debug->dwfl_module_addrname(module, address);
    frame->file = NULL;
    frame->line = 0;
    frame->c_file = NULL;
    if (frame->name == NULL) {
        return 0;
    }
    line = debug->dwfl_module_getsrc(module, address);
    if (line != NULL) {
        frame->file = debug->dwfl_lineinfo(line, NULL, &frame->line, NULL, NULL, NULL);
        frame->c_file = debug->dwarf_diename(debug->dwfl_linecu(line));
    } else {
        routines_cu_search(debug, module, address, frame);
    }
    return 1;
}

static int text_ends_with(const char *text, const char *suffix)
{
    size_t size = strlen(text);
    size_t suffix_size = strlen(suffix);

    return size >= suffix_size && strcmp(text + size - suffix_size, suffix) == 0;
}

static const char *path_base_name(const char *path)
{
    const char *slash = strrchr(path, '/');

    return slash == NULL ? path : slash + 1;
}

/* The report line of a frame in `line`, or false when the frame is not
 * one of a Zarn routine.  A routine T__r is written r@T.  Lines of .zrc
 * and .zrg files come from -g; without it, a module's C file is told from
 * the C halves and the entry file by the way it was compiled: by its bare
 * name, in the build directory, where the others are named with their
 * directories. */
static int routines_frame_describe(const struct Routines_Frame *frame, char *line, size_t size)
{
    const char *separator = frame->name == NULL ? NULL : strstr(frame->name, "__");
    const char *file;
    int has_line;

    if (separator == NULL || separator == frame->name || separator[2] == '\0' ||
        frame->file == NULL || frame->c_file == NULL) {
        return 0;
    }
    file = path_base_name(frame->file);
    has_line = text_ends_with(file, ".zrc") || text_ends_with(file, ".zrg");
    if (!has_line) {
        file = frame->c_file;
        if (strchr(file, '/') != NULL || !text_ends_with(file, ".c")) {
            return 0;
        }
    }
    if (has_line) {
        snprintf(line, size, "  at %s@%.*s in '%s' at line %d", separator + 2,
                 (int)(separator - frame->name), frame->name, file, frame->line);
    } else {
        snprintf(line, size, "  at %s@%.*s in '%.*s.zrc'", separator + 2,
                 (int)(separator - frame->name), frame->name, (int)(strlen(file) - 2), file);
    }
    return 1;
}

/* Ends the line of `count` equal frames; the last of a stack too deep to
 * look at whole goes on below what was looked at. */
static void routines_line_write(FILE *stream, const char *line, unsigned count, int is_cut)
{
    if (is_cut && count > 1) {
        fprintf(stream, "%s (again and again)\n", line);
    } else if (count > 1) {
        fprintf(stream, "%s (%u times)\n", line, count);
    } else {
        fprintf(stream, "%s\n%s", line, is_cut ? "  ...\n" : "");
    }
}

/* Writes the Zarn routines of the stack, innermost first. */
static void routines_write(FILE *stream)
{
    uintptr_t addresses[ROUTINES_FRAME_LIMIT + 1];
    struct Routines_Debug debug;
    struct Routines_Frame frame;
    char line[512];
    char previous[512] = "";
    unsigned count = 0;
    int is_cut;
    int size = routines_addresses(addresses, &is_cut);
    int index;

    if (!routines_debug_open(&debug)) {
        return;
    }
    for (index = 0; index < size; index++) {
        if (!routines_frame_find(&debug, addresses[index], &frame) ||
            !routines_frame_describe(&frame, line, sizeof line)) {
            continue;
        }
        if (count > 0 && strcmp(line, previous) == 0) {
            count++;
            continue;
        }
        if (count > 0) {
            routines_line_write(stream, previous, count, 0);
        }
        strcpy(previous, line);
        count = 1;
    }
    if (count > 0) {
        routines_line_write(stream, previous, count, is_cut);
    }
}

/* The file and line of the innermost address the debug information
 * places, for the failure line of a fault: "?" and 0 when none does. */
static void fault_location(String file_name, Unsigned *line_number)
{
    uintptr_t addresses[ROUTINES_FRAME_LIMIT + 1];
    struct Routines_Debug debug;
    struct Routines_Frame frame;
    int is_cut;
    int size = routines_addresses(addresses, &is_cut);
    int index;

    *line_number = 0;
    if (routines_debug_open(&debug)) {
        for (index = 0; index < size; index++) {
            if (routines_frame_find(&debug, addresses[index], &frame) && frame.file != NULL) {
                String__unix_append(file_name, (char *)path_base_name(frame.file));
                *line_number = (Unsigned)frame.line;
                return;
            }
        }
    }
    String__unix_append(file_name, "?");
}

/* The address a fault interrupted, from the signal's context. */
static uintptr_t fault_instruction(void *context)
{
#if defined(__x86_64__)
    return (uintptr_t)((ucontext_t *)context)->uc_mcontext.gregs[16]; /* REG_RIP */
#elif defined(__aarch64__)
    return (uintptr_t)((ucontext_t *)context)->uc_mcontext.pc;
#else
    (void)context;
    return 0;
#endif
}

/* Whether a bad address lies just past the main stack's limit. */
static int address_is_past_stack(uintptr_t address)
{
    struct rlimit limit;
    uintptr_t size = (uintptr_t)1 << 30;

    if (getrlimit(RLIMIT_STACK, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY) {
        size = (uintptr_t)limit.rlim_cur;
    }
    return address < stack_origin && stack_origin - address < size + ((uintptr_t)1 << 20);
}

/* A fault as a failure of the runtime's form.  Reading the debug
 * information is not safe in a signal handler in general; the program
 * ends either way, and an alarm ends it should the reading hang. */
static void fault_handle(int signal_number, siginfo_t *information, void *context)
{
    String file_name = String__new();
    Unsigned line_number;
    String kind = (String) "\006Memory";

    alarm(10);
    if (signal_number == SIGFPE) {
        kind = (String) "\012Arithmetic";
    } else if (address_is_past_stack((uintptr_t)information->si_addr)) {
        kind = (String) "\005Stack";
        fault_is_overflow = 1;
    }
    fault_address = fault_instruction(context);
    fault_location(file_name, &line_number);
    System__fail(kind, file_name, line_number);
}

__attribute__((constructor)) static void fault_handlers_install(void)
{
    static char handler_stack[1 << 18];
    stack_t alternate;
    struct sigaction action;

    stack_origin = (uintptr_t)__builtin_frame_address(0);
    alternate.ss_sp = handler_stack;
    alternate.ss_size = sizeof handler_stack;
    alternate.ss_flags = 0;
    if (sigaltstack(&alternate, NULL) != 0) {
        return;
    }
    memset(&action, 0, sizeof action);
    action.sa_sigaction = fault_handle;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    sigaction(SIGFPE, &action, NULL);
    sigaction(SIGSEGV, &action, NULL);
    sigaction(SIGBUS, &action, NULL);
}

#else

static void routines_write(FILE *stream)
{
    (void)stream;
}

#endif

/* ---------------------------------------------------------------- */
/* The debugger's support                                           */
/* ---------------------------------------------------------------- */

/* gdb loads the support of Zarn values and the zarn-backtrace command
 * with every program: this object names the script beside this file
 * (Zarn_C_C.c-gdb.py) in its .debug_gdb_scripts section, which the link
 * keeps in the program. */
#if defined(__GNUC__) && defined(__ELF__)
__asm__(".pushsection \".debug_gdb_scripts\", \"MS\", @progbits, 1\n"
        ".byte 1\n"
        ".asciz \"" __FILE__ "-gdb.py\"\n"
        ".popsection\n");
#endif
