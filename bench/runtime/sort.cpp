// Sorts one million pseudo-random unsigned values.
#include <algorithm>
#include <cstdio>
#include <vector>

// Sorts values from a fixed-seed generator, then prints the smallest, the lower middle and the
// largest one.
int main() {
  std::vector<unsigned> numbers;
  unsigned seed = 1;
  while (numbers.size() < 1000000) {
    seed = seed * 1103515245u + 12345u;
    numbers.push_back(seed);
  }
  std::sort(numbers.begin(), numbers.end());
  std::printf("%u %u %u\n", numbers[0], numbers[499999], numbers[999999]);
}
