/* spectral-norm: the spectral norm of an infinite matrix, on N by N. */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

/* Estimates the largest singular value of a matrix whose entries are computed on demand, by
   applying the matrix and then its transpose to a vector again and again. */
static double eval_a(int i, int j)
{
    /* The integer halving is exact, as one of two consecutive numbers is even. Entries (0,0),
       (0,1) and (1,0) are 1, 1/2 and 1/3. */
    return 1.0 / ((i + j) * (i + j + 1) / 2 + i + 1);
}

static void a_times_u(int n, const double *u, double *au)
{
    for (int i = 0; i < n; i++) {
        double sum = 0.0;
        for (int j = 0; j < n; j++) {
            sum += eval_a(i, j) * u[j];
        }
        au[i] = sum;
    }
}

static void at_times_u(int n, const double *u, double *au)
{
    for (int i = 0; i < n; i++) {
        double sum = 0.0;
        for (int j = 0; j < n; j++) {
            /* Swapped indices give the transpose. */
            sum += eval_a(j, i) * u[j];
        }
        au[i] = sum;
    }
}

static void ata_times_u(int n, const double *u, double *atau, double *scratch)
{
    a_times_u(n, u, scratch);
    at_times_u(n, scratch, atau);
}

int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 100;
    double *u = malloc(n * sizeof *u), *v = malloc(n * sizeof *v);
    double *scratch = malloc(n * sizeof *scratch);
    double vbv = 0.0, vv = 0.0;

    for (int i = 0; i < n; i++) {
        u[i] = 1.0;
    }
    for (int i = 0; i < 10; i++) {
        ata_times_u(n, u, v, scratch);
        ata_times_u(n, v, u, scratch);
    }
    for (int i = 0; i < n; i++) {
        vbv += u[i] * v[i];
        vv += v[i] * v[i];
    }
    /* Here u is the product applied to v, so the quotient approximates its largest eigenvalue, the
       norm squared. */
    printf("%0.9f\n", sqrt(vbv / vv));
    return 0;
}
