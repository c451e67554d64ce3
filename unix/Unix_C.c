/* Unix_C.c: the C half of the Unix library (see Unix_C.h). */

/* realpath, symlink, readlink, fork and the socket calls are POSIX;
 * gethostbyname and environ are older than that. */
#define _DEFAULT_SOURCE 1

#include "Unix_C.h"

#include <arpa/inet.h>
#include <errno.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

extern char **environ;

/* A literal starts with its length as one octal byte: \010 is 8 for "Unix_C.c" and \011 is 9 for
   "Assertion". Changing the text means changing that byte too. */
#define UNIX_C_FILE_NAME ((String) "\010Unix_C.c")
#define UNIX_C_CHECK(condition)                                                    \
    ((condition) ? (void)0 : System__fail((String) "\011Assertion", UNIX_C_FILE_NAME, __LINE__))

#if FD_SETSIZE < 1024
#error "descriptor sets must hold descriptors 0 to 1023"
#endif
/* Bound for is_descriptor. FD_SET and its relatives are undefined for a number at or above
   FD_SETSIZE, which the check above keeps from being smaller than this. */
#define UNIX_C_DESCRIPTORS 1024

/* The module's own type has no object; the program entry still
 * initialises it. */
void Unix__Initialize(void) {}

/* ---------------------------------------------------------------- */
/* Strings as C strings and as bytes                                */
/* ---------------------------------------------------------------- */

/* The text as a C string for a path or a command, or NULL when it holds
 * a zero byte: the call would silently name something shorter. */
static const char *c_name(String string)
{
    const char *text = String__Unix(string);

    /* strlen stops at the first zero byte, so a difference from the stored size betrays one
       inside: "ab", zero, "cd" has size 5 but strlen 2, and gives NULL. Callers do not free the
       result. */
    return strlen(text) == String__size_get(string) ? text : NULL;
}

/* Every byte of the string in one run: a buffered string's gap is moved
 * to its end first. */
static const unsigned char *string_whole(String string, Unsigned *size)
{
    /* Literals keep their bytes in a different member from buffered strings and have no gap, so
       they are handed out as they lie. */
    if (String__is_literal(string)) {
        *size = string->literal.size;
        return string->literal.data;
    }
    /* With the gap last, bytes 0 to total_size - 1 are contiguous from the start of the buffer.
       The text is unchanged, but the pointer holds only until the string is next modified. */
    String__gap_set(string, string->header.total_size);
    *size = string->header.total_size;
    return string->header.buffer;
}

/* Replaces the text of `string` by the C string `text`. */
static void string_replace(String string, const char *text)
{
    /* The append adds to whatever is there, so the old text has to go first. */
    String__erase(string);
    String__unix_append(string, (char *)text);
}

/* Readies errno for a call on the path `name`: 0, or EINVAL for a name
 * that c_name refused, which then makes no call. */
static int name_ready(const char *name)
{
    /* Clearing errno keeps an error of an earlier call from being taken for one of this call. The
       result is 1 when the caller may go on and 0 when it must return its failure value. */
    errno = name == NULL ? EINVAL : 0;
    return name != NULL;
}

/* ---------------------------------------------------------------- */
/* Files and descriptors                                            */
/* ---------------------------------------------------------------- */

Integer Unix__open(String pathname, Unsigned flags, Unsigned mode)
{
    const char *name = c_name(pathname);

    /* The mode counts only when the flags let open create a file, and the process's umask then
       takes bits away from it. */
    return name_ready(name) ? open(name, (int)flags, (mode_t)mode) : -1;
}

Integer Unix__close(Integer file_descriptor_number)
{
    errno = EBADF;
    /* A close that succeeds need not touch errno, so EBADF can still stand there afterwards; the
       returned value tells success from failure. */
    return close(file_descriptor_number);
}

/* Inserts up to `amount` bytes at `offset` by reading straight into the string's gap, without an
   intermediate buffer. With 10 bytes held, offset 4 and 6 bytes read, the front part grows from 4
   to 10, the total becomes 16, and the old bytes 4 to 9 now follow the new ones. */
