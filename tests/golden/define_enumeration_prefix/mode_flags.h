/* Gives the execute, write and read modes one bit each: 1, 2 and 4. */
#define MODE_READ 4
#define MODE_WRITE 2
#define MODE_EXECUTE 1
#define OTHER_THING 9
