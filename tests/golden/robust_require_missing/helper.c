/* Defines one global int that starts at 1 and has external linkage. */
int helper_value = 1;