Integer Unix__read(Integer file_descriptor_number, String string, Unsigned offset, Unsigned amount)
{
    struct String__Header *header;
    ssize_t count;

    /* Only a buffered string has a gap to read into. This refusal leaves errno as it was. */
    if (!String__is_buffered(string)) {
        return -1;
    }
    /* The sum is taken in 64 bits because in 32 it could wrap round to a small number and pass. An
       offset equal to the size is allowed and appends. */
    header = &string->header;
    /* Room for `amount` more bytes; a size past 32 bits is no request. */
    if ((uint64_t)header->total_size + amount > 0xFFFFFFFFu || offset > header->total_size) {
        errno = EINVAL;
        return -1;
    }
    /* limit - total_size is the size of the gap, so the buffer grows only when the gap is too
       small for the request. */
    if (header->limit - header->total_size < amount) {
        String__Realloc(string, header->total_size + amount);
    }
    /* This puts front_size at `offset`, making the gap start where the new bytes belong. The
       buffer address is taken from the header only after the growth and this move. */
    String__gap_set(string, offset);
    errno = 0;
    count = read(file_descriptor_number, header->buffer + header->front_size, amount);
    /* End of file (0) and failure (-1) leave the sizes alone, so the text is as before even though
       the gap may have moved. */
    if (count > 0) {
        header->front_size += (Unsigned)count;
        header->total_size += (Unsigned)count;
    }
    return (Integer)count;
}

/* Writes `amount` bytes starting at `offset` from the string's own storage. The result may be less
   than `amount`, as with write itself, and the caller then has to continue from the new offset. */
Integer Unix__write(Integer file_descriptor_number, String string, Unsigned offset, Unsigned amount)
{
    const unsigned char *bytes;
    struct String__Header *header;

    /* EFAULT is what the caller finds when the range runs past the end of the string; no write is
       tried then. */
    errno = EFAULT;
    if ((uint64_t)offset + amount > String__size_get(string)) {
        return -1;
    }
    if (String__is_literal(string)) {
        bytes = string->literal.data + offset;
    } else {
        header = &string->header;
        /* write needs one run of bytes, so a range that lies on both sides of the gap forces the
           gap to the end. With front_size 4, offset 2 and amount 5 the range ends at 7, past the
           front part, and the gap moves. A range within one part costs no move. */
        if (offset < header->front_size && offset + amount > header->front_size) {
            String__gap_set(string, header->total_size);
        }
        /* Bytes behind the gap sit at the end of the buffer. With limit 64, total 10 and front 4,
           the back part starts at 58 with byte 4, so offset 6 is found at 64 - 10 + 6 = 60. */
        bytes = offset < header->front_size
                    ? header->buffer + offset
                    : header->buffer + header->limit - header->total_size + offset;
    }
    errno = 0;
    return (Integer)write(file_descriptor_number, bytes, amount);
}

Integer Unix__file_control(Integer file_descriptor_number, Integer operation, Integer value)
{
    errno = 0;
    return fcntl(file_descriptor_number, operation, value);
}

Integer Unix__mkdir(String new_directory_name, Unsigned new_directory_mode)
{
    const char *name = c_name(new_directory_name);

    return name_ready(name) ? mkdir(name, (mode_t)new_directory_mode) : -1;
}

Integer Unix__rename(String old_file_name, String new_file_name)
{
    const char *old_name = c_name(old_file_name);
    const char *new_name = c_name(new_file_name);

    /* A refused name of either kind stops the chain with EINVAL set and nothing renamed. */
    return name_ready(old_name) && name_ready(new_name) ? rename(old_name, new_name) : -1;
}

Integer Unix__unlink(String path_name)
{
    const char *name = c_name(path_name);

    return name_ready(name) ? unlink(name) : -1;
}

Integer Unix__symlink(String old_path, String new_path)
{
    const char *old_name = c_name(old_path);
    const char *new_name = c_name(new_path);

    /* The old path is only stored as the link's text; it need not name anything that exists. */
    return name_ready(old_name) && name_ready(new_name) ? symlink(old_name, new_name) : -1;
}

/* Returns the length of the link's target and puts the target into `value`, or returns -1 and
   leaves `value` alone. */
Integer Unix__readlink(String symbolic_link, String value)
{
    const char *name = c_name(symbolic_link);
    size_t size = 1024;
    char *target = NULL;
    ssize_t length;

    if (!name_ready(name)) {
        return -1;
    }
    /* readlink cuts a target that does not fit off without a word: a
     * target that fills the buffer is read again into a larger one. */
    for (;;) {
        target = realloc(target, size);
        UNIX_C_CHECK(target != NULL);
        length = readlink(name, target, size);
        /* A length equal to the size may mean a cut target, so only a smaller one ends the loop. A
           target of exactly 1024 bytes fills the first buffer and is read again with 2048. */
        if (length < 0 || (size_t)length < size) {
            break;
        }
        size *= 2;
    }
    if (length >= 0) {
        /* readlink writes no terminator. The loop ended with length < size, so this index is
           inside the buffer. */
        target[length] = 0;
        string_replace(value, target);
    }
    free(target);
    return (Integer)length;
}

