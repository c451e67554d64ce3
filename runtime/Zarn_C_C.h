/* Zarn_C_C.h: the C half of the Zarn runtime.
 *
 * Every Zarn program links this code, and generated C calls it by the
 * names below, lays out its string constants in the literal form of
 * `String` and moves scalars through `CAST`, so every name, signature
 * and memory layout here is an external interface.  The rest of the
 * runtime (the editing, comparison and output routines of strings and
 * arrays, the formatter, hash tables) is written in Zarn on top of the
 * primitives declared here, save a few inner loops that are C routines
 * below (runs of text, string equality and hashes, number formatting).
 *
 * Constants and null objects are plain globals, not macros, so that
 * Zarn declares them as externals and generated `extern` lines match.
 */
#ifndef ZARN_C_C_INCLUDED
#define ZARN_C_C_INCLUDED 1

#include <setjmp.h>
#include <stdio.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

#define ZARN_C_C_NORETURN __attribute__((__noreturn__))

/* ---------------------------------------------------------------- */
/* Memory                                                           */
/* ---------------------------------------------------------------- */

/* Every allocation of the runtime and of the libraries' C halves goes
 * through these macros: malloc (whose small blocks the runtime serves
 * itself, see Zarn_C_C_blocks.c), or, when compiled with
 * ZARN_C_C_COLLECT (ZRCC -G), the Boehm-Demers-Weiser collector, which
 * takes back what no pointer reaches any more.  It sees pointers in its
 * own memory, on the stacks and in static data, not in memory from
 * malloc.  ALLOCATE_BYTES is for memory that holds no pointers; the
 * collector does not scan it.  Including files include <stdlib.h>. */
#ifdef ZARN_C_C_COLLECT
#include <gc.h>
#define ZARN_C_C_ALLOCATE(size) GC_MALLOC(size)
#define ZARN_C_C_ALLOCATE_BYTES(size) GC_MALLOC_ATOMIC(size)
#define ZARN_C_C_REALLOCATE(pointer, size) GC_REALLOC(pointer, size)
#define ZARN_C_C_RELEASE(pointer) GC_FREE(pointer)
#else
#define ZARN_C_C_ALLOCATE(size) malloc(size)
#define ZARN_C_C_ALLOCATE_BYTES(size) malloc(size)
#define ZARN_C_C_REALLOCATE(pointer, size) realloc(pointer, size)
#define ZARN_C_C_RELEASE(pointer) free(pointer)
#endif

/// The memory of a record that generated code makes (ZRCC -G calls this
/// instead of malloc).
extern void *Zarn_C__allocate(size_t size);

/* ---------------------------------------------------------------- */
/* Scalar types                                                     */
/* ---------------------------------------------------------------- */

/* Every scalar type with its C type.  Each gets a null object
 * `T__null` (0) and the do-nothing routines `T__erase` and
 * `T__Initialize`. */
#define ZARN_C_C_SCALARS(X)                                           \
    X(Logical, int)                                                  \
    X(Character, unsigned int) /* 0 to 255; all ones is end of input */ \
    X(Byte, unsigned char)                                           \
    X(Short, short int)                                              \
    X(Integer, int)                                                  \
    X(Unsigned, unsigned int)                                        \
    X(Long_Integer, long long)                                       \
    X(Long_Unsigned, unsigned long long)                             \
    X(Float, float)                                                  \
    X(Double, double)                                                \
    X(Quad, long double)

/* The scalar types with a three-way comparison `T__compare`. */
#define ZARN_C_C_COMPARED(X)                                          \
    X(Character) X(Integer) X(Unsigned) X(Long_Integer)               \
    X(Long_Unsigned) X(Float) X(Double)

#define ZARN_C_C_TYPEDEF(name, c_type) typedef c_type name;
ZARN_C_C_SCALARS(ZARN_C_C_TYPEDEF)
#undef ZARN_C_C_TYPEDEF

#define ZARN_C_C_SCALAR_DECLARE(name, c_type)                         \
    extern name name##__null;                                        \
    extern void name##__erase(name value);                           \
    extern void name##__Initialize(void);
ZARN_C_C_SCALARS(ZARN_C_C_SCALAR_DECLARE)
#undef ZARN_C_C_SCALAR_DECLARE

#define ZARN_C_C_COMPARE_DECLARE(name)                                \
    extern Integer name##__compare(name value1, name value2);
ZARN_C_C_COMPARED(ZARN_C_C_COMPARE_DECLARE)
#undef ZARN_C_C_COMPARE_DECLARE

extern Logical Logical__true;
extern Logical Logical__false;

extern Integer Integer__zero;
extern Integer Integer__one;
extern Integer Integer__negative_one;
extern Integer Integer__minimum;
extern Integer Integer__maximum;

extern Unsigned Unsigned__maximum;

extern Long_Integer Long_Integer__zero;
extern Long_Integer Long_Integer__one;
extern Long_Integer Long_Integer__negative_one;
extern Long_Integer Long_Integer__minimum;
extern Long_Integer Long_Integer__maximum;

extern Long_Unsigned Long_Unsigned__zero;
extern Long_Unsigned Long_Unsigned__one;
extern Long_Unsigned Long_Unsigned__minimum;
extern Long_Unsigned Long_Unsigned__maximum;

/// The value itself.
extern Unsigned Unsigned__hash(Unsigned value);
/// The value's 32-bit pattern.
extern Unsigned Float__hash(Float value);

