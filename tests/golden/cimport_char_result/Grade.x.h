/* Functions whose only C type that differs from its Zarn type is the char
 * result: the interface must bind them through glue that converts it, or
 * C would see two declarations of one function. */
extern char grade (int score);
extern unsigned char grade_code (int score);
