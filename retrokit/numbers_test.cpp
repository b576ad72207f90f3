/*
 * Pins down the number operations with tables of inputs and expected results, backed by single
 * checks for thrown errors. An expected value written without a decimal point is a whole number
 * and one with a point is a real, so the spelling of a literal is part of the case. The tables
 * lean on edges: negative fractions, ties, negative zero, infinities and the limits of int64.
 */
#include "retrokit/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "retrokit/testing_num.h"

namespace retrokit {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const Num kNaN(std::numeric_limits<double>::quiet_NaN());

// The cases cover where the scan stops and whether the result is whole. In "5e+-3" the scan
// collects "5e+", stops at the second sign and drops back to "5", yet stays real because the e was
// read. Some literals are split in two because a hex escape would otherwise swallow the digit
// after it.
TEST(Val, ScansTheNumberAtTheStartOfAText) {
  struct Case {
    const char* text;
    Num want;
  } cases[] = {
      {" 12 ", 12},
      {"3.5x", 3.5},
      {"abc", 0},
      {"", 0},
      {"   ", 0},
      {"-", 0},
      {"+", 0},
      {".", 0},
      {"e5", 0},
      {"--5", 0},
      {"+5", 5},
      {"5-3", 5},
      {"1,5", 1},
      {"0x1A", 0},
      {"007", 7},
      {"1 000", 1000},
      {"- 5", -5},
      {"12\t34", 1234},
      {"1\xC2\xA0"
       "2",
       1},  // a no-break space ends the scan
      {"1.2.3", 1.2},
      {"1e5", 100000.0},
      {"1E+05", 100000.0},
      {"1e5e3", 100000.0},
      {"1e +5", 100000.0},
      {"5e+-3", 5.0},
      {"1e", 1.0},
      {"1e+", 1.0},
      {"5.", 5.0},
      {".5", 0.5},
      {"-.5", -0.5},
      {"  -12.50  ", -12.5},
      {"2.5e-3", 0.0025},
      {"1e0", 1.0},
      {"-0", 0},
      {"-0.0", -0.0},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0.0},
      {"9007199254740993", 9007199254740992},
      {"\xD9\xA3"
       "2",
       32},  // an Arabic-Indic three counts with its value
      {"LUMBERx4", 0},
      {"TIMEx1.5", 0},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameNum(val(c.text), c.want)) << "val of \"" << c.text << "\"";
  }
}

// val_number tells a text that holds no number from one that holds 0.
TEST(Val, FindsNoNumberWhereItsScanReadsNoDigit) {
  // "nan" and "inf" are plain words to the scan. In "abc5" and "\x01 5" a digit is present, but
  // the scan ends before it.
  for (const char* text : {"", "   ", "-", ".", "e5", "+e", "nan", "inf", "-inf", "abc5", "\x01 5"})
    EXPECT_FALSE(val_number(text).has_value()) << "val_number of \"" << text << "\"";
  // A text that holds 0 has a value here, unlike "", although val gives 0 for both.
  EXPECT_TRUE(SameNum(*val_number(" 0 "), 0));
  EXPECT_TRUE(SameNum(*val_number("- 5"), -5));
  EXPECT_TRUE(SameNum(*val_number("5."), 5.0));
  EXPECT_TRUE(SameNum(*val_number("3.5x"), 3.5));
}

// The two differ on an absent value: val makes it 0, to_num leaves it absent.
TEST(Val, HandsNonTextsBackAndToNumKeepsAbsent) {
  EXPECT_TRUE(SameNum(val(Value(7)).as_num(), 7));
  EXPECT_TRUE(SameNum(val(Value(2.5)).as_num(), 2.5));
  EXPECT_TRUE(val(Value(true)).is_bool());
  EXPECT_TRUE(SameNum(val(Value()).as_num(), 0));
  EXPECT_TRUE(to_num(Value()).is_absent());
  EXPECT_TRUE(SameNum(to_num("3.5x").as_num(), 3.5));
  EXPECT_TRUE(SameNum(to_num(7).as_num(), 7));
}

// The expected columns part only for negative numbers with a fraction. For -0.5, floor gives -1,
// while truncation gives -0.0, which becomes the whole 0.
TEST(VintFix, FloorAndTruncateToWholeNumbers) {
  struct Case {
    Value x;
    Num floor, trunc;
  } cases[] = {
      {3.7, 3, 3},      {-3.1, -4, -3}, {-3.9, -4, -3},
      {-0.5, -1, 0},    {-0.0, 0, 0},   {7, 7, 7},
      {true, 1, 1},     {"3.7", 3, 3},  {"-3.1", -4, -3},
      {"-3.9", -4, -3}, {"abc", 0, 0},  {1e15, 1000000000000000, 1000000000000000},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameNum(vint(c.x), c.floor)) << plain_text(c.x);
    EXPECT_TRUE(SameNum(fix(c.x), c.trunc)) << plain_text(c.x);
  }
  // These fail for different reasons: absent and NaN with a ValueError, the rest with an
  // OverflowError, hence the common Error below. "1e400" scans as infinity; 1e300 is finite but
  // far beyond int64.
  for (const Value& bad : {Value(), Value(kInf), Value(kNaN), Value("1e400"), Value(1e300)}) {
    EXPECT_THROW(vint(bad), Error) << plain_text(bad);
    EXPECT_THROW(fix(bad), Error) << plain_text(bad);
  }
}