/* A pointer-sized word seen as any scalar a generic word can carry:
 * generated code stores a scalar v in an element slot as
 * ((CAST)(v)).xpointer.  (Quad does not fit a word and has no member.) */
typedef union CAST {
    Character xcharacter;
    Float xfloat;
    Integer xinteger;
    Logical xlogical;
    Unsigned xunsigned;
    void *xpointer;
    Byte xbyte;
    Short xshort;
    Long_Integer xlong_integer;
    Long_Unsigned xlong_unsigned;
    Double xdouble;
} CAST;

/* A generic word that comes back from a routine is kept in a
 * Pointer_Pointer temporary and read back through a scalar pointer. */
typedef void **Pointer_Pointer;

typedef FILE *In_Stream;
typedef FILE *Out_Stream;

typedef jmp_buf System_Jump_Buffer;
extern System_Jump_Buffer System_Jump_Buffer__null;
extern void System_Jump_Buffer__Initialize(void);

/* ---------------------------------------------------------------- */
/* Strings                                                          */
/* ---------------------------------------------------------------- */

/* The first byte tells the two forms apart: 0 to 254 is a literal of
 * that many bytes, 255 marks a buffered string. */
#define STRING__BUFFERED_MARKER 255

/* Literal form, shared with generated string constants: the length,
 * the bytes, a zero byte.  A literal holds at most 254 bytes. */
struct String__Literal {
    unsigned char size;
    unsigned char data[];
};

/* Buffered form: a gap buffer.  Text bytes 0 to front_size-1 are the
 * first bytes of `buffer`, the other total_size-front_size text bytes
 * are its last bytes; the gap lies between. */
struct String__Header {
    unsigned char size; /* STRING__BUFFERED_MARKER */
    unsigned char data[3];
    unsigned char *buffer;
    Unsigned limit;
    Unsigned front_size;
    Unsigned total_size;
};

union String__Union {
    struct String__Literal literal;
    struct String__Header header;
    char *unix_string;
};

typedef union String__Union *String;

/* The empty literal; String__null points to it. */
extern union String__Union String__Initial;
extern String String__null;

/// A new empty buffered string with room for 4 bytes.
extern String String__new(void);
/// Empties a buffered string, keeping its storage; a literal stays as it is.
extern void String__erase(String string);
extern Unsigned String__size_get(String string);
extern Unsigned String__limit_get(String string);
/// The gap position of a buffered string, the size of a literal.
extern Unsigned String__front_size_get(String string);
extern Unsigned String__fetch1(String string, Unsigned index);
/// Only literals in writable storage (read-only copies) may be stored into:
/// a store into a string constant of the program is a failure.
extern void String__store1(String string, Unsigned index, Character character);
extern void String__gap_set(String string, Unsigned gap);
extern void String__Realloc(String string, Unsigned new_limit);
/// Inserts `count` zero bytes before byte `offset` and leaves the gap after them.
extern void String__range_nulls_insert(String string, Unsigned offset, Unsigned count);
/// Removes `count` bytes at `offset` and leaves the gap there.
extern void String__range_delete(String string, Unsigned offset, Unsigned count);
/// Reads up to `amount` bytes over existing bytes from `offset` on; returns the count read.
extern Unsigned String__read(String string, Unsigned offset, Unsigned amount, In_Stream in_stream);
/// A copy that no later change of `string` affects: a literal when it fits.
extern String String__read_only_copy(String string);
extern String String__writable_copy(String string);
/// A zero-terminated view of the text, valid until the string next changes.
extern char *String__Unix(String string);
extern void String__unix_append(String string, char *text);
/// Writes every byte of the text (zero bytes included).
extern void String__put(String string, Out_Stream out_stream);
extern Double String__double_convert(String string);
/* Checked conversions: the number that the whole text is (blanks around
 * it allowed), with `error`, a buffered string, emptied; for any other
 * text 0, with "not a number" or "out of range for TYPE" in `error`.
 * Whole numbers are decimal or "0x" and hexadecimal digits after an
 * optional sign; floating ones are read as strtod reads them, finite. */
#define ZARN_C_C_CHECKED_CONVERSIONS(X)                                 \
    X(Byte, byte) X(Short, short) X(Integer, integer) X(Unsigned, unsigned) \
    X(Long_Integer, long_integer) X(Long_Unsigned, long_unsigned)    \
    X(Float, float) X(Double, double)
#define ZARN_C_C_CHECKED_CONVERT_DECLARE(type, name)                  \
    extern type String__##name##_checked_convert(String string, String error);
ZARN_C_C_CHECKED_CONVERSIONS(ZARN_C_C_CHECKED_CONVERT_DECLARE)
#undef ZARN_C_C_CHECKED_CONVERT_DECLARE
extern Float String__float_convert(String string);
extern Logical String__is_buffered(String string);
extern Logical String__is_literal(String string);
/// Appends `character` in the language's escape notation; returns the new backslash mode.
extern Logical String__visual_character_append(String string, Logical backslash_mode,
                                               Character character);
extern void String__Initialize(void);

/* Editing routines of the Zarn half that copy whole runs of bytes; each
 * leaves the string, the gap included, as the byte-wise editing through
 * the primitives above would. */
extern void String__character_append(String string, Character character);
extern void String__string_append(String to_string, String from_string);
extern void String__range_append(String to_string, String from_string, Unsigned from_offset,
                                 Unsigned count);
