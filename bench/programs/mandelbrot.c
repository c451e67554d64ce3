/* mandelbrot: the Mandelbrot set on an N by N grid as a portable bitmap. */
#include <stdio.h>
#include <stdlib.h>

/* Writes a binary bitmap, one bit per pixel with the leftmost highest, set where |z|^2 is still at
   most 4 after up to 50 iterations. */
int main(int argc, char **argv)
{
    int n = argc > 1 ? atoi(argv[1]) : 200;
    int bits = 0, byte = 0;

    printf("P4\n%d %d\n", n, n);
    for (int y = 0; y < n; y++) {
        for (int x = 0; x < n; x++) {
            double zr = 0.0, zi = 0.0, tr = 0.0, ti = 0.0;
            double cr = 2.0 * x / n - 1.5, ci = 2.0 * y / n - 1.0;
            for (int i = 0; i < 50 && tr + ti <= 4.0; i++) {
                /* Must come before zr changes, as it needs the old value. */
                zi = 2.0 * zr * zi + ci;
                zr = tr - ti + cr;
                tr = zr * zr;
                ti = zi * zi;
            }
            byte <<= 1;
            if (tr + ti <= 4.0) {
                byte |= 1;
            }
            bits++;
            if (bits == 8) {
                putc(byte, stdout);
                byte = 0;
                bits = 0;
            } else if (x == n - 1) {
                /* Pads a row's last partial byte on the right: with n = 10, two bits move up by
                   six. */
                byte <<= 8 - n % 8;
                putc(byte, stdout);
                byte = 0;
                bits = 0;
            }
        }
    }
    return 0;
}