/* The result is an error flag: 1 for failure, with `resolved_path` untouched, and 0 for success.
   Both arguments may be the same string, since the path is resolved into separate memory before
   the replacement. */
Logical Unix__real_path(String path, String resolved_path)
{
    const char *name = c_name(path);
    char *resolved;

    if (!name_ready(name)) {
        return 1;
    }
    /* Given NULL, realpath allocates a result of the needed length, which has to be freed here
       once copied. */
    resolved = realpath(name, NULL);
    if (resolved == NULL) {
        return 1;
    }
    string_replace(resolved_path, resolved);
    free(resolved);
    return 0;
}

Logical Unix__current_working_directory(String buffer)
{
    char directory[999];

    /* Erasing first means that a failure, reported as 1, leaves an empty buffer and not an old
       path. */
    String__erase(buffer);
    /* The array has room for a path of 998 bytes and its terminator; getcwd fails for a longer
       one. */
    if (getcwd(directory, sizeof directory) == NULL) {
        return 1;
    }
    String__unix_append(buffer, directory);
    return 0;
}

/* ---------------------------------------------------------------- */
/* File status                                                      */
/* ---------------------------------------------------------------- */

static struct stat Unix_Status__Initial;
/* The null status is a real object of zeros, not a NULL pointer, so the queries below can read it:
   it has size 0 and is no directory, regular file or link. */
Unix_Status Unix_Status__null = &Unix_Status__Initial;

void Unix_Status__Initialize(void) {}

Integer Unix__stat(String path, Unix_Status status)
{
    const char *name = c_name(path);

    /* stat follows symbolic links and describes what they lead to, so
       Unix_Status__is_symbolic_link can be true only for a status filled by Unix__lstat. */
    return name_ready(name) ? stat(name, status) : -1;
}

Integer Unix__lstat(String path, Unix_Status status)
{
    const char *name = c_name(path);

    return name_ready(name) ? lstat(name, status) : -1;
}

Unix_Status Unix_Status__new(void)
{
    Unix_Status status = ZARN_C_C_ALLOCATE(sizeof *status);

    UNIX_C_CHECK(status != NULL);
    return status;
}

Logical Unix_Status__is_directory(Unix_Status status)
{
    /* The file type is a number within the mode, not a set of flags, so it is masked out and
       compared whole. A block device (octal 060000) also contains the directory bit (040000) and
       would pass a plain bit test. */
    return (status->st_mode & S_IFMT) == S_IFDIR;
}

Logical Unix_Status__is_regular_file(Unix_Status status)
{
    return (status->st_mode & S_IFMT) == S_IFREG;
}

Logical Unix_Status__is_symbolic_link(Unix_Status status)
{
    return (status->st_mode & S_IFMT) == S_IFLNK;
}

Long_Unsigned Unix_Status__size_get(Unix_Status status)
{
    return (Long_Unsigned)status->st_size;
}

Unsigned Unix_Status__mode_get(Unix_Status status)
{
    /* The file type bits are included along with the permissions; a caller who wants the
       permissions alone has to mask them. */
    return (Unsigned)status->st_mode;
}

Unsigned Unix_Status__modification_time_get(Unix_Status status)
{
    /* Whole seconds since the start of 1970; the nanoseconds are dropped, so two changes within
       one second look alike. */
    return (Unsigned)status->st_mtim.tv_sec;
}

/* ---------------------------------------------------------------- */
/* Directories                                                      */
/* ---------------------------------------------------------------- */

Unix_Directory_Stream Unix_Directory_Stream__null = NULL;

void Unix_Directory_Stream__Initialize(void) {}

Unix_Directory_Stream Unix_Directory_Stream__open(String path_name)
{
    const char *name = c_name(path_name);

    /* A refused name and a failed opendir both give the null stream, so one comparison covers
       both, and errno holds the reason. */
    return name_ready(name) ? opendir(name) : Unix_Directory_Stream__null;
}

/* Appends the next entry's name to `file_name`, making a new string when given the null one. A
   caller that reuses one string has to erase it between calls. The entries "." and ".." are
   delivered like others. */
String Unix_Directory_Stream__read(Unix_Directory_Stream directory_stream, String file_name)
{
    struct dirent *entry;

    /* readdir returns NULL both at the end and on an error. With errno cleared first, a null
       result with errno still 0 means the end, or a null stream. */
    errno = 0;
    entry = directory_stream == Unix_Directory_Stream__null ? NULL : readdir(directory_stream);
    if (entry == NULL) {
        return String__null;
    }
    if (file_name == String__null) {
        file_name = String__new();
    }
    String__unix_append(file_name, entry->d_name);
    return file_name;
}

