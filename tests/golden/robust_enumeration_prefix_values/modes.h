/* Defines two pairs of numbers; ACCESS_READ and ACCESS_Read differ only in case. */
#define MODE_READ 4
#define MODE_WRITE 2
#define ACCESS_READ 1
#define ACCESS_Read 2
