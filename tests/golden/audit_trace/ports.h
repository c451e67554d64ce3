/* The registers of a small machine, as a C header declares them. */
extern unsigned char PORTB;
#define PORTB_READY 3
