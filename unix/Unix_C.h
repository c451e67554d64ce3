/* Unix_C.h: the C half of the Unix library.
 *
 * Thin wrappers around the C library's system calls, converting between
 * the runtime's strings and arrays and C strings.  Most reset errno
 * before the call, so that Unix__errno afterwards tells what the call
 * did.  An Integer result is the call's own (-1 on failure); a Logical
 * result is false on success and true on failure.
 *
 * The names are an external interface: Unix.zrc declares every routine
 * here for Zarn, and generated C calls them by these names.
 */
#ifndef UNIX_C_H_INCLUDED
#define UNIX_C_H_INCLUDED 1

#include <dirent.h>
#include <stdint.h>
#include <sys/select.h>
#include <sys/stat.h>

#include "Zarn_C_C.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The module's own type: its routines are Unix__<name>. */
typedef struct Unix__Struct *Unix;
extern void Unix__Initialize(void);

/* ---------------------------------------------------------------- */
/* Files and descriptors                                            */
/* ---------------------------------------------------------------- */

extern Integer Unix__open(String pathname, Unsigned flags, Unsigned mode);
extern Integer Unix__close(Integer file_descriptor_number);
/// Inserts up to `amount` bytes read from the descriptor at `offset` of
/// a buffered string; the count read.  -1 for a literal.
extern Integer Unix__read(Integer file_descriptor_number, String string, Unsigned offset,
                          Unsigned amount);
/// Writes `amount` bytes of `string` from `offset`; -1 (errno EFAULT)
/// when the range is not inside the string.
extern Integer Unix__write(Integer file_descriptor_number, String string, Unsigned offset,
                           Unsigned amount);
extern Integer Unix__file_control(Integer file_descriptor_number, Integer operation,
                                  Integer value);
extern Integer Unix__mkdir(String new_directory_name, Unsigned new_directory_mode);
extern Integer Unix__rename(String old_file_name, String new_file_name);
extern Integer Unix__unlink(String path_name);
extern Integer Unix__symlink(String old_path, String new_path);
/// The link's target into `value` (emptied first) and its length; a
/// negative result leaves `value` untouched.
extern Integer Unix__readlink(String symbolic_link, String value);
/// `path` resolved into `resolved_path`, which may be `path` itself.
extern Logical Unix__real_path(String path, String resolved_path);
extern Logical Unix__current_working_directory(String buffer);

/* ---------------------------------------------------------------- */
/* File status                                                      */
/* ---------------------------------------------------------------- */

typedef struct stat *Unix_Status;
extern Unix_Status Unix_Status__null;
extern void Unix_Status__Initialize(void);

extern Integer Unix__stat(String path, Unix_Status status);
extern Integer Unix__lstat(String path, Unix_Status status);
/// A new status record; its contents are undefined until a stat fills it.
extern Unix_Status Unix_Status__new(void);
extern Logical Unix_Status__is_directory(Unix_Status status);
extern Logical Unix_Status__is_regular_file(Unix_Status status);
extern Logical Unix_Status__is_symbolic_link(Unix_Status status);
extern Long_Unsigned Unix_Status__size_get(Unix_Status status);
extern Unsigned Unix_Status__mode_get(Unix_Status status);
/// The seconds of the last modification.
extern Unsigned Unix_Status__modification_time_get(Unix_Status status);

/* ---------------------------------------------------------------- */
/* Directories                                                      */
/* ---------------------------------------------------------------- */

/* The null stream stands for a failed open. */
typedef DIR *Unix_Directory_Stream;
extern Unix_Directory_Stream Unix_Directory_Stream__null;
extern void Unix_Directory_Stream__Initialize(void);

extern Unix_Directory_Stream Unix_Directory_Stream__open(String path_name);
/// Appends the next entry's name to `file_name` (a new string when it is
/// String__null) and returns it; String__null at the end.
extern String Unix_Directory_Stream__read(Unix_Directory_Stream directory_stream,
                                          String file_name);
extern void Unix_Directory_Stream__close(Unix_Directory_Stream directory_stream);

/* ---------------------------------------------------------------- */
/* Environment, errors, processes, time                             */
/* ---------------------------------------------------------------- */

extern Unsigned Unix__environment_size(void);
/// Entry `index` ("NAME=value") into `buffer`, emptied first; true when
/// there is no such entry.
extern Logical Unix__environment_fetch(Unsigned index, String buffer);
/// The value of `name` into `buffer`, emptied first; true when unset.
extern Logical Unix__environment_lookup(String name, String buffer);
extern Unsigned Unix__errno(void);
/// The text of `error_number` into `string` (a new string when it is
/// String__null, else emptied first); returns it.
extern String Unix__errno_convert(String string, Unsigned error_number);
extern Integer Unix__system(String command);
extern Integer Unix__fork(void);
/// Runs `file_name` with the strings of `arguments` and `environment`.
extern Integer Unix__execve(String file_name, Array arguments, Array environment);
/// Microseconds since the epoch.
extern Long_Integer Unix__get_time_of_day(void);

