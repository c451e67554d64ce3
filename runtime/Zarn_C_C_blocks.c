/* Zarn_C_C_blocks.c: the heap of small blocks, compiled as part of
 * Zarn_C_C.c.
 *
 * A Zarn program makes its objects one small record at a time and never
 * frees them.  The C library's heap gives each 16-byte record a 32-byte
 * chunk, cut from the top of its heap on a slow path, and the kernel
 * hands the heap over one 4 KB page fault at a time.  This heap takes the
 * place of malloc, free, calloc and realloc in the whole process, which
 * glibc allows, and keeps glibc's heap behind it for everything else.
 *
 * A block of up to BLOCK_LIMIT bytes belongs to one of BLOCK_CLASSES size
 * classes, which step by BLOCK_GRAIN bytes, so every block is aligned for
 * any C type.  Each class has a CLASS_SPACE run of address space, all
 * reserved at the first small allocation; the pages come when they are
 * first touched, so the address of a block gives its class.  A block is
 * the class's last freed one, or else the next one past the class's
 * frontier.  After its first HUGE_PAGE bytes, a class asks for
 * transparent huge pages, which cut the page faults of a large heap 512
 * times, while a small program stays in small pages.
 *
 * Larger blocks, the blocks of memalign, posix_memalign, aligned_alloc,
 * valloc and pvalloc, blocks past a class's space and every block when
 * the address space is refused, come from glibc; free and realloc tell
 * the two apart by the address.
 *
 * Blocks are taken without a lock until the process starts a second
 * thread, and under a lock from then on.
 *
 * Under the collector (ZRCC -G), under the sanitizers, which provide
 * their own malloc, and off glibc, the C library's heap is used as it is;
 * valgrind's memcheck replaces this malloc with its own, as it does the C
 * library's. */

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(memory_sanitizer) || \
    __has_feature(thread_sanitizer)
#define BLOCKS_SANITIZED 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BLOCKS_SANITIZED 1
#endif

#if defined(__GLIBC__) && !defined(ZARN_C_C_COLLECT) && !defined(BLOCKS_SANITIZED)
#if __GLIBC_PREREQ(2, 34)

#include <dlfcn.h>
#include <pthread.h>
#include <stdint.h>
#include <sys/mman.h>
#include <sys/single_threaded.h>

/* <dlfcn.h> defines it only for _GNU_SOURCE. */
#ifndef RTLD_NEXT
#define RTLD_NEXT ((void *)-1l)
#endif

/* glibc's own heap, which it exports under these names for heaps that
 * take the place of its own. */
extern void *__libc_malloc(size_t size);
extern void *__libc_calloc(size_t count, size_t size);
extern void *__libc_realloc(void *pointer, size_t size);
extern void __libc_free(void *pointer);

#define BLOCK_GRAIN ((size_t)16)
#define BLOCK_CLASSES 16u
#define BLOCK_LIMIT (BLOCK_GRAIN * BLOCK_CLASSES)
#define CLASS_SHIFT 32
#define CLASS_SPACE ((uintptr_t)1 << CLASS_SHIFT)
#define BLOCKS_SPACE (CLASS_SPACE * BLOCK_CLASSES)
#define HUGE_PAGE ((uintptr_t)2 << 20)
/* How much further into its space each class begins than the one before
 * it: a page and a cache line.  Unstaggered, the first blocks of every
 * class (often the long-lived, busy ones) would share the low 32 bits of
 * their addresses, which the processor's caches of address translations
 * and of memory index by, and a program whose busy blocks are of several
 * sizes ran a fifth slower. */
#define CLASS_STAGGER ((uintptr_t)(4096 + 64))

struct Block_Class {
    uintptr_t frontier; /* the first block never given out */
    uintptr_t end;      /* the end of the space given out so far */
    void *freed;        /* the last freed block, which holds the one freed before it */
};

static struct {
    uintptr_t start; /* of the reserved space (0 before it is made or when refused) */
    int reserving_done;
    pthread_mutex_t lock;
    struct Block_Class classes[BLOCK_CLASSES];
} blocks = {.lock = PTHREAD_MUTEX_INITIALIZER};

static size_t block_size(unsigned class_index)
{
    return (class_index + 1) * BLOCK_GRAIN;
}

/* Whether the block at `pointer` is one of this heap's.  The start is
 * read without the lock: it is set once, before the first block is given
 * out, and a block of glibc's lies outside the space whether the start
 * read is the old 0 or the new one. */
static int block_is_small(const void *pointer)
{
    uintptr_t start = *(volatile uintptr_t *)&blocks.start; /* read once */

    return start != 0 && (uintptr_t)pointer - start < BLOCKS_SPACE;
}

static unsigned block_class_index(const void *pointer)
{
    return (unsigned)(((uintptr_t)pointer - blocks.start) >> CLASS_SHIFT);
}

/* Takes the lock unless the process has one thread; the result is what
 * blocks_unlock needs. */
static int blocks_lock(void)
{
    if (__libc_single_threaded)
        return 0;
    pthread_mutex_lock(&blocks.lock);
    return 1;
}

static void blocks_unlock(int locked)
{
    if (locked)
        pthread_mutex_unlock(&blocks.lock);
}

