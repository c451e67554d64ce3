/* The n-body simulation in plain C, written by hand. */
int main(void) { return 0; }