/* ---------------------------------------------------------------- */
/* Sockets                                                          */
/* ---------------------------------------------------------------- */

/* Addresses and ports are host-order numbers: 127.0.0.1 is 0x7F000001. */
extern Integer Unix__socket_stream_create(void);
extern Integer Unix__bind(Integer socket_number, Unsigned internet_address,
                          Unsigned port_number);
extern Integer Unix__connect(Integer socket_number, Unsigned internet_address,
                             Unsigned port_number);
extern void Unix__listen(Integer socket_number, Unsigned queue_length);
extern Integer Unix__accept(Integer socket_number);
extern Integer Unix__set_socket_option(Integer socket_number, Integer socket_option,
                                       Integer value);
/// The first IPv4 address of `host_name`; 0 when there is none.
extern Unsigned Unix__internet_address_lookup(String host_name);
/// Reverse lookup is not provided: false, and `host_name` unchanged.
extern Logical Unix__host_lookup(Unsigned internet_address, String host_name);

/* ---------------------------------------------------------------- */
/* Descriptor sets and select                                       */
/* ---------------------------------------------------------------- */

/* Descriptors 0 to 1023, and the highest one in the set (-1: none).
 * The null set is empty; given to Unix__select it means no set. */
typedef struct Unix_File_Set__Struct *Unix_File_Set;
struct Unix_File_Set__Struct {
    fd_set file_set;
    Integer maximum;
};
extern struct Unix_File_Set__Struct Unix_File_Set__Initial;
extern Unix_File_Set Unix_File_Set__null;
extern void Unix_File_Set__Initialize(void);

extern Unix_File_Set Unix_File_Set__new(void);
extern void Unix_File_Set__erase(Unix_File_Set unix_file_set);
extern void Unix_File_Set__zero(Unix_File_Set unix_file_set);
extern void Unix_File_Set__set(Unix_File_Set unix_file_set, Integer fd);
extern void Unix_File_Set__clear(Unix_File_Set unix_file_set, Integer fd);
extern Logical Unix_File_Set__is_set(Unix_File_Set unix_file_set, Integer fd);
extern void Unix_File_Set__update(Unix_File_Set unix_file_set);
extern void Unix_File_Set__contents_copy(Unix_File_Set to_unix_file_set,
                                         Unix_File_Set from_unix_file_set);
extern Integer Unix_File_Set__maximum_get(Unix_File_Set unix_file_set);
/// Waits until a descriptor of a watched set is ready, or for `seconds`
/// and `microseconds` (all bits set in `seconds`: no time limit).
extern Integer Unix__select(Unix_File_Set read_file_set, Unix_File_Set write_file_set,
                            Unix_File_Set exception_file_set, Unsigned seconds,
                            Unsigned microseconds);

/* ---------------------------------------------------------------- */
/* SHA-1 (FIPS 180-1)                                               */
/* ---------------------------------------------------------------- */

typedef struct Unix_SHA1_Context__Struct *Unix_SHA1_Context;
struct Unix_SHA1_Context__Struct {
    uint32_t digest[5];
    uint32_t countLo; /* the message length in bits: low word */
    uint32_t countHi; /* and high word */
    uint32_t data[16]; /* the block being filled */
    int endianness; /* 1: the machine is big-endian */
    unsigned char final[20]; /* the last digest */
};
extern struct Unix_SHA1_Context__Struct Unix_SHA1_Context__Initial;
extern Unix_SHA1_Context Unix_SHA1_Context__null;
extern void Unix_SHA1_Context__Initialize(void);

extern Unix_SHA1_Context Unix_SHA1_Context__new(void);
extern void Unix_SHA1_Context__reset(Unix_SHA1_Context context);
extern void Unix_SHA1_Context__update(Unix_SHA1_Context context, String string);
/// Completes the digest into `final`, then resets the context.
extern void Unix_SHA1_Context__final(Unix_SHA1_Context context);
/// Byte `index` (0 to 19) of the last digest.
extern Byte Unix_SHA1_Context__fetch1(Unix_SHA1_Context context, Unsigned index);
/// Hashes the standard's three test messages, printing each digest and
/// the expected one on standard output; returns 0.
extern Integer Unix_SHA1_Context__test(void);

#ifdef __cplusplus
}
#endif

#endif /* UNIX_C_H_INCLUDED */