void Unix_Directory_Stream__close(Unix_Directory_Stream directory_stream)
{
    if (directory_stream != Unix_Directory_Stream__null) {
        closedir(directory_stream);
    }
}

/* ---------------------------------------------------------------- */
/* Environment, errors, processes, time                             */
/* ---------------------------------------------------------------- */

Unsigned Unix__environment_size(void)
{
    Unsigned size = 0;

    /* The environment has no stored length; a NULL pointer ends it. Each call counts afresh, so
       changes to the environment are seen. */
    while (environ[size] != NULL) {
        size += 1;
    }
    return size;
}

Logical Unix__environment_fetch(Unsigned index, String buffer)
{
    String__erase(buffer);
    if (index >= Unix__environment_size()) {
        return 1;
    }
    /* The entry is the whole "NAME=value" text, not the value alone. */
    String__unix_append(buffer, environ[index]);
    return 0;
}

Logical Unix__environment_lookup(String name, String buffer)
{
    const char *c_text = c_name(name);
    /* The value is found before the buffer is erased, so `name` and `buffer` may be the same
       string. */
    const char *value = c_text == NULL ? NULL : getenv(c_text);

    String__erase(buffer);
    /* An unset variable gives 1, a variable set to nothing gives 0; the buffer is empty in both
       cases. */
    if (value == NULL) {
        return 1;
    }
    String__unix_append(buffer, (char *)value);
    return 0;
}

Unsigned Unix__errno(void)
{
    return (Unsigned)errno;
}

String Unix__errno_convert(String string, Unsigned error_number)
{
    if (string == String__null) {
        string = String__new();
    }
    /* strerror may reuse its memory at the next call, so the message is copied at once. */
    string_replace(string, strerror((int)error_number));
    return string;
}

Integer Unix__system(String command)
{
    const char *text = c_name(command);

    /* The result is a wait status, not the exit code: on Linux a command that exits with 3 gives 3
       * 256 = 768. A refused command gives -1 without setting errno. */
    return text == NULL ? -1 : system(text);
}

Integer Unix__fork(void)
{
    /* Both processes return from here: the child with 0, the parent with the child's number, or
       with -1 when no child was made. */
    return fork();
}

/* A null-terminated C array of the strings of `array`, or NULL when one
 * holds a zero byte. */
static char **c_strings(Array array)
{
    Unsigned size = Array__size_get(array);
    /* One extra element holds the closing NULL. The sum is made in size_t so that it cannot wrap
       at the largest Unsigned. */
    char **strings = malloc(((size_t)size + 1) * sizeof *strings);
    Unsigned index;

    UNIX_C_CHECK(strings != NULL);
    for (index = 0; index < size; index++) {
        strings[index] = (char *)c_name((String)Array__fetch1(array, index));
        if (strings[index] == NULL) {
            /* The elements point at text reached through the strings themselves, so only the array
               is released, here and in Unix__execve. */
            free(strings);
            return NULL;
        }
    }
    strings[size] = NULL;
    return strings;
}

Integer Unix__execve(String file_name, Array arguments, Array environment)
{
    const char *name = c_name(file_name);
    char **argument_strings = c_strings(arguments);
    char **environment_strings = c_strings(environment);
    Integer result = -1;

    /* If any of the three conversions failed, name_ready gets NULL and sets EINVAL, so one test
       covers the file name and both arrays. */
    if (name_ready(argument_strings == NULL || environment_strings == NULL ? NULL : name)) {
        result = execve(name, argument_strings, environment_strings);
    }
    /* A successful execve never returns, so this point is reached only on failure. free accepts
       the NULL of a refused array. */
    free(argument_strings);
    free(environment_strings);
    return result;
}

Long_Integer Unix__get_time_of_day(void)
{
    struct timeval now;

    gettimeofday(&now, NULL);
    /* Microseconds since the start of 1970: 5 seconds and 250 microseconds give 5000250. The cast
       comes before the multiplication so that the product is computed in the wide type. */
    return (Long_Integer)now.tv_sec * 1000000 + now.tv_usec;
}

/* ---------------------------------------------------------------- */
/* Sockets                                                          */
/* ---------------------------------------------------------------- */

Integer Unix__socket_stream_create(void)
{
    errno = 0;
    return socket(AF_INET, SOCK_STREAM, 0);
}

/* An IPv4 socket address in network order from host-order numbers. */
static struct sockaddr_in internet_address_make(Unsigned internet_address, Unsigned port_number)
{
    struct sockaddr_in address;

    memset(&address, 0, sizeof address);
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(internet_address);
    address.sin_port = htons((uint16_t)port_number);
    return address;
}

