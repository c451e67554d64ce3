/* Defines three single-bit flags that combine without overlap: 1 | 4 is 5. */
#define OPEN_READ 1
#define OPEN_WRITE 2
#define OPENREAD 4
