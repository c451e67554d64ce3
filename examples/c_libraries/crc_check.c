/* The CRC-32 that zlib gives the text of zlib_round.zrc, computed in C. */
#include <stdio.h>
#include <string.h>
#include <zlib.h>

int main(void)
{
    static const char sentence[] = "The quick brown fox jumps over the lazy dog. ";
    char text[1000];
    size_t index;

    for (index = 0; index < sizeof text; index++) text[index] = sentence[index % (sizeof sentence - 1)];
    printf("crc %lu\n", crc32(0L, (const Bytef *)text, sizeof text));
    return 0;
}