// Expected digits follow the stored double, not the literal: 0.15 is stored just below 0.15 and
// gives 0.1, while 1.05 is stored just above and gives 1.1. 0.49999999999999994 would come out as
// 1 if rounding were done by adding 0.5 and taking the floor.
TEST(Vround, RoundsHalvesToEvenOnTheExactStoredValue) {
  struct Case {
    Value x, digits;
    Num want;
  } cases[] = {
      {2.5, Value(), 2},
      {3.5, Value(), 4},
      {-2.5, Value(), -2},
      {0.5, Value(), 0},
      {1.5, Value(), 2},
      {0.49999999999999994, Value(), 0},
      {7, Value(), 7},
      {true, Value(), 1},
      {2.5, false, 2},
      {2.5, 0.0, 2},
      {2.675, 2, 2.67},  // stored just below 2.675
      {2.665, 2, 2.67},  // stored just above 2.665
      {2.685, 2, 2.69},
      {0.125, 2, 0.12},  // exact halves go to the even digit
      {0.375, 2, 0.38},
      {0.625, 2, 0.62},
      {0.15, 1, 0.1},
      {0.35, 1, 0.3},
      {1.05, 1, 1.1},
      {0.25, 1, 0.2},
      {-0.04, 1, -0.0},
      {2.5, 1, 2.5},
      {10.2 + 0.1, 1, 10.3},
      {1234.5, -2, 1200.0},
      {1250.0, -2, 1200.0},
      {1250.5, -2, 1300.0},  // a fraction past the half breaks the tie upward
      {-1350.0, -2, -1400.0},
      {-4.0, -1, -0.0},
      {1e300, -400, 0.0},
      {5, 2, 5},
      {25, -1, 20},
      {35, -1, 40},
      {-25, -1, -20},
      {1234, -2, 1200},
      {9999, -2, 10000},
      {7, -30, 0},
      {true, 1, 1},
      {kInf, 2, kInf},
      {5e-324, 400, 5e-324},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(SameNum(vround(c.x, c.digits), c.want))
        << "vround(" << plain_text(c.x) << ", " << plain_text(c.digits) << ")";
  }
  // With places given, NaN comes back as it is; without them it must fail, as the next test
  // checks.
  EXPECT_TRUE(SameNum(vround(kNaN, 1), kNaN));
}

TEST(Vround, RefusesTextsRealPlacesAndNonFiniteWholes) {
  // A real number of places is refused even when it has no fraction; 0.0 is the one exception.
  EXPECT_THROW(vround(2.5, 1.0), ValueError);
  EXPECT_THROW(vround(2.5, "1"), ValueError);
  EXPECT_THROW(vround("2.5"), ValueError);
  EXPECT_THROW(vround(Value()), ValueError);
  EXPECT_THROW(vround(kInf), OverflowError);
  EXPECT_THROW(vround(kNaN), ValueError);
  // INT64_MAX ends in 7, so rounding to tens goes up, past the largest int64.
  EXPECT_THROW(vround(INT64_MAX, -1), OverflowError);
}

TEST(SgnSqr, SignsAndSquareRoots) {
  EXPECT_TRUE(SameNum(sgn(-7), -1));
  EXPECT_TRUE(SameNum(sgn(0.25), 1));
  EXPECT_TRUE(SameNum(sgn(-0.0), 0));
  EXPECT_TRUE(SameNum(sgn(kNaN), 0));
  EXPECT_TRUE(SameNum(sgn(true), 1));
  EXPECT_THROW(sgn("1"), ValueError);
  EXPECT_THROW(sgn(Value()), ValueError);

  EXPECT_TRUE(SameNum(sqr(4), 2.0));
  EXPECT_TRUE(SameNum(sqr(2), 1.4142135623730951));
  // -0.0 is not below zero, so it passes the negative check, and the square root keeps its sign.
  EXPECT_TRUE(SameNum(sqr(-0.0), -0.0));
  EXPECT_TRUE(SameNum(sqr(true), 1.0));
  EXPECT_THROW(sqr(-1), ValueError);
  EXPECT_THROW(sqr("4"), ValueError);
}

// Contrasts with val: " 42 " passes, but "2.5", "x" and "" are refused instead of being read as
// far as possible.
TEST(ToWhole, ConvertsCountsAndRefusesWhatIsNoWholeNumber) {
  struct Case {
    Value x;
    std::int64_t want;
  } cases[] = {
      {2.9, 2},     {-2.9, -2}, {-0.5, 0},        {true, 1},
      {" 42 ", 42}, {"-7", -7}, {"+1_000", 1000}, {"\xD9\xA3", 3},
  };
  for (const Case& c : cases) EXPECT_EQ(to_whole(c.x), c.want) << plain_text(c.x);
  for (const Value& bad :
       {Value("2.5"), Value(""), Value("1__0"), Value("1_"), Value("_1"), Value("x"), Value(),
        Value(kNaN), Value(kInf), Value("99999999999999999999")}) {
    EXPECT_THROW(to_whole(bad), Error) << plain_text(bad);
  }
}

}  // namespace
}  // namespace retrokit
