/*
 * Checks that a spelling maps to one Name however it is entered, and that a Name_Table can be
 * searched by text or by Name.
 */
#include "base/name.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/name_table.h"

namespace {

// Equal spellings are one number however they were entered, across the
// index's growth; a copied spelling outlives the caller's text.
TEST(Name, OneNumberPerSpelling) {
  std::string text = "name_test_first";
  Name copied = Name::intern_copy(text);
  // Overwriting at the same length reuses the string's buffer, so a Name still pointing into it
  // would now read x's.
  text.assign(text.size(), 'x');
  EXPECT_EQ(copied.text(), "name_test_first");
  EXPECT_EQ(Name::intern("name_test_first"), copied);
  EXPECT_EQ(Name::intern(""), Name{});

  std::vector<std::string> spellings;
  std::vector<Name> names;
  for (int index = 0; index < 5000; index++) spellings.push_back("name_test_" + std::to_string(index));
  for (const std::string& spelling : spellings) names.push_back(Name::intern_copy(spelling));
  for (std::size_t index = 0; index < spellings.size(); index++) {
    // Uses find, which enters nothing, so a spelling lost while the index grew would show up here.
    EXPECT_EQ(Name::find(spellings[index]), names[index]);
    EXPECT_EQ(names[index].text(), spellings[index]);
  }
  // One spelling is a prefix of the other: name_test_1 and name_test_10.
  EXPECT_NE(names[1], names[10]);
  EXPECT_EQ(Name::find("name_test_never_entered"), Name::absent);
}

TEST(Name, TablesFindByTextOrName) {
  Name_Table<const char*> table;
  table.emplace("name_test_key", "first");
  // The key is taken, so emplace changes nothing: "first" stays and the size ends at 2.
  table.emplace("name_test_key", "second");
  table.insert_or_assign("name_test_other", "third");
  EXPECT_STREQ(table.lookup("name_test_key"), "first");
  EXPECT_STREQ(table.lookup(Name::find("name_test_other")), "third");
  EXPECT_EQ(table.lookup("name_test_missing_key"), nullptr);
  EXPECT_FALSE(table.contains(Name::absent));
  EXPECT_EQ(table.size(), 2u);
}

}  // namespace
