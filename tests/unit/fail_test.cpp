/*
 * Runs fail and ZRCC_ASSERT in death tests and matches the message each prints on standard error
 * before dying.
 */
#include "base/fail.h"

#include <gtest/gtest.h>

TEST(FailDeathTest, ReportsKindFileAndLineThenAborts) {
  EXPECT_DEATH(fail("Variant", "parse.cpp", 17), "Variant failure in \"parse.cpp\" at line 17\n$");
}

TEST(FailDeathTest, AssertionNamesThisFile) {
  EXPECT_DEATH(ZRCC_ASSERT(1 + 1 == 3), "Assertion failure in \"fail_test.cpp\" at line [0-9]+\n$");
}
