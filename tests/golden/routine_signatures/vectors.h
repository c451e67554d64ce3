/* An interrupt handler is a plain function on this machine. */
#define ISR(vector) void vector(void)