/// Inserts `count` bytes of `from_string` from `from_offset` on before byte
/// `to_offset`; a string may be inserted into itself.
extern void String__range_insert(String to_string, Unsigned to_offset, String from_string,
                                 Unsigned from_offset, Unsigned count);
/// Nothing when `new_size` is not below the size; String__erase for 0.
extern void String__trim(String string, Unsigned new_size);
/// The position of the first "%" at or after `index`, else the size
/// (or `index` when it lies past the size).
extern Unsigned String__percent_find(String text, Unsigned index);
/// Appends the digits of `number` in `radix` (2 to 16), in lower case.
extern void String__digits_append(String string, Long_Unsigned number, Long_Unsigned radix);
/// Whether the two texts are equal, whatever the strings' forms.
extern Logical String__equal(String string1, String string2);
/// String__equal of two texts of the same size that are not both in one run.
extern Logical Zarn_C_C__string_pieces_equal(String string1, String string2);
/// Formats a number, given as its magnitude and sign, under the directive
/// that `value` holds into `value`; returns `value`.  The flags tell
/// whether the type knows the letters s, y and p.
extern String String__number_format(String value, Long_Unsigned magnitude, Logical negative,
                                    Logical sign_letter, Logical y_letter, Logical p_letter);
/// A quick hash of the size and a few bytes of the text, for the formatter's
/// table of split formats: equal texts hash alike whatever their forms.
extern Unsigned String__sample_hash(String string);
/// The sum of the byte values (see String__table_hash for hash tables).
extern Unsigned String__hash(String string);
/// A hash of the text for hash tables: a change of any byte changes every
/// bit of it with even odds, so the low bits that pick a table's row spread
/// keys as well as the whole value.  Equal texts hash alike whatever their
/// forms; the value itself belongs to no interface and may change.
extern Unsigned String__table_hash(String string);

/* ---------------------------------------------------------------- */
/* Arrays                                                           */
/* ---------------------------------------------------------------- */

/* A growable vector of pointer-sized words; there is no null array. */
struct Array__Struct {
    Unsigned size;
    Unsigned limit;
    void **data;
};

typedef struct Array__Struct *Array;

extern Array Array__new(void);
extern void Array__erase(Array array);
extern Unsigned Array__size_get(Array array);
extern void Array__append(Array array, void *element);
extern void *Array__fetch1(Array array, Unsigned index);
extern void Array__store1(Array array, Unsigned index, void *element);
/// Opens `count` slots before `index`, each holding `element`.
extern void Array__range_insert(Array array, Unsigned index, Unsigned count, void *element);
extern void Array__range_delete(Array array, Unsigned index, Unsigned count);
/// Copies `count` words between two ranges that lie within the sizes (overlap-safe).
extern void Array__transfer(Array to_array, Unsigned to_index, Array from_array,
                            Unsigned from_index, Unsigned count);
extern void Array__trim(Array array, Unsigned new_size);
/// Merge-sorts the elements by `compare_routine` (negative: the first comes
/// first); on a tie the element that came later comes first.
extern void Array__sort(Array array, Integer (*compare_routine)(void *, void *));
extern void Array__Initialize(void);

/* ---------------------------------------------------------------- */
/* Hash tables                                                      */
/* ---------------------------------------------------------------- */

/* The record Hash_Table_Row is Zarn_C.zrc's, and the header generated
 * from it defines the structure; the C half only lays out the rows a
 * table adds as it doubles. */
struct Hash_Table_Row__Struct;

/// Appends as many new empty rows to `rows` as it holds, each with its
/// position as index and row mask 0.  They lie in one block, each beside
/// its pairs array and that array's first slot, so that one fetch of a
/// row brings what a search reads of it.
extern void Hash_Table_Row__rows_double(Array rows);
/// rows[index] of a table whose rows past the first came from
/// Hash_Table_Row__rows_double: the row is fetched from where its block
/// puts it while the pointer to it is read.
extern struct Hash_Table_Row__Struct *Hash_Table_Row__fetch(Array rows, Unsigned index);

/* ---------------------------------------------------------------- */
/* Characters                                                       */
/* ---------------------------------------------------------------- */

/* The ASCII predicates on `Character`, each with its condition on
 * `character` (codes compare as unsigned numbers). */
#define ZARN_C_C_CHARACTER_PREDICATES(X)                                      \
    X(is_decimal_digit, character - '0' < 10u)                               \
    X(is_lower_case, character - 'a' < 26u)                                  \
    X(is_upper_case, character - 'A' < 26u)                                  \
    X(is_letter, character - 'a' < 26u || character - 'A' < 26u)             \
    X(is_alpha_numeric, character - '0' < 10u || character - 'a' < 26u ||    \
                            character - 'A' < 26u)                           \
    X(is_hex_digit, character - '0' < 10u || character - 'a' < 6u ||         \
                        character - 'A' < 6u)                                \
    X(is_printing, character - 32u < 95u)                                    \
    X(is_white_space, character == ' ' || character <= 9u)

#define ZARN_C_C_PREDICATE_DECLARE(name, condition)                   \
    extern Logical Character__##name(Character character);
ZARN_C_C_CHARACTER_PREDICATES(ZARN_C_C_PREDICATE_DECLARE)
#undef ZARN_C_C_PREDICATE_DECLARE

extern Character Character__lower_case(Character character);
extern Character Character__upper_case(Character character);
/// The digit's value, or all ones for any other code.
extern Unsigned Character__decimal_convert(Character character);
/// The value of a hexadecimal digit; any other code is an Assertion failure.
extern Unsigned Character__hexadecimal_convert(Character character);
extern void Character__put(Character character, Out_Stream out_stream);
extern void Character__buffer_append(Character character, String buffer);

