/* Defines two separate mode bits, 4 and 2, which together make 6. */
#define MODE_READ 4
#define MODE_WRITE 2