Integer Unix__bind(Integer socket_number, Unsigned internet_address, Unsigned port_number)
{
    struct sockaddr_in address = internet_address_make(internet_address, port_number);

    errno = 0;
    /* Address 0 binds to all local interfaces, and port 0 lets the system choose a free port. */
    return bind(socket_number, (struct sockaddr *)&address, sizeof address);
}

Integer Unix__connect(Integer socket_number, Unsigned internet_address, Unsigned port_number)
{
    struct sockaddr_in address = internet_address_make(internet_address, port_number);

    errno = 0;
    return connect(socket_number, (struct sockaddr *)&address, sizeof address);
}

void Unix__listen(Integer socket_number, Unsigned queue_length)
{
    errno = EBADF;
    listen(socket_number, (int)queue_length);
}

Integer Unix__accept(Integer socket_number)
{
    struct sockaddr_in peer;
    /* accept reads this as the room available and overwrites it, so it has to be set before the
       call. The peer's address is not passed on; the result is a new descriptor for the
       connection. */
    socklen_t size = sizeof peer;

    errno = 0;
    return accept(socket_number, (struct sockaddr *)&peer, &size);
}

Integer Unix__set_socket_option(Integer socket_number, Integer socket_option, Integer value)
{
    int option_value = value;

    errno = 0;
    /* The value is passed as one int, which suits socket-level options such as SO_REUSEADDR but
       not those that take a structure, such as SO_LINGER. */
    return setsockopt(socket_number, SOL_SOCKET, socket_option, &option_value, sizeof option_value);
}

Unsigned Unix__internet_address_lookup(String host_name)
{
    const char *name = c_name(host_name);
    struct hostent *host = name == NULL ? NULL : gethostbyname(name);
    const unsigned char *bytes;

    /* Only an IPv4 answer with at least one address is accepted; a refused name, an unknown host
       or another kind of address gives 0. */
    if (host == NULL || host->h_addrtype != AF_INET || host->h_length != 4 ||
        host->h_addr_list[0] == NULL) {
        return 0;
    }
    bytes = (const unsigned char *)host->h_addr_list[0];
    /* The first address arrives most significant byte first and is built into a host-order number:
       127, 0, 0, 1 gives 0x7F000001. The casts keep a first byte of 128 or more from being shifted
       into the sign bit of an int. */
    return (Unsigned)bytes[0] << 24 | (Unsigned)bytes[1] << 16 | (Unsigned)bytes[2] << 8 | bytes[3];
}

Logical Unix__host_lookup(Unsigned internet_address, String host_name)
{
    (void)internet_address;
    (void)host_name;
    return 0;
}

/* ---------------------------------------------------------------- */
/* Descriptor sets and select                                       */
/* ---------------------------------------------------------------- */

struct Unix_File_Set__Struct Unix_File_Set__Initial;
/* Unix__select recognises this object by its address and takes it to mean that the kind of event
   is not watched. */
Unix_File_Set Unix_File_Set__null = &Unix_File_Set__Initial;

void Unix_File_Set__Initialize(void)
{
    /* Static storage starts with maximum 0, which would stand for descriptor 0; an empty set needs
       -1. */
    Unix_File_Set__zero(Unix_File_Set__null);
}

static int is_descriptor(Integer fd)
{
    return fd >= 0 && fd < UNIX_C_DESCRIPTORS;
}

Unix_File_Set Unix_File_Set__new(void)
{
    Unix_File_Set unix_file_set = ZARN_C_C_ALLOCATE(sizeof *unix_file_set);

    UNIX_C_CHECK(unix_file_set != NULL);
    Unix_File_Set__zero(unix_file_set);
    return unix_file_set;
}

void Unix_File_Set__erase(Unix_File_Set unix_file_set)
{
    Unix_File_Set__zero(unix_file_set);
}

void Unix_File_Set__zero(Unix_File_Set unix_file_set)
{
    FD_ZERO(&unix_file_set->file_set);
    /* `maximum` is the highest descriptor in the set, or -1 for none. Set, clear and update keep
       it so, and Unix__select relies on it. */
    unix_file_set->maximum = -1;
}

void Unix_File_Set__set(Unix_File_Set unix_file_set, Integer fd)
{
    /* A number outside 0 to 1023 is ignored without a report, here and in the clear below. */
    if (is_descriptor(fd)) {
        FD_SET(fd, &unix_file_set->file_set);
        if (fd > unix_file_set->maximum) {
            unix_file_set->maximum = fd;
        }
    }
}

