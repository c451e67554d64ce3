/* Defines a point that has a single int coordinate. */
struct point { int x; };