extern void Unsigned__buffer_append(Unsigned number, String buffer);
extern void Unsigned__decimal_put(Unsigned number, Out_Stream out_stream);

/* ---------------------------------------------------------------- */
/* Streams                                                          */
/* ---------------------------------------------------------------- */

/* The null input stream is standard input and the null output stream
 * standard error; the open routines return them on failure. */
extern In_Stream In_Stream__null;
extern In_Stream In_Stream__Null;
extern In_Stream In_Stream__standard;
extern Out_Stream Out_Stream__null;
extern Out_Stream Out_Stream__Null;
extern Out_Stream Out_Stream__standard;
extern Out_Stream Out_Stream__error;
/* A record's null object is initialised with `&T__Initial` in a field of
 * each object type; for a stream that is a null stream pointer, which the
 * record's Initialize routine then replaces with `T__null`. */
#define In_Stream__Initial (*(In_Stream)0)
#define Out_Stream__Initial (*(Out_Stream)0)

extern In_Stream In_Stream__open(String file_name);
extern In_Stream In_Stream__fd_open(Integer fd);
/// Runs `command` through the shell and reads its standard output.
extern In_Stream In_Stream__pipe_read(String command);
/// Closes the stream; a pipe's close waits for its command.
extern void In_Stream__close(In_Stream in_stream);
extern Character In_Stream__character_read(In_Stream in_stream);
/// Pushes one byte back; the end-of-input value is not a byte and is not pushed.
extern void In_Stream__character_unread(In_Stream in_stream, Character character);
extern Unsigned In_Stream__byte_get(In_Stream in_stream);
extern Unsigned In_Stream__little_endian_short_get(In_Stream in_stream);
/// The next line without its line feed and carriage returns, in `line`
/// (a new string when `line` is String__null).
extern String In_Stream__line_read(In_Stream in_stream, String line);
/// Whether the last read found the end of the input and nothing before it:
/// line_read of no more line, character_read of the end-of-input value.
extern Logical In_Stream__is_at_end(In_Stream in_stream);
/// Every remaining byte, in `contents` (a new string when it is String__null).
extern String In_Stream__all_read(In_Stream in_stream, String contents);
extern Character In_Stream__xml_space_skip(In_Stream in_stream);
/* The tagged-text readers return true when they did not find what was
 * asked for. */
extern Logical In_Stream__xml_tag_read(In_Stream in_stream, String tag_name);
extern Logical In_Stream__xml_tag_match(In_Stream in_stream, String tag_name);
extern Logical In_Stream__xml_tag_end(In_Stream in_stream, Logical single_tag);
extern Logical In_Stream__xml_attribute_read(In_Stream in_stream, String attribute_name,
                                             String attribute_value);
extern void In_Stream__erase(In_Stream in_stream);
extern void In_Stream__Initialize(void);

extern Out_Stream Out_Stream__open(String file_name);
extern Out_Stream Out_Stream__fd_open(Integer fd);
/// Runs `command` through the shell with the stream as its standard input.
extern Out_Stream Out_Stream__pipe_write(String command);
extern void Out_Stream__close(Out_Stream out_stream);
extern void Out_Stream__flush(Out_Stream out_stream);
extern void Out_Stream__byte_put(Out_Stream out_stream, Unsigned byte_value);
extern void Out_Stream__little_endian_short_put(Out_Stream out_stream, Unsigned short_value);
extern void Out_Stream__big_endian_short_put(Out_Stream out_stream, Unsigned short_value);
extern void Out_Stream__erase(Out_Stream out_stream);
extern void Out_Stream__Initialize(void);

/* ---------------------------------------------------------------- */
/* System services                                                  */
/* ---------------------------------------------------------------- */

typedef void (*System__Fail_Routine)(String kind, String file_name, Unsigned line_number);

typedef struct System__Struct *System;

struct System__Struct {
    Out_Stream error_out_stream;
    Out_Stream standard_out_stream;
    In_Stream standard_in_stream;
    System__Fail_Routine fail_routine;
    Logical fail_routine_present;
};

extern struct System__Struct System__Initial;
extern System System__null;

/// Calls the installed fail routine, reports "KIND failure in 'FILE' at
/// line N" on standard error and aborts.
extern ZARN_C_C_NORETURN void System__fail(String kind, String file_name, Unsigned line_number);
extern ZARN_C_C_NORETURN void System__assert_fail(String file_name, Unsigned line_number);
/* The results only let generated code use the calls as values. */
extern ZARN_C_C_NORETURN Unsigned System__variant_scalar_fail(String file_name,
                                                             Unsigned line_number);
extern ZARN_C_C_NORETURN System System__variant_object_fail(String file_name,
                                                           Unsigned line_number);
extern void System__fail_routine_set(System__Fail_Routine fail_routine);
/// Runs `command` through the shell; returns its status.
extern Integer System__execute(String command);
extern ZARN_C_C_NORETURN void System__exit(Unsigned result);
/// Flushes standard output and standard error, then aborts.
extern ZARN_C_C_NORETURN void System__abort(void);
extern System System__reset(System system);
/* The Unix library provides these services; here they are Assertion
 * failures. */
extern String System__current_working_directory(String file_name_buffer);
extern String System__executable_directory(String file_name_buffer);
extern String System__file_real_path(String original_file_name, String new_file_name);
extern System System__one_and_only(void);
extern System System__new(void);
extern void System__erase(System system);
extern void System__Initialize(void);

