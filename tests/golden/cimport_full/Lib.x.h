/* A library with a declaration of each kind, read in full by clang. */
// load "-lm"
#define LIB_SIZE 10UL
#define LIB_NEGATIVE (-1)
// Bit 3, the value 8; LIB_ALIAS expands to the same.
#define LIB_FLAG (1 << 3)
#define LIB_ALIAS LIB_FLAG
// Equals 2^32 + 5, so it needs more than 32 bits.
#define LIB_BIG 4294967301
#define LIB_RATIO 0.25f
#define LIB_NAME "lib\t1"
#define LIB_DONE ((lib_done)0)
#define LIB_EMPTY
#define LIB_BLOCK { 1 }
// Expands its argument twice, so an argument with a side effect would run it twice.
#define LIB_SQUARE(x) ((x) * (x))
#define LIB_MASK(x) ((x) & 0xF)

enum lib_mode { LIB_READ = 1, LIB_WRITE = 2 };

struct lib_handle;
typedef struct lib_item {
    unsigned short id;
    // All four bytes may be in use with no closing zero, so a reader needs the size as a bound.
    char tag[4];
    const char *label;
    struct lib_handle *owner;
    enum lib_mode mode;
    int values[2];
} lib_item;
union lib_word { int i; float f; };
typedef void (*lib_done)(void *data);

struct lib_handle *lib_open(const char *name, enum lib_mode mode, int *error);
int lib_read(struct lib_handle *handle, char *buffer, unsigned long size, const void *key);
lib_item lib_item_get(const struct lib_handle *handle, long long index);
void lib_close(struct lib_handle **handle, lib_done done, void *data);
const char *lib_version(void);
int lib_format(const char *format, ...);
int lib_word(union lib_word word);
int lib_sum(const int values[], int count);
int _lib_internal(int value);
