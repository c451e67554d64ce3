/*
 * Pins content_hash to known SHA-256 digests, then checks that file_read returns whole files and
 * that file_hash agrees with content_hash on the same bytes.
 */
#include "base/content_hash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core_support.h"

TEST(ContentHash, IsTheSha256OfTheText) {
  EXPECT_EQ(content_hash("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
  EXPECT_EQ(content_hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(ContentHash, FilesAreReadWhole) {
  Scratch_Directory directory;
  std::string large;
  for (int index = 0; large.size() < 300000; index++) large += std::to_string(index) + '\n';
  // Trailing zero bytes would be lost if the text were handled as a C string.
  large += std::string(3, '\0');
  for (const std::string& text : {std::string(), std::string("one line\n"), large}) {
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read.
    std::ofstream("file", std::ios::binary) << text;
    std::string read = "stale";
    ASSERT_TRUE(file_read("file", read));
    EXPECT_EQ(read, text);
    EXPECT_EQ(file_hash("file"), content_hash(text));
  }
  std::string read;
  EXPECT_FALSE(file_read("absent", read));
  EXPECT_EQ(file_hash("absent"), "");
  // What is no regular file is read to its end.
  ASSERT_TRUE(file_read("/dev/null", read));
  EXPECT_EQ(read, "");
}
