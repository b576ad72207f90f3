/*
 * Checks which kind a result has, that failing arithmetic throws, the signs of floordiv and mod,
 * and how NumTable takes its index.
 */
#include "retrokit/num.h"

#include <gtest/gtest.h>

#include "retrokit/table.h"

using retrokit::Num;

TEST(Num, KeepsWholeAndRealApart) {
  EXPECT_TRUE((Num(2) + Num(3)).is_whole());
  EXPECT_TRUE((Num(2) + Num(0.5)).is_real());
  EXPECT_TRUE((Num(4) / Num(2)).is_real());
  // Equality compares values across kinds, so the kind needs the checks of its own above.
  EXPECT_EQ(Num(4) / Num(2), Num(2));
  EXPECT_EQ(Num(2), Num(2.0));
  EXPECT_LT(Num(1), Num(1.5));
}

TEST(Num, FailuresAreErrorsNotUndefinedBehaviour) {
  EXPECT_THROW(Num(1) / Num(0), retrokit::ZeroDivisionError);
  EXPECT_THROW(Num(INT64_MAX) + Num(1), retrokit::OverflowError);
  EXPECT_THROW(Num(2.5).whole_value(), retrokit::ValueError);
  EXPECT_THROW(Num(1e300).trunc(), retrokit::OverflowError);
}

TEST(Num, FloorDivisionAndModuloFollowTheDivisorsSign) {
  EXPECT_EQ(retrokit::floordiv(-7, 2), Num(-4));
  EXPECT_EQ(retrokit::mod(-7, 3), Num(2));
  EXPECT_EQ(retrokit::mod(7, -3), Num(-2));
  // One real operand is enough to take the fmod path.
  EXPECT_EQ(retrokit::mod(Num(301.0), 300), Num(1.0));
}

TEST(Table, IndexOutsideThrows) {
  retrokit::NumTable t(3);
  t[2] = 7;
  // A real without a fraction serves as an index; 1.5 below does not.
  EXPECT_EQ(t[Num(2.0)], Num(7));
  EXPECT_THROW(t[3], retrokit::IndexError);
  EXPECT_THROW(t[-1], retrokit::IndexError);
  EXPECT_THROW(t[Num(1.5)], retrokit::ValueError);
}