/// Writes "File:FILE, Line:N: MESSAGE" on standard error and aborts.
extern ZARN_C_C_NORETURN void Zarn_C__fail(String file_name, Unsigned line_number, String message);
/// Flushes standard output and standard error, then aborts.
extern ZARN_C_C_NORETURN void Zarn_C__abort(void);
/// Start-up of the runtime: the stream globals and System__null's streams.
extern void Zarn_C__Initialize(void);

/* ---------------------------------------------------------------- */
/* Inline primitives                                                */
/* ---------------------------------------------------------------- */

/* The primitives of every inner loop are defined here, so that the C
 * compiler inlines them where generated code calls them.  Under GNU
 * inline semantics a definition marked ZARN_C_C_HOT serves inlining
 * only, whatever `extern` declarations of the routine follow: the one
 * out-of-line copy, for the calls left and for the routines' addresses,
 * is these same definitions compiled by Zarn_C_C.c, which defines
 * ZARN_C_C_HOT empty.  Compilers without those semantics call that
 * copy. */
#if !defined(ZARN_C_C_HOT) && defined(__GNUC__) && !defined(__TINYC__)
#define ZARN_C_C_HOT extern __inline__ __attribute__((__gnu_inline__))
/* The few moves of the short-run helpers: inline even where the C
 * compiler would judge their callers too large already. */
#define ZARN_C_C_HOT_MOVES ZARN_C_C_HOT __attribute__((__always_inline__))
#endif
#ifndef ZARN_C_C_HOT_MOVES
#define ZARN_C_C_HOT_MOVES ZARN_C_C_HOT
#endif

/* The failing ends of the index checks below, out of line so that the
 * reports name the runtime's C file. */
extern ZARN_C_C_NORETURN void Zarn_C_C__string_index_fail(void);
extern ZARN_C_C_NORETURN void Zarn_C_C__array_index_fail(void);
/* The failing end of a store into a string constant of the program, and
 * whether an address lies in the program's own memory (or a library's),
 * where its constants are, rather than on the heap or a stack. */
extern ZARN_C_C_NORETURN void Zarn_C_C__literal_store_fail(void);
extern Logical Zarn_C_C__is_static(const void *address);
/* The null object of a record or variant type stands for no object and
 * is shared by every use of null@T: generated code stores into a field of
 * an object through Zarn_C_C__object_store, which fails for the null
 * object of its type (a type with a one_and_only routine keeps its null
 * object as the one object of the type, and stores into it directly). */
extern ZARN_C_C_NORETURN void Zarn_C_C__null_store_fail(void);
extern void *Zarn_C_C__object_store(void *object, void *null_object);

/* Division, remainder and shifts of whole numbers, where C leaves the
 * result undefined, mean one thing: generated code calls
 * Zarn_C_C__T_divide, _remainder, _left_shift and _right_shift for
 * these operators on each type T below (its unsigned C type and its
 * width in bits).  A zero divisor, and a shift count outside 0 to the
 * width less one, are Arithmetic failures.  The most negative value
 * divided by -1 wraps round to itself, with remainder 0, as its
 * negation does; a left shift works in the unsigned type, and a right
 * shift of a signed value copies its sign bit.  Every result is a value
 * of T. */
#define ZARN_C_C_SHIFTED(X)                                           \
    X(Byte, unsigned char, 8, 0)                                     \
    X(Character, unsigned int, 32, 0)                                \
    X(Short, unsigned short, 16, 1)                                  \
    X(Integer, unsigned int, 32, 1)                                  \
    X(Unsigned, unsigned int, 32, 0)                                 \
    X(Long_Integer, unsigned long long, 64, 1)                       \
    X(Long_Unsigned, unsigned long long, 64, 0)
/* Logical values take part in arithmetic, not in shifts. */
#define ZARN_C_C_DIVIDED(X) ZARN_C_C_SHIFTED(X) X(Logical, unsigned int, 32, 1)

extern ZARN_C_C_NORETURN void Zarn_C_C__arithmetic_fail(void);

/* A floating value converted to a whole-number type, where C leaves a
 * value beyond the type's range undefined, means one thing too: generated
 * code converts through Zarn_C_C__T_of_F, which gives the value without
 * its fraction, the least or the most value of T for a value beyond them,
 * and 0 for a NaN.  Each T with its least and most values, and the
 * powers of two beyond them. */
#define ZARN_C_C_CONVERTED(X)                                                     \
    X(Byte, 0, 255, 0.0L, 256.0L)                                                \
    X(Character, 0, 4294967295u, 0.0L, 4294967296.0L)                            \
    X(Short, -32768, 32767, -32768.0L, 32768.0L)                                 \
    X(Integer, (-2147483647 - 1), 2147483647, -2147483648.0L, 2147483648.0L)     \
    X(Unsigned, 0, 4294967295u, 0.0L, 4294967296.0L)                             \
    X(Long_Integer, (-9223372036854775807LL - 1), 9223372036854775807LL,         \
      -9223372036854775808.0L, 9223372036854775808.0L)                           \
    X(Long_Unsigned, 0, 18446744073709551615ULL, 0.0L, 18446744073709551616.0L)
#define ZARN_C_C_FLOATING(X, ...) X(Float, __VA_ARGS__) X(Double, __VA_ARGS__) X(Quad, __VA_ARGS__)

