#include <cstdio>

int main() {
  std::fputs("Usage: ZRCC [options] base...\n", stderr);
  return 1;
}