void Unix_File_Set__clear(Unix_File_Set unix_file_set, Integer fd)
{
    if (is_descriptor(fd)) {
        FD_CLR(fd, &unix_file_set->file_set);
        /* Removing a lower member cannot change the maximum, so the search runs only when the
           highest one goes. */
        if (fd == unix_file_set->maximum) {
            Unix_File_Set__update(unix_file_set);
        }
    }
}

Logical Unix_File_Set__is_set(Unix_File_Set unix_file_set, Integer fd)
{
    /* The range test has to come first: FD_ISSET would read outside the set for a bad number. */
    return is_descriptor(fd) && FD_ISSET(fd, &unix_file_set->file_set);
}

/* Walks down from the old maximum to the next member. For {3, 7} with 7 cleared it passes 7, 6, 5
   and 4 and stops at 3; an emptied set ends at -1. It can only lower the maximum, so no member may
   lie above it on entry. */
void Unix_File_Set__update(Unix_File_Set unix_file_set)
{
    Integer fd = unix_file_set->maximum;

    while (fd >= 0 && !Unix_File_Set__is_set(unix_file_set, fd)) {
        fd -= 1;
    }
    unix_file_set->maximum = fd;
}

/* The structure is assigned whole, so the maximum travels with the bits and later changes to one
   set do not touch the other. */
void Unix_File_Set__contents_copy(Unix_File_Set to_unix_file_set, Unix_File_Set from_unix_file_set)
{
    *to_unix_file_set = *from_unix_file_set;
}

Integer Unix_File_Set__maximum_get(Unix_File_Set unix_file_set)
{
    return unix_file_set->maximum;
}

/* Waits until a descriptor in one of the sets is ready, and leaves only the ready ones in the
   sets. A caller that loops has to fill them again before each call. The result is the number of
   ready descriptors, 0 on a timeout or -1 on failure. */
Integer Unix__select(Unix_File_Set read_file_set, Unix_File_Set write_file_set,
                     Unix_File_Set exception_file_set, Unsigned seconds, Unsigned microseconds)
{
    Unix_File_Set sets[3] = {read_file_set, write_file_set, exception_file_set};
    fd_set *watched[3];
    struct timeval timeout;
    Integer maximum = -1;
    Integer set_maximum;
    Integer count;
    int index;

    /* A set that is not watched counts with the maximum 0. */
    for (index = 0; index < 3; index++) {
        watched[index] = sets[index] == Unix_File_Set__null ? NULL : &sets[index]->file_set;
        set_maximum = watched[index] == NULL ? 0 : sets[index]->maximum;
        if (set_maximum > maximum) {
            maximum = set_maximum;
        }
    }
    timeout.tv_sec = seconds;
    timeout.tv_usec = microseconds;
    errno = 0;
    /* select wants one more than the highest descriptor: a read set with maximum 5 and two
       unwatched sets give 6. Seconds of 0xFFFFFFFF mean waiting without limit; 0 with 0
       microseconds polls and returns at once. */
    count = select(maximum + 1, watched[0], watched[1], watched[2],
                   seconds == 0xFFFFFFFFu ? NULL : &timeout);
    /* select removed the descriptors that are not ready, so the stored maxima may now be too high
       and are brought down. */
    for (index = 0; index < 3; index++) {
        if (watched[index] != NULL) {
            Unix_File_Set__update(sets[index]);
        }
    }
    return count;
}

/* ---------------------------------------------------------------- */
/* SHA-1 (FIPS 180-1)                                               */
/* ---------------------------------------------------------------- */

struct Unix_SHA1_Context__Struct Unix_SHA1_Context__Initial;
Unix_SHA1_Context Unix_SHA1_Context__null = &Unix_SHA1_Context__Initial;

void Unix_SHA1_Context__Initialize(void)
{
    /* An all-zero context is no valid start for a hash; the reset puts in the initial digest
       words. */
    Unix_SHA1_Context__reset(Unix_SHA1_Context__null);
}

/* 1 on a big-endian machine, 0 on a little-endian one. */
static int endian_test(void)
{
    const uint32_t word = 1;

    /* The byte at the lowest address is the low one, 1, on a little-endian machine and the high
       one, 0, on a big-endian machine. */
    return *(const unsigned char *)&word == 0;
}

/* The block's bytes were copied into words as they lie in memory; the
 * standard reads each group of four bytes most significant first. */
static void long_reverse(uint32_t *words, Unsigned byte_count, int endianness)
{
    Unsigned index;
    uint32_t value;

    if (endianness == 1) {
        return;
    }
    for (index = 0; index < byte_count / 4; index++) {
        value = words[index];
        /* On a little-endian machine the bytes 61 62 63 80 load as 0x80636261 and become
           0x61626380. A second pass would undo the first, so each block is converted exactly once
           before its transform. */
        words[index] = (value >> 24) | (value >> 8 & 0xFF00u) | (value << 8 & 0xFF0000u) | (value << 24);
    }
}