#define ZARN_C_C_CONVERT_DECLARE(floating, name, least, most, below, beyond)     \
    extern name Zarn_C_C__##name##_of_##floating(floating value);
#define ZARN_C_C_CONVERTS_DECLARE(name, least, most, below, beyond)              \
    ZARN_C_C_FLOATING(ZARN_C_C_CONVERT_DECLARE, name, least, most, below, beyond)
ZARN_C_C_CONVERTED(ZARN_C_C_CONVERTS_DECLARE)
#undef ZARN_C_C_CONVERTS_DECLARE
#undef ZARN_C_C_CONVERT_DECLARE

#define ZARN_C_C_DIVIDE_DECLARE(name, unsigned_type, bits, is_signed)            \
    extern name Zarn_C_C__##name##_divide(name dividend, name divisor);         \
    extern name Zarn_C_C__##name##_remainder(name dividend, name divisor);
ZARN_C_C_DIVIDED(ZARN_C_C_DIVIDE_DECLARE)
#undef ZARN_C_C_DIVIDE_DECLARE

#define ZARN_C_C_SHIFT_DECLARE(name, unsigned_type, bits, is_signed)             \
    extern name Zarn_C_C__##name##_left_shift(name value, name count);          \
    extern name Zarn_C_C__##name##_right_shift(name value, name count);
ZARN_C_C_SHIFTED(ZARN_C_C_SHIFT_DECLARE)
#undef ZARN_C_C_SHIFT_DECLARE

#ifdef ZARN_C_C_HOT

/* Unordered floating values compare equal. */
#define ZARN_C_C_COMPARE_DEFINE(name)                                 \
    ZARN_C_C_HOT Integer name##__compare(name value1, name value2)   \
    {                                                                \
        return value1 < value2 ? -1 : value1 > value2 ? 1 : 0;       \
    }
ZARN_C_C_COMPARED(ZARN_C_C_COMPARE_DEFINE)
#undef ZARN_C_C_COMPARE_DEFINE

ZARN_C_C_HOT Unsigned Unsigned__hash(Unsigned value)
{
    return value;
}

#define ZARN_C_C_PREDICATE_DEFINE(name, condition)                    \
    ZARN_C_C_HOT Logical Character__##name(Character character)      \
    {                                                                \
        return condition;                                            \
    }
ZARN_C_C_CHARACTER_PREDICATES(ZARN_C_C_PREDICATE_DEFINE)
#undef ZARN_C_C_PREDICATE_DEFINE

/* Literals come from C string constants, which need not be aligned for
 * the union: their bytes are only ever read through a byte view. */
ZARN_C_C_HOT Logical String__is_buffered(String string)
{
    return *(const unsigned char *)string == STRING__BUFFERED_MARKER;
}

ZARN_C_C_HOT Logical String__is_literal(String string)
{
    return *(const unsigned char *)string != STRING__BUFFERED_MARKER;
}

ZARN_C_C_HOT Unsigned String__size_get(String string)
{
    return String__is_buffered(string) ? string->header.total_size
                                       : *(const unsigned char *)string;
}

ZARN_C_C_HOT Unsigned String__front_size_get(String string)
{
    return String__is_buffered(string) ? string->header.front_size
                                       : *(const unsigned char *)string;
}

/* The address of text byte `index` (String failure when there is none). */
ZARN_C_C_HOT unsigned char *Zarn_C_C__string_byte(String string, Unsigned index)
{
    unsigned char *bytes = (unsigned char *)string;
    struct String__Header *header = &string->header;

    if (bytes[0] != STRING__BUFFERED_MARKER) {
        if (index >= bytes[0]) {
            Zarn_C_C__string_index_fail();
        }
        return bytes + 1 + index;
    }
    if (index >= header->total_size) {
        Zarn_C_C__string_index_fail();
    }
    if (index < header->front_size) {
        return header->buffer + index;
    }
    return header->buffer + (header->limit - header->total_size) + index;
}

ZARN_C_C_HOT Unsigned String__fetch1(String string, Unsigned index)
{
    return *Zarn_C_C__string_byte(string, index);
}

/* A literal in writable storage (a read-only copy) may be stored into; a
 * string constant of the program may not. */
ZARN_C_C_HOT void String__store1(String string, Unsigned index, Character character)
{
    unsigned char *byte = Zarn_C_C__string_byte(string, index);

    if (String__is_literal(string) && Zarn_C_C__is_static(string)) {
        Zarn_C_C__literal_store_fail();
    }
    *byte = (unsigned char)character;
}

/* Appending at a gap that already lies at the end of the text and has
 * room needs neither a gap move nor growth (the sizes written around the
 * byte, as in Zarn_C_C__string_end_append); otherwise the byte is
 * inserted at the end and stored. */
ZARN_C_C_HOT void String__character_append(String string, Character character)
{
    Unsigned size;

    if (String__is_buffered(string)) {
        struct String__Header *header = &string->header;

        size = header->total_size;
        if (header->front_size == size && size < header->limit) {
            header->total_size = size + 1;
            header->buffer[size] = (unsigned char)character;
            header->front_size = size + 1;
            return;
        }
    }
    size = String__size_get(string);
    String__range_nulls_insert(string, size, 1);
    String__store1(string, size, character);
}

ZARN_C_C_HOT void String__erase(String string)
{
    if (String__is_buffered(string)) {
        string->header.front_size = 0;
        string->header.total_size = 0;
    }
}

