/* fasta: writes DNA sequences, one repeated and two drawn at random by
 * a linear congruential generator. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Prints three sequences in lines of at most 60 characters, each under its own header. The first
   cycles through a fixed text; the other two map random numbers to letters through a table of
   probabilities. Both random sequences draw from one generator state, so the order of the calls in
   main decides the output. */
#define LINE 60

static const char alu[] =
    "GGCCGGGCGCGGTGGCTCACGCCTGTAATCCCAGCACTTTGG"
    "GAGGCCGAGGCGGGCGGATCACCTGAGGTCAGGAGTTCGAGA"
    "CCAGCCTGGCCAACATGGTGAAACCCCGTCTCTACTAAAAAT"
    "ACAAAAATTAGCCGGGCGTGGTGGCGCGCGCCTGTAATCCCA"
    "GCTACTCGGGAGGCTGAGGCAGGAGAATCGCTTGAACCCGGG"
    "AGGCGGAGGTTGCAGTGAGCCGAGATCGCGCCACTGCACTCC"
    "AGCCTGGGCGACAGAGCGAGACTCCGTCTCAAAAA";

struct amino {
    char code;
    double probability;
};

static struct amino iub[] = {
    {'a', 0.27}, {'c', 0.12}, {'g', 0.12}, {'t', 0.27}, {'B', 0.02}, {'D', 0.02},
    {'H', 0.02}, {'K', 0.02}, {'M', 0.02}, {'N', 0.02}, {'R', 0.02}, {'S', 0.02},
    {'V', 0.02}, {'W', 0.02}, {'Y', 0.02},
};

static struct amino homo_sapiens[] = {
    {'a', 0.3029549426680}, {'c', 0.1979883004921},
    {'g', 0.1975473066391}, {'t', 0.3015094502008},
};

static unsigned last = 42;

static double random_next(double max)
{
    /* The product stays below 2^32 because last is under 139968. From 42 the next state is 192407
       % 139968 = 52439, which gives about 0.375 for a max of 1. */
    last = (last * 3877 + 29573) % 139968;
    return max * last / 139968;
}

static void repeat_fasta(const char *header, const char *text, int n)
{
    int size = (int)strlen(text), position = 0;
    char line[LINE + 1];

    fputs(header, stdout);
    while (n > 0) {
        int length = n < LINE ? n : LINE;
        for (int i = 0; i < length; i++) {
            line[i] = text[position];
            position = position + 1 == size ? 0 : position + 1;
        }
        /* The newline takes the extra place in the buffer; no terminator is needed, as fwrite gets
           the length. */
        line[length] = '\n';
        fwrite(line, 1, length + 1, stdout);
        n -= length;
    }
}

static void random_fasta(const char *header, struct amino *table, int count, int n)
{
    char line[LINE + 1];
    double sum = 0.0;

    /* Turns the probabilities into running sums in place, so a table can serve only one call. */
    for (int i = 0; i < count; i++) {
        sum += table[i].probability;
        table[i].probability = sum;
    }
    fputs(header, stdout);
    while (n > 0) {
        int length = n < LINE ? n : LINE;
        for (int i = 0; i < length; i++) {
            double r = random_next(1.0);
            int k = 0;
            /* Picks the first entry whose running sum exceeds r: in iub, 0.375 passes 0.27 and
               stops at 0.39, the letter c. The bound on k makes the last entry catch an r that
               rounding leaves above the final sum. */
            while (k < count - 1 && r >= table[k].probability) {
                k++;
            }
            line[i] = table[k].code;
        }
        line[length] = '\n';
        fwrite(line, 1, length + 1, stdout);
        n -= length;
    }
}

int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 1000;
    repeat_fasta(">ONE Homo sapiens alu\n", alu, n * 2);
    random_fasta(">TWO IUB ambiguity codes\n", iub, sizeof iub / sizeof iub[0], n * 3);
    random_fasta(">THREE Homo sapiens frequency\n", homo_sapiens,
                 sizeof homo_sapiens / sizeof homo_sapiens[0], n * 5);
    return 0;
}
