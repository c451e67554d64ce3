/* fannkuch-redux: the most pancake flips over all permutations of 1..N,
 * and a checksum of the flips. */
#include <stdio.h>
#include <stdlib.h>

/* Steps through all permutations of 0 to n - 1 in perm1 and counts flips on the copy perm, since
   flipping destroys the order the generator needs. The array count holds how many rotations each
   prefix has left. */
int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 7;
    int *perm = malloc(n * sizeof *perm), *perm1 = malloc(n * sizeof *perm1);
    int *count = malloc(n * sizeof *count);
    int max_flips = 0, permutation_count = 0, checksum = 0, r = n;

    for (int i = 0; i < n; i++) {
        perm1[i] = i;
    }
    for (;;) {
        while (r != 1) {
            count[r - 1] = r;
            r--;
        }
        for (int i = 0; i < n; i++) {
            perm[i] = perm1[i];
        }
        int flips = 0;
        int k;
        while ((k = perm[0]) != 0) {
            /* Reverses the first k + 1 entries: 2 0 1 becomes 1 0 2, then 0 1 2, so two flips. */
            for (int i = 0, j = k; i < j; i++, j--) {
                int swap = perm[i];
                perm[i] = perm[j];
                perm[j] = swap;
            }
            flips++;
        }
        if (flips > max_flips) {
            max_flips = flips;
        }
        checksum += permutation_count % 2 == 0 ? flips : -flips;
        for (;;) {
            if (r == n) {
                printf("%d\nPfannkuchen(%d) = %d\n", checksum, n, max_flips);
                return 0;
            }
            int perm0 = perm1[0];
            for (int i = 0; i < r; i++) {
                perm1[i] = perm1[i + 1];
            }
            perm1[r] = perm0;
            /* An exhausted prefix passes on to the next longer one; the outer loop refills the
               shorter counts. */
            count[r]--;
            if (count[r] > 0) {
                break;
            }
            r++;
        }
        permutation_count++;
    }
}
