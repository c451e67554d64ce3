// Appends 10 million characters to one string.
#include <cstdio>
#include <string>

// Appends the letters a to z in rotation, then sums all bytes and prints size and sum.
int main() {
  std::string text;
  for (unsigned count = 0; count < 10000000; count++) {
    text.push_back(static_cast<char>(97 + count % 26));
  }
  unsigned hash = 0;
  for (unsigned char c : text) {
    hash += c;
  }
  std::printf("%zu %u\n", text.size(), hash);
}
