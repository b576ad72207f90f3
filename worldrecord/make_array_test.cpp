/*
 * Checks make_array's one-, two- and three-size forms for entry count, fill value, separate
 * sub-table storage and IndexError outside the bounds.
 */
#include "worldrecord/make_array.h"

#include <gtest/gtest.h>

#include <string>

using retrokit::IndexError;
using retrokit::Num;

TEST(MakeArray, OneSizeGivesThatManyFilledEntries) {
  auto t = make_array(3, Num(0));
  ASSERT_EQ(t.size(), 3u);
  for (const Num& n : t) {
    EXPECT_TRUE(n.is_whole());
    EXPECT_EQ(n, Num(0));
  }
  EXPECT_THROW(t[3], IndexError);
  EXPECT_THROW(t[-1], IndexError);
}

TEST(MakeArray, SubTablesShareNoStorage) {
  auto t = make_array(2, 3, std::string());
  ASSERT_EQ(t.size(), 2u);
  ASSERT_EQ(t[0].size(), 3u);
  t[1][2] = "x";
  EXPECT_EQ(t[0][2], "");
  EXPECT_EQ(t[1][2], "x");

  auto b = make_array(2, 3, 4, Num(0));
  b[1][2][3] = Num(7.5);
  // Shared storage at the outer or the middle level would make one of these two reads give 7.5 as
  // well.
  EXPECT_EQ(b[0][2][3], Num(0));
  EXPECT_EQ(b[1][1][3], Num(0));
  EXPECT_EQ(b[1][2][3], Num(7.5));
  EXPECT_THROW(b[1][3][0], IndexError);
  EXPECT_THROW(b[1][2][4], IndexError);
}