ZARN_C_C_HOT void String__trim(String string, Unsigned new_size)
{
    Unsigned size = String__size_get(string);

    if (new_size == 0) {
        String__erase(string);
    } else if (new_size < size) {
        String__range_delete(string, new_size, size - new_size);
    }
}

/* The address of the `count` text bytes from `offset` on when they all
 * exist and lie on one side of the gap; NULL otherwise. */
ZARN_C_C_HOT const unsigned char *Zarn_C_C__string_run(String string, Unsigned offset,
                                                      Unsigned count)
{
    const unsigned char *bytes = (const unsigned char *)string;
    const struct String__Header *header = &string->header;

    if (bytes[0] != STRING__BUFFERED_MARKER) {
        return offset <= bytes[0] && count <= bytes[0] - offset ? bytes + 1 + offset : NULL;
    }
    if (offset <= header->front_size && count <= header->front_size - offset) {
        return header->buffer + offset;
    }
    if (offset >= header->front_size && offset <= header->total_size &&
        count <= header->total_size - offset) {
        return header->buffer + (header->limit - header->total_size) + offset;
    }
    return NULL;
}

/* Copies `count` bytes between runs that do not overlap.  Runs of up to
 * 15 bytes, most appends of text, take a move of 8, 4, 2 and 1 bytes for
 * each bit of their size, which the C compiler keeps inline instead of a
 * call; the moves never overlap, so a later copy of the same run reads
 * each piece whole from the one write that made it. */
ZARN_C_C_HOT_MOVES void Zarn_C_C__bytes_copy(unsigned char *to, const unsigned char *from,
                                            Unsigned count)
{
    if (count >= 16) {
        memcpy(to, from, count);
        return;
    }
    if (count & 8) {
        memcpy(to, from, 8);
        to += 8;
        from += 8;
    }
    if (count & 4) {
        memcpy(to, from, 4);
        to += 4;
        from += 4;
    }
    if (count & 2) {
        memcpy(to, from, 2);
        to += 2;
        from += 2;
    }
    if (count & 1) {
        *to = *from;
    }
}

/* Appends `count` bytes, which lie outside the string, at the end of a
 * buffered string whose gap lies at the end and holds them; false, with
 * nothing changed, otherwise.  The total size is written before the
 * bytes and the gap position after them, so that the C compiler can not
 * merge the two sizes into one wide write: the next read of one of them
 * could not take its value straight from such a write. */
ZARN_C_C_HOT Logical Zarn_C_C__string_end_append(String string, const unsigned char *bytes,
                                                Unsigned count)
{
    struct String__Header *header = &string->header;
    Unsigned size;

    if (!String__is_buffered(string)) {
        return 0;
    }
    size = header->total_size;
    if (header->front_size != size || count > header->limit - size) {
        return 0;
    }
    header->total_size = size + count;
    Zarn_C_C__bytes_copy(header->buffer + size, bytes, count);
    header->front_size = size + count;
    return 1;
}

/* Whether `count` bytes at `bytes1` and `bytes2` are equal; up to 16
 * bytes, the size of most formats and keys, are compared as two words. */
ZARN_C_C_HOT_MOVES Logical Zarn_C_C__bytes_equal(const unsigned char *bytes1,
                                          const unsigned char *bytes2, Unsigned count)
{
    if (count >= 8 && count <= 16) {
        Long_Unsigned head1, tail1, head2, tail2;

        memcpy(&head1, bytes1, 8);
        memcpy(&tail1, bytes1 + count - 8, 8);
        memcpy(&head2, bytes2, 8);
        memcpy(&tail2, bytes2 + count - 8, 8);
        return ((head1 ^ head2) | (tail1 ^ tail2)) == 0;
    }
    if (count >= 4 && count < 8) {
        Unsigned head1, tail1, head2, tail2;

        memcpy(&head1, bytes1, 4);
        memcpy(&tail1, bytes1 + count - 4, 4);
        memcpy(&head2, bytes2, 4);
        memcpy(&tail2, bytes2 + count - 4, 4);
        return ((head1 ^ head2) | (tail1 ^ tail2)) == 0;
    }
    if (count < 4) {
        return count == 0 || (bytes1[0] == bytes2[0] && bytes1[count / 2] == bytes2[count / 2] &&
                               bytes1[count - 1] == bytes2[count - 1]);
    }
    return memcmp(bytes1, bytes2, count) == 0;
}

/* The text of a literal, or of a buffered string whose gap lies at its
 * end, in one run: its address, its size in `size`; NULL otherwise. */
ZARN_C_C_HOT const unsigned char *Zarn_C_C__string_whole_run(String string, Unsigned *size)
{
    const unsigned char *bytes = (const unsigned char *)string;

    if (bytes[0] != STRING__BUFFERED_MARKER) {
        *size = bytes[0];
        return bytes + 1;
    }
    *size = string->header.total_size;
    return string->header.front_size == *size ? string->header.buffer : NULL;
}

ZARN_C_C_HOT Logical String__equal(String string1, String string2)
{
    Unsigned size1, size2;
    const unsigned char *run1 = Zarn_C_C__string_whole_run(string1, &size1);
    const unsigned char *run2 = Zarn_C_C__string_whole_run(string2, &size2);

    if (size1 != size2) {
        return 0;
    }
    if (run1 != NULL && run2 != NULL) {
        return Zarn_C_C__bytes_equal(run1, run2, size1);
    }
    return Zarn_C_C__string_pieces_equal(string1, string2);
}

/* Written as range_insert at the end; a run of another string that fits
 * the gap at the end is copied straight in. */
