/* Defines one global int that starts at zero, having no initializer. */
int helper;
