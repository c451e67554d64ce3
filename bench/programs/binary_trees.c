/* binary-trees: allocates and walks perfect binary trees of many depths
 * beside one long-lived tree. */
#include <stdio.h>
#include <stdlib.h>

/* Builds, counts and frees perfect binary trees. A tree of depth d has 2^(d+1) - 1 nodes, and the
   check walks it to return that number. One tree stays allocated while the loop in main creates
   and releases many short-lived ones. */
struct node {
    struct node *left, *right;
};

static struct node *create(int depth)
{
    struct node *node = malloc(sizeof *node);
    if (depth > 0) {
        node->left = create(depth - 1);
        node->right = create(depth - 1);
    } else {
        node->left = node->right = NULL;
    }
    return node;
}

static int check(const struct node *node)
{
    /* Testing left alone is enough, since create sets both children or neither. */
    return 1 + (node->left == NULL ? 0 : check(node->left) + check(node->right));
}

static void release(struct node *node)
{
    if (node->left != NULL) {
        release(node->left);
        release(node->right);
    }
    free(node);
}

int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 10;
    int min_depth = 4;
    int max_depth = min_depth + 2 > n ? min_depth + 2 : n;

    struct node *stretch = create(max_depth + 1);
    printf("stretch tree of depth %d\t check: %d\n", max_depth + 1, check(stretch));
    release(stretch);
    struct node *long_lived = create(max_depth);
    for (int depth = min_depth; depth <= max_depth; depth += 2) {
        /* Two levels more means a quarter of the trees, which keeps the nodes per depth about
           equal: with max_depth 10, 1024 trees of 31 nodes, then 256 of 127. */
        int iterations = 1 << (max_depth - depth + min_depth);
        int sum = 0;
        for (int i = 0; i < iterations; i++) {
            struct node *tree = create(depth);
            sum += check(tree);
            release(tree);
        }
        printf("%d\t trees of depth %d\t check: %d\n", iterations, depth, sum);
    }
    printf("long lived tree of depth %d\t check: %d\n", max_depth, check(long_lived));
    return 0;
}