static uint32_t rotate_left(uint32_t value, unsigned count)
{
    /* `count` has to be from 1 to 31, since a shift by 32 is undefined; the callers use 1, 5 and
       30. */
    return value << count | value >> (32 - count);
}

/* One 512-bit block: the 80 steps of the standard. */
static void shs_transform(Unix_SHA1_Context context)
{
    /* The block in context->data must already be in the machine's word order. It is copied to the
       schedule and left unchanged. */
    uint32_t schedule[80];
    uint32_t a = context->digest[0], b = context->digest[1], c = context->digest[2];
    uint32_t d = context->digest[3], e = context->digest[4];
    uint32_t f, k, next;
    int t;

    for (t = 0; t < 16; t++) {
        schedule[t] = context->data[t];
    }
    for (t = 16; t < 80; t++) {
        schedule[t] = rotate_left(schedule[t - 3] ^ schedule[t - 8] ^ schedule[t - 14] ^ schedule[t - 16], 1);
    }
    for (t = 0; t < 80; t++) {
        if (t < 20) {
            /* Each bit of b chooses between the bits of c (when 1) and d (when 0). */
            f = (b & c) | (~b & d);
            k = 0x5A827999u;
        } else if (t < 40) {
            f = b ^ c ^ d;
            k = 0x6ED9EBA1u;
        } else if (t < 60) {
            /* Each result bit is the value that at least two of b, c and d have. */
            f = (b & c) | (b & d) | (c & d);
            k = 0x8F1BBCDCu;
        } else {
            f = b ^ c ^ d;
            k = 0xCA62C1D6u;
        }
        /* The additions wrap modulo 2 to the 32nd, as the algorithm demands; uint32_t gives this
           on each machine. */
        next = rotate_left(a, 5) + f + e + k + schedule[t];
        /* The variables move from the last to the first so that each takes its neighbour's old
           value; `next` was computed before any of them changed. */
        e = d;
        d = c;
        c = rotate_left(b, 30);
        b = a;
        a = next;
    }
    /* The results are added to the digest, not stored over it, so each block's outcome depends on
       all the blocks before it. */
    context->digest[0] += a;
    context->digest[1] += b;
    context->digest[2] += c;
    context->digest[3] += d;
    context->digest[4] += e;
}

/* Hashes `count` more bytes of the message. */
static void SHAUpdate(Unix_SHA1_Context context, const unsigned char *bytes, Unsigned count)
{
    unsigned char *block = (unsigned char *)context->data;
    uint32_t previous = context->countLo;
    /* The counter holds bits. After 70 bytes it is 560, and 560 / 8 modulo 64 gives 6 bytes
       waiting in the block. */
    Unsigned used = previous >> 3 & 0x3F;
    Unsigned free_bytes = 64 - used;

    context->endianness = endian_test();
    context->countLo = previous + (count << 3);
    /* A sum smaller than before means the low word wrapped: 0xFFFFFFF8 plus 8 bits gives 0 and
       carries 1 into the high word. */
    if (context->countLo < previous) {
        context->countHi += 1;
    }
    /* The three top bits that count << 3 pushed out belong to the high word of the 64-bit length. */
    context->countHi += count >> 29;
    /* A block that is still not full stays in message byte order; it is converted only once
       complete, so later bytes can simply be copied behind. */
    if (count < free_bytes) {
        memcpy(block + used, bytes, count);
        return;
    }
    /* With 60 bytes waiting and 100 new ones, 4 complete this block, the loop takes 64, and the
       last 32 are kept for the next call. */
    memcpy(block + used, bytes, free_bytes);
    long_reverse(context->data, 64, context->endianness);
    shs_transform(context);
    bytes += free_bytes;
    count -= free_bytes;
    for (; count >= 64; bytes += 64, count -= 64) {
        memcpy(block, bytes, 64);
        long_reverse(context->data, 64, context->endianness);
        shs_transform(context);
    }
    memcpy(block, bytes, count);
}

/* The digest words as 20 bytes, most significant byte of each first. */
static void SHAtoByte(unsigned char *output, const uint32_t *digest)
{
    int index;

    for (index = 0; index < 20; index++) {
        /* For index 5 this takes the second word shifted right by 24 - 8 = 16, its second-highest
           byte. Shifting makes the result the same on either kind of machine. */
        output[index] = (unsigned char)(digest[index / 4] >> (24 - 8 * (index % 4)));
    }
}

