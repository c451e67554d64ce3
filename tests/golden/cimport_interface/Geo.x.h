/* A small library: structures, functions and numeric macros. */
struct point { int x; int y; };

/* long is no type the interface knows: the structure is skipped. */
struct timeval { long tv_sec; long tv_usec; };

typedef unsigned int geo_size;
typedef struct point *geo_point;

struct shape {
    geo_size count;
    struct point *corner;
    unsigned char flags;
    char name[16];
};

/* A structure held by value and a constant pointer: accessed through
 * the address and a cast. */
struct frame { struct point origin; const struct point *anchor; };

/* A tag with capitals keeps them in its typedef; a const field is only
 * read; a field named like the structure's parameter sets it from a
 * parameter of another name. */
struct Geo_Box { int width; const int height; int geo_box; };

/* A structure with a const member is copied byte for byte. */
struct geo_holder { struct Geo_Box box; };

/* A name that begins with an underscore stays out of the interface. */
struct _geo_private { int secret; };

extern int close (int __fd);
extern void sync (void);
extern int geo_area (geo_point __corner, int __scale) __attribute__ ((__nothrow__));
extern void geo_move (struct point *p, int dx, int dy);
extern double geo_ratio (float a, double b);
extern int geo_pointer (int *p);
extern unsigned int geo_scale (const int __factor, unsigned long __times);
extern struct point geo_mid (struct point a, struct point b);
extern struct point geo_flip (struct point point);
extern struct Geo_Box geo_box_make (int value);
extern char geo_initial (const struct shape *s);

#define GEO_CREAT 0100
#define GEO_RDONLY 0
#define GEO_MASK 0x1F
#define geo_lower 7
#define _GEO_HIDDEN 1
#define GEO_BIG (1<<20)
#define GEO_NAME "geo"
#define GEO_NEGATIVE -1
#define GEO_TWICE(a) ((a) * 2)