ZARN_C_C_HOT void String__range_append(String to_string, String from_string,
                                       Unsigned from_offset, Unsigned count)
{
    const unsigned char *run = Zarn_C_C__string_run(from_string, from_offset, count);

    if (run != NULL && to_string != from_string &&
        Zarn_C_C__string_end_append(to_string, run, count)) {
        return;
    }
    String__range_insert(to_string, String__size_get(to_string), from_string, from_offset,
                         count);
}

/* Written as range_insert of the whole of `from_string` at the end; the
 * text of another string in one run that fits the gap at the end is
 * copied straight in. */
ZARN_C_C_HOT void String__string_append(String to_string, String from_string)
{
    Unsigned count;
    const unsigned char *run = Zarn_C_C__string_whole_run(from_string, &count);

    if (run != NULL && to_string != from_string &&
        Zarn_C_C__string_end_append(to_string, run, count)) {
        return;
    }
    String__range_append(to_string, from_string, 0, count);
}

ZARN_C_C_HOT void Character__buffer_append(Character character, String buffer)
{
    String__character_append(buffer, character);
}

ZARN_C_C_HOT Unsigned Array__size_get(Array array)
{
    return array->size;
}

ZARN_C_C_HOT void *Array__fetch1(Array array, Unsigned index)
{
    if (index >= array->size) {
        Zarn_C_C__array_index_fail();
    }
    return array->data[index];
}

ZARN_C_C_HOT void Array__store1(Array array, Unsigned index, void *element)
{
    if (index >= array->size) {
        Zarn_C_C__array_index_fail();
    }
    array->data[index] = element;
}

#define ZARN_C_C_DIVIDE_DEFINE(name, unsigned_type, bits, is_signed)              \
    ZARN_C_C_HOT name Zarn_C_C__##name##_divide(name dividend, name divisor)    \
    {                                                                          \
        if (divisor == 0) {                                                    \
            Zarn_C_C__arithmetic_fail();                                       \
        }                                                                      \
        if (is_signed && divisor == (name)-1) {                                \
            return (name)(0u - (unsigned_type)dividend);                       \
        }                                                                      \
        return (name)(dividend / divisor);                                     \
    }                                                                          \
    ZARN_C_C_HOT name Zarn_C_C__##name##_remainder(name dividend, name divisor) \
    {                                                                          \
        if (divisor == 0) {                                                    \
            Zarn_C_C__arithmetic_fail();                                       \
        }                                                                      \
        if (is_signed && divisor == (name)-1) {                                \
            return 0;                                                          \
        }                                                                      \
        return (name)(dividend % divisor);                                     \
    }
ZARN_C_C_DIVIDED(ZARN_C_C_DIVIDE_DEFINE)
#undef ZARN_C_C_DIVIDE_DEFINE

/* The least and the powers of two are exact in every floating type. */
#define ZARN_C_C_CONVERT_DEFINE(floating, name, least, most, below, beyond)      \
    ZARN_C_C_HOT name Zarn_C_C__##name##_of_##floating(floating value)          \
    {                                                                          \
        if (value != value) {                                                  \
            return 0;                                                          \
        }                                                                      \
        if (value <= (floating)(below)) {                                      \
            return least;                                                      \
        }                                                                      \
        if (value >= (floating)(beyond)) {                                     \
            return most;                                                       \
        }                                                                      \
        return (name)value;                                                    \
    }
#define ZARN_C_C_CONVERTS_DEFINE(name, least, most, below, beyond)               \
    ZARN_C_C_FLOATING(ZARN_C_C_CONVERT_DEFINE, name, least, most, below, beyond)
ZARN_C_C_CONVERTED(ZARN_C_C_CONVERTS_DEFINE)
#undef ZARN_C_C_CONVERTS_DEFINE
#undef ZARN_C_C_CONVERT_DEFINE

/* A count of a signed type below 0 is, as unsigned, beyond the width. */
#define ZARN_C_C_SHIFT_DEFINE(name, unsigned_type, bits, is_signed)               \
    ZARN_C_C_HOT name Zarn_C_C__##name##_left_shift(name value, name count)      \
    {                                                                          \
        if ((unsigned_type)count >= bits) {                                    \
            Zarn_C_C__arithmetic_fail();                                       \
        }                                                                      \
        return (name)((unsigned_type)value << count);                          \
    }                                                                          \
    ZARN_C_C_HOT name Zarn_C_C__##name##_right_shift(name value, name count)     \
    {                                                                          \
        if ((unsigned_type)count >= bits) {                                    \
            Zarn_C_C__arithmetic_fail();                                       \
        }                                                                      \
        return (name)(value >> count);                                         \
    }
ZARN_C_C_SHIFTED(ZARN_C_C_SHIFT_DEFINE)
#undef ZARN_C_C_SHIFT_DEFINE

ZARN_C_C_HOT void *Zarn_C_C__object_store(void *object, void *null_object)
{
    if (object == null_object) {
        Zarn_C_C__null_store_fail();
    }
    return object;
}

/* A full array grows as an insertion of one slot at the end. */
ZARN_C_C_HOT void Array__append(Array array, void *element)
{
    if (array->size < array->limit) {
        array->data[array->size++] = element;
    } else {
        Array__range_insert(array, array->size, 1, element);
    }
}

#endif /* ZARN_C_C_HOT */

#ifdef __cplusplus
}
#endif

#endif /* ZARN_C_C_INCLUDED */
