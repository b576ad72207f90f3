/*
 * Checks the text helpers against fixed expected results, mostly through tables of cases walked by
 * one loop. The cases sit where behaviour changes: the magnitudes at which a real prints
 * differently, positions at or past either end of a text, absent values, and characters of more
 * than one byte. Non-ASCII text is spelled as UTF-8 byte escapes, so the expected bytes do not
 * depend on the source encoding. The tests share only the two constants below, so they can run in
 * any order.
 */
#include "retrokit/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

namespace retrokit {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(TextForms, TheThreeFormsOfEachKind) {
  // The rows around 1e15 pin the limit in cstr_variant: 999999999999999.0 loses its point, 1e15
  // keeps it. At 1e16 the first two forms switch to an exponent, while ko_str still writes all
  // digits.
  struct Case {
    Value x;
    const char* text;     // cstr_variant
    const char* plain;    // plain_text
    const char* signed_;  // ko_str
  } cases[] = {
      {2.0, "2", "2.0", " 2"},
      {-0.0, "0", "-0.0", " 0"},
      {2.5, "2.5", "2.5", " 2.5"},
      {-2.5, "-2.5", "-2.5", "-2.5"},
      {0.5, "0.5", "0.5", " 0.5"},
      {1e15, "1000000000000000.0", "1000000000000000.0", " 1000000000000000"},
      {1e16, "1e+16", "1e+16", " 10000000000000000"},
      {-1e16, "-1e+16", "-1e+16", "-10000000000000000"},
      {999999999999999.0, "999999999999999", "999999999999999.0", " 999999999999999"},
      {5, "5", "5", " 5"},
      {-5, "-5", "-5", "-5"},
      {true, "True", "True", " True"},
      {false, "False", "False", " False"},
      {Value(), "None", "None", " None"},
      {"abc", "abc", "abc", " abc"},
      {"-x", "-x", "-x", "-x"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(cstr_variant(c.x), c.text) << c.plain;
    EXPECT_EQ(plain_text(c.x), c.plain) << c.plain;
    EXPECT_EQ(ko_str(c.x), c.signed_) << c.plain;
  }
  // Kept out of the table because the other two forms throw for these values.
  EXPECT_EQ(plain_text(kInf), "inf");
  EXPECT_EQ(plain_text(-kInf), "-inf");
  EXPECT_EQ(plain_text(kNaN), "nan");
  // left and cat take the text form of their arguments, so they fail as cstr_variant does. Error
  // is expected because NaN and infinity throw different types, and it covers both.
  for (double bad : {kInf, -kInf, kNaN}) {
    EXPECT_THROW(cstr_variant(bad), Error);
    EXPECT_THROW(ko_str(bad), Error);
    EXPECT_THROW(left(bad, 1), Error);
    EXPECT_THROW(cat("x", bad), Error);
  }
}

TEST(TextForms, ShortestRealForm) {
  // The exponent form starts below 0.0001 and at 1e16, and its exponent has at least two digits.
  // The sum 0.1 + 0.2 needs 17 digits to stay distinct from 0.3.
  struct Case {
    double x;
    const char* want;
  } cases[] = {
      {2.5, "2.5"},
      {0.1, "0.1"},
      {1.0 / 3, "0.3333333333333333"},
      {0.1 + 0.2, "0.30000000000000004"},
      {100.0, "100.0"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {1.5e-7, "1.5e-07"},
      {1e15, "1000000000000000.0"},
      {1234567890123456.0, "1234567890123456.0"},
      {1e16, "1e+16"},
      {1.25e22, "1.25e+22"},
      {1e100, "1e+100"},
      {0.0, "0.0"},
      {-0.0, "-0.0"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) EXPECT_EQ(shortest_real(c.x), c.want);
}

TEST(Cutting, LeftRightMidCountCharactersAndNeverFail) {
  EXPECT_EQ(left("hello", 2), "he");
  EXPECT_EQ(left("hello", 0), "");
  EXPECT_EQ(left("hello", -0.5), "");
  EXPECT_EQ(left("hello", 9), "hello");
  EXPECT_EQ(left("hello", 2.9), "he");
  EXPECT_EQ(left(12345, 2), "12");
  EXPECT_EQ(left(Value("hello"), Value("2")), "he");
  EXPECT_EQ(right("hello", 3), "llo");
  EXPECT_EQ(right("hello", 5), "hello");
  EXPECT_EQ(right("hello", -1), "");
  EXPECT_EQ(right(2.5, 1), "5");
  EXPECT_EQ(right(Num(2.0), 1), "2");  // the text form of the real 2.0 is "2"

  // An absent length means to the end of the text. The last two rows hold the extremes of int64:
  // added to the start in 64 bits, INT64_MAX would overflow. With INT64_MIN the end stays negative
  // even after the text length is added, so it is clamped to 0.
  struct MidCase {
    std::int64_t start;
    Value length;
    const char* want;
  } mids[] = {
      {2, 3, "ell"},
      {0, 2, "he"},
      {4, Value(), "lo"},
      {9, Value(), ""},
      {2, 0, ""},
      {4, 9, "lo"},
      {3, -2, ""},
      {1, -2, "hel"},
      {-5, Value(), "hello"},
      {2, INT64_MAX, "ello"},
      {1, INT64_MIN, ""},
  };
  for (const MidCase& c : mids) {
    EXPECT_EQ(mid("hello", c.start, c.length), c.want)
        << "from " << c.start << " length " << plain_text(c.length);
  }

  // Positions count characters, not bytes.
  const std::string word = "\xC3\xA9t\xC3\xA9";  // été
  // The word has 5 bytes but 3 characters, so a result counted in bytes would show: the last é
  // starts at byte 3, which is position 3 counted from 1, not 4.
  EXPECT_EQ(kolen(word), 3);
  EXPECT_EQ(left(word, 1), "\xC3\xA9");
  EXPECT_EQ(right(word, 2), "t\xC3\xA9");
  EXPECT_EQ(mid(word, 2, 1), "t");
  EXPECT_EQ(instr(word, "t"), 2);
  EXPECT_EQ(instrrev(word, "\xC3\xA9"), 3);

  // An absent count is an error, not 0, and a text must hold a whole number, although the real 2.9
  // is truncated.
  EXPECT_THROW(left("hello", Value()), ValueError);
  EXPECT_THROW(left("hello", Value("2.5")), ValueError);
  EXPECT_THROW(mid("hello", kNaN), Error);
}

TEST(Searching, InstrForward) {
  // Start 6 is just past "hello", where an empty find still matches; 7 is beyond it. Start 0
  // searches from the last character only, so it finds "o" but not "h".
  struct Case {
    Value start, s, find;
    std::int64_t want;
  } cases[] =
      {
          {1, "hello", "ll", 3},      {1, "hello", "z", 0}, {4, "hello", "l", 4},
          {6, "hello", "", 6},        {7, "hello", "", 0},  {0, "hello", "o", 5},
          {0, "hello", "h", 0},       {1, 12345, 3, 3},     {-1, "hello", "l", 4},
          {"hello", "l", Value(), 3},  // an absent third argument reads as the two-argument call
      };
  for (const Case& c : cases) {
    EXPECT_EQ(instr(c.start, c.s, c.find), c.want)
        << plain_text(c.start) << ", " << plain_text(c.s) << ", " << plain_text(c.find);
  }
  EXPECT_EQ(instr("hello", "l"), 3);
  EXPECT_EQ(instr(2.5, "."), 2);
  // Written as try and catch because the message is checked too, not only the type.
  try {
    instr("hello", Value());
    FAIL() << "a missing search text must fail";
  } catch (const ValueError& e) {
    EXPECT_STREQ(e.what(), "instr needs a search string");
  }
  EXPECT_THROW(instr("hello", Value(), Value()), ValueError);
}

TEST(Searching, InstrrevBackward) {
  // A match must end within the first start characters: with 3, "ab" at position 3 would reach
  // character 4, so the answer is 1. The real -1.0 means the whole text just as -1 does.
  struct Case {
    const char* s;
    const char* find;
    Value start;
    std::int64_t want;
  } cases[] = {
      {"ababa", "a", -1, 5}, {"ababa", "a", 4, 3},  {"ababa", "a", -1.0, 5},
      {"ababa", "a", -2, 3}, {"ababa", "a", 0, 0},  {"ababa", "ab", 3, 1},
      {"ababa", "", -1, 6},  {"ababa", "a", 99, 5}, {"ababa", "", 2, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(instrrev(c.s, c.find, c.start), c.want) << c.s << " " << c.find;
  }
  EXPECT_EQ(instrrev("ababa", "a"), 5);
  // instrrev refuses numbers, where instr would turn them into text.
  EXPECT_THROW(instrrev(12, "1"), ValueError);
  EXPECT_THROW(instrrev("12", 1), ValueError);
}

TEST(Converting, ReplaceAndCaseUseThePlainForm) {
  EXPECT_EQ(replace("a,b,c", ",", "."), "a.b.c");
  EXPECT_EQ(replace(2.0, ".", ","), "2,0");
  EXPECT_EQ(replace("abc", "", "-"), "-a-b-c-");
  EXPECT_EQ(replace("", "", "-"), "-");
  // The match is taken from the left, which leaves the last "a" over.
  EXPECT_EQ(replace("aaa", "aa", "b"), "ba");
  EXPECT_EQ(replace("abab", "a", "aa"), "aabaab");  // inserted text is not searched again
  EXPECT_EQ(replace("\xC3\xA9\xC3\xA9", "", "."), ".\xC3\xA9.\xC3\xA9.");

  EXPECT_EQ(ucase("lumber x4"), "LUMBER X4");
  EXPECT_EQ(lcase("Tidewrack 2"), "tidewrack 2");
  // The literal is split because the hex escape would otherwise take the following "e" as another
  // digit.
  EXPECT_EQ(ucase("stra\xC3\x9F"
                  "e"),
            "STRASSE");
  EXPECT_EQ(ucase("\xC3\xA9\xC3\xBF\xC5\x93"), "\xC3\x89\xC5\xB8\xC5\x92");  // éÿœ -> ÉŸŒ
  EXPECT_EQ(lcase("\xC3\x89\xC5\xB8\xC5\x92\xC5\xA0"), "\xC3\xA9\xC3\xBF\xC5\x93\xC5\xA1");
  EXPECT_EQ(ucase("\xD0\xBC\xD0\xB8\xD1\x80"), "\xD0\x9C\xD0\x98\xD0\xA0");  // мир -> МИР
  // A capital sigma ends a word as the final sigma: ΟΔΟΣ -> οδος with ς.
  EXPECT_EQ(lcase("\xCE\x9F\xCE\x94\xCE\x9F\xCE\xA3"), "\xCE\xBF\xCE\xB4\xCE\xBF\xCF\x82");
  EXPECT_EQ(lcase("\xCE\xA3\xCE\x91"), "\xCF\x83\xCE\xB1");  // ΣΑ -> σα
  EXPECT_EQ(ucase(2.0), "2.0");
  EXPECT_EQ(ucase(true), "TRUE");
}

TEST(Joining, CatJoinsTextFormsInOrder) {
  EXPECT_EQ(cat("x=", 5, " y=", 2.5), "x=5 y=2.5");
  EXPECT_EQ(cat(), "");
  EXPECT_EQ(cat(1.0, true, Value()), "1TrueNone");
  // The real 1e16 has no fraction but is past the 1e15 limit, so it joins in exponent form.
  EXPECT_EQ(cat(std::string("a"), Num(3), Value("b"), Num(1e16)), "a3b1e+16");
}

TEST(Measuring, KolenAndIsnumeric) {
  EXPECT_EQ(kolen(2.5), 3);
  EXPECT_EQ(kolen(-5), 2);
  EXPECT_EQ(kolen(1e16), 5);
  EXPECT_EQ(kolen(true), 4);
  EXPECT_EQ(kolen(""), 0);

  // The escaped bytes are the Arabic-Indic digit three: decimal digits outside ASCII count as
  // well.
  for (const Value& yes : {Value(" 12 "), Value("1e5"), Value("-.5e-3"), Value("inf"),
                           Value("-Infinity"), Value("nAn"), Value("1_000"), Value("5."),
                           Value("\xD9\xA3"), Value(true), Value(7), Value(2.5)}) {
    EXPECT_TRUE(isnumeric(yes)) << plain_text(yes);
  }
  for (const Value& no :
       {Value("3.5x"), Value(""), Value("."), Value("0x10"), Value("1_"), Value("1__0"),
        Value("_1"), Value("1e"), Value("e5"), Value("infx"), Value()}) {
    EXPECT_FALSE(isnumeric(no)) << plain_text(no);
  }
}

TEST(Characters, KochrKoascKospace) {
  EXPECT_EQ(kochr(65), "A");
  EXPECT_EQ(kochr(65.9), "A");
  EXPECT_EQ(kochr(0x20AC), "\xE2\x82\xAC");
  EXPECT_THROW(kochr(-1), ValueError);
  // 1114112 is 0x110000, the first number past the last code point.
  EXPECT_THROW(kochr(1114112), ValueError);
  EXPECT_EQ(koasc("A"), 65);
  EXPECT_EQ(koasc("Ab"), 65);
  EXPECT_EQ(koasc("\xE2\x82\xAC"), 0x20AC);
  EXPECT_THROW(koasc(""), ValueError);
  EXPECT_THROW(koasc(65), ValueError);
  EXPECT_EQ(kospace(3), "   ");
  EXPECT_EQ(kospace(2.9), "  ");
  EXPECT_EQ(kospace(-2), "");
}

TEST(Loops, KoforWalksBothBoundsIncluded) {
  using V = std::vector<std::int64_t>;
  EXPECT_EQ(kofor(1, 3, 1).to_vector(), (V{1, 2, 3}));
  EXPECT_EQ(kofor(5, 1, -2).to_vector(), (V{5, 3, 1}));
  EXPECT_EQ(kofor(10, 1, -3).to_vector(), (V{10, 7, 4, 1}));
  EXPECT_EQ(kofor(1, 10, 3).to_vector(), (V{1, 4, 7, 10}));
  EXPECT_EQ(kofor(1, 0, 1).to_vector(), V{});
  EXPECT_EQ(kofor(1, 2.9, 1).to_vector(), (V{1, 2}));
  // Truncation is toward zero, so -1.5 starts at -1; rounding down would start at -2.
  EXPECT_EQ(kofor(-1.5, 1, 1).to_vector(), (V{-1, 0, 1}));
  std::int64_t n = 0, last = 0;
  for (std::int64_t i : kofor(5, 50000, 5)) ++n, last = i;
  // (50000 - 5) / 5 + 1 = 10000.
  EXPECT_EQ(n, 10000);
  EXPECT_EQ(last, 50000);
  // A loop that stepped its value past stop before comparing would overflow here.
  EXPECT_EQ(kofor(INT64_MAX - 1, INT64_MAX, 1).to_vector(), (V{INT64_MAX - 1, INT64_MAX}));
  EXPECT_THROW(kofor(1, 3, 0), ValueError);
}

TEST(Files, KodirNamesOnlyExistingFiles) {
  const auto dir = std::filesystem::temp_directory_path() / "retrokit_kodir_test";
  std::filesystem::create_directories(dir);
  const auto file = dir / "save1";
  // The temporary stream is closed at the end of this statement, so the file is complete before
  // kodir looks for it.
  std::ofstream(file) << "x";
  EXPECT_EQ(kodir(file.string()), "save1");
  EXPECT_EQ(kodir(dir.string()), "");
  EXPECT_EQ(kodir((dir / "missing").string()), "");
  EXPECT_EQ(kodir(""), "");
  // A failed EXPECT does not end the test, so the folder is removed then too.
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace retrokit