/* A fork made while another thread holds the lock leaves the child's
 * lock free. */
static void blocks_fork_prepare(void)
{
    pthread_mutex_lock(&blocks.lock);
}

static void blocks_fork_done(void)
{
    pthread_mutex_unlock(&blocks.lock);
}

__attribute__((constructor)) static void blocks_fork_handlers(void)
{
    pthread_atfork(blocks_fork_prepare, blocks_fork_done, blocks_fork_done);
}

/* Reserves the space of every class, once; whether it is there.  The
 * start is aligned to a huge page, and so is every class's. */
static int blocks_reserve(void)
{
    void *space;
    uintptr_t start;
    unsigned index;

    if (blocks.reserving_done)
        return blocks.start != 0;
    blocks.reserving_done = 1;
    space = mmap(NULL, BLOCKS_SPACE + HUGE_PAGE, PROT_READ | PROT_WRITE,
                 MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (space == MAP_FAILED)
        return 0;
    start = ((uintptr_t)space + HUGE_PAGE - 1) & ~(HUGE_PAGE - 1);
    for (index = 0; index < BLOCK_CLASSES; index++)
        blocks.classes[index].frontier = blocks.classes[index].end =
            start + index * (CLASS_SPACE + CLASS_STAGGER);
    blocks.start = start;
    return 1;
}

/* Gives the class more space: its first huge page's worth in small
 * pages, then the rest of its space in huge pages.  0 when its space is
 * used up or was refused. */
static int class_extend(unsigned class_index)
{
    struct Block_Class *size_class = &blocks.classes[class_index];
    uintptr_t start;

    if (!blocks_reserve())
        return 0;
    start = blocks.start + class_index * CLASS_SPACE;
    if (size_class->end < start + HUGE_PAGE) {
        size_class->end = start + HUGE_PAGE;
        return 1;
    }
    if (size_class->end == start + HUGE_PAGE) {
        size_class->end = start + CLASS_SPACE;
        /* Where huge pages are off, the space stays in small pages. */
        (void)madvise((void *)(start + HUGE_PAGE), CLASS_SPACE - HUGE_PAGE, MADV_HUGEPAGE);
        return 1;
    }
    return 0;
}

/* A block of the class, or NULL when the class has no more space. */
static void *block_take(unsigned class_index)
{
    struct Block_Class *size_class = &blocks.classes[class_index];
    size_t size = block_size(class_index);
    void *block = size_class->freed;

    if (block != NULL) {
        size_class->freed = *(void **)block;
        return block;
    }
    while (size_class->end - size_class->frontier < size)
        if (!class_extend(class_index))
            return NULL;
    block = (void *)size_class->frontier;
    size_class->frontier += size;
    return block;
}

/* A small block for `size` bytes (1 to BLOCK_LIMIT), or NULL. */
static void *block_allocate(size_t size)
{
    int locked = blocks_lock();
    void *block = block_take((unsigned)((size - 1) / BLOCK_GRAIN));

    blocks_unlock(locked);
    return block;
}

void *malloc(size_t size)
{
    void *block;

    if (size - 1 < BLOCK_LIMIT && (block = block_allocate(size)) != NULL)
        return block;
    return __libc_malloc(size);
}

void free(void *pointer)
{
    int locked;
    struct Block_Class *size_class;

    if (!block_is_small(pointer)) {
        __libc_free(pointer);
        return;
    }
    locked = blocks_lock();
    size_class = &blocks.classes[block_class_index(pointer)];
    *(void **)pointer = size_class->freed;
    size_class->freed = pointer;
    blocks_unlock(locked);
}

void *calloc(size_t count, size_t size)
{
    size_t total = count * size;
    void *block;

    if (size != 0 && total / size != count)
        return __libc_calloc(count, size); /* which reports the overflow */
    if (total - 1 < BLOCK_LIMIT && (block = block_allocate(total)) != NULL)
        return memset(block, 0, total);
    return __libc_calloc(count, size);
}

void *realloc(void *pointer, size_t size)
{
    size_t kept;
    void *moved;

    if (pointer == NULL)
        return malloc(size);
    if (!block_is_small(pointer))
        return __libc_realloc(pointer, size);
    if (size == 0) {
        free(pointer);
        return NULL;
    }
    kept = block_size(block_class_index(pointer));
    if (size <= kept)
        return pointer;
    moved = malloc(size);
    if (moved == NULL)
        return NULL;
    memcpy(moved, pointer, kept);
    free(pointer);
    return moved;
}

void *reallocarray(void *pointer, size_t count, size_t size)
{
    if (size != 0 && count > SIZE_MAX / size) {
        errno = ENOMEM;
        return NULL;
    }
    return realloc(pointer, count * size);
}

size_t malloc_usable_size(void *pointer)
{
    static size_t (*glibc_usable_size)(void *);

    if (block_is_small(pointer))
        return block_size(block_class_index(pointer));
    if (glibc_usable_size == NULL)
        glibc_usable_size = (size_t(*)(void *))dlsym(RTLD_NEXT, "malloc_usable_size");
    return glibc_usable_size(pointer);
}

#endif
#endif
