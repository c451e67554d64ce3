// Formats one million numbers.
#include <cstdio>

// Formats into one reused buffer and prints the sum of the lengths snprintf returns.
int main() {
  unsigned long total = 0;
  char text[64];
  for (unsigned count = 0; count < 1000000; count++) {
    total += std::snprintf(text, sizeof text, "n=%u x=0x%x;", count, count * 7);
  }
  std::printf("%lu\n", total);
}