Unix_SHA1_Context Unix_SHA1_Context__new(void)
{
    Unix_SHA1_Context context = ZARN_C_C_ALLOCATE(sizeof *context);

    UNIX_C_CHECK(context != NULL);
    /* The reset leaves `final` alone, so it is cleared here, and a fetch before the first finished
       digest reads 0. */
    memset(context->final, 0, sizeof context->final);
    Unix_SHA1_Context__reset(context);
    return context;
}

void Unix_SHA1_Context__reset(Unix_SHA1_Context context)
{
    static const uint32_t initial[5] = {0x67452301u, 0xEFCDAB89u, 0x98BADCFEu, 0x10325476u,
                                        0xC3D2E1F0u};

    /* Starts a new message but keeps the last digest in `final`; Unix_SHA1_Context__final calls
       this after storing its result there. */
    memcpy(context->digest, initial, sizeof initial);
    context->countLo = 0;
    context->countHi = 0;
    memset(context->data, 0, sizeof context->data);
    context->endianness = 0;
}

void Unix_SHA1_Context__update(Unix_SHA1_Context context, String string)
{
    Unsigned size;
    const unsigned char *bytes = string_whole(string, &size);

    /* The bytes are hashed or copied into the context during the call, so the string may change
       afterwards. Successive updates hash the same message as one update with the joined text. */
    SHAUpdate(context, bytes, size);
}

/* Pads and hashes the last block, stores the digest for Unix_SHA1_Context__fetch1, and resets the
   context so that the next update begins a new message. */
void Unix_SHA1_Context__final(Unix_SHA1_Context context)
{
    unsigned char *block = (unsigned char *)context->data;
    Unsigned used = context->countLo >> 3 & 0x3F;

    context->endianness = endian_test();
    /* A single 1 bit, zeros, and the 64-bit length in the last two words. */
    block[used++] = 0x80;
    /* The length needs the last 8 bytes. A 55-byte message has 56 used after the 0x80 and fits;
       one of 56 bytes has 57, so this block is filled with zeros and hashed, and the length goes
       into another. */
    if (used > 56) {
        memset(block + used, 0, 64 - used);
        long_reverse(context->data, 64, context->endianness);
        shs_transform(context);
        used = 0;
    }
    memset(block + used, 0, 56 - used);
    /* Only the first 14 words came from bytes. The two length words stored next are already
       numbers in machine order and must not be reversed. */
    long_reverse(context->data, 56, context->endianness);
    context->data[14] = context->countHi;
    context->data[15] = context->countLo;
    shs_transform(context);
    SHAtoByte(context->final, context->digest);
    Unix_SHA1_Context__reset(context);
}

Byte Unix_SHA1_Context__fetch1(Unix_SHA1_Context context, Unsigned index)
{
    /* The stored digest is that of the last finished message; an index beyond it ends in
       System__fail. */
    UNIX_C_CHECK(index < sizeof context->final);
    return context->final[index];
}

/* Prints three computed digests, each beside the expected one, for the reader to compare; the
   result is 0 whatever they show. */
Integer Unix_SHA1_Context__test(void)
{
    static const char *const expected[3] = {
        "a9993e364706816aba3e25717850c26c9cd0d89d",
        "84983e441c3bd26ebaae4aa1f95129e5e54670f1",
        "34aa973cd4c4daa4f61eeb2bdbad27316534016f",
    };
    /* At 56 bytes the padding leaves no room for the length, so this message exercises the extra
       block in Unix_SHA1_Context__final. */
    static const char two_blocks[] = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    unsigned char thousand[1000];
    Unix_SHA1_Context context = Unix_SHA1_Context__new();
    int message;
    int index;

    memset(thousand, 'a', sizeof thousand);
    for (message = 0; message < 3; message++) {
        switch (message) {
        case 0:
            SHAUpdate(context, (const unsigned char *)"abc", 3);
            break;
        case 1:
            SHAUpdate(context, (const unsigned char *)two_blocks, sizeof two_blocks - 1);
            break;
        default:
            /* A million letters in pieces of 1000. As 1000 is 15 * 64 + 40, the pieces start at
               varying places in a block and exercise the joining in SHAUpdate. */
            for (index = 0; index < 1000; index++) {
                SHAUpdate(context, thousand, sizeof thousand);
            }
            break;
        }
        /* The reset at the end of this call lets one context serve all three messages. */
        Unix_SHA1_Context__final(context);
        for (index = 0; index < 20; index++) {
            printf("%02x", context->final[index]);
        }
        printf(" %s <= correct\n", expected[message]);
    }
    fflush(stdout);
    return 0;
}
