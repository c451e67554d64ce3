// Inserts one million string keys, key0 to key999999, into a hash table,
// then looks each up.
#include <cstdio>
#include <string>
#include <unordered_map>
#include <vector>

int main() {
  std::unordered_map<std::string, unsigned> table;
  std::vector<std::string> keys;
  for (unsigned count = 0; count < 1000000; count++) {
    keys.push_back("key" + std::to_string(count));
    table.emplace(keys.back(), count);
  }
  unsigned sum = 0;
  for (const std::string& key : keys) {
    sum += table.at(key);
  }
  std::printf("%zu %u\n", table.size(), sum);
}
