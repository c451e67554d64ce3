#define O_RDONLY 0
#define O_CREAT 0100
#define OTHER 0x7
#define EINVALID 22
#define EXIT_LIKE 1
/* None of these is a plain number. */
#define O_BIG (1<<20)
#define O_NAME "o"
#define O_NEGATIVE -1
#define O_TWICE(a) ((a) * 2)
#define O_EMPTY
