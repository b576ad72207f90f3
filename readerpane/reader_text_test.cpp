/*
 * Lays out short texts with a measure of ten pixels a character, so a width of 100 holds ten and
 * the expected rows can be counted by hand. Other tests check the decoding and trimming helpers
 * directly, without a layout.
 */
#include "readerpane/reader_text.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Ten pixels a character.
int fixed_width(const std::u32string& s) {
  return static_cast<int>(s.size()) * 10;
}

std::vector<std::string> rows(const ReaderText& text) {
  std::vector<std::string> out;
  for (int i = 0; i < text.line_count(); ++i) out.push_back(u32_to_utf8(text.line_text(i)));
  return out;
}

TEST(ReaderText, WrapsAtBlanksWhichHangOnTheUpperRow) {
  ReaderText text("Goblins took the grain");
  text.wrap(100, fixed_width);  // ten characters a row
  EXPECT_EQ(rows(text), (std::vector<std::string>{"Goblins ", "took the ", "grain"}));
  EXPECT_TRUE(text.wrapped(0));
  EXPECT_FALSE(text.wrapped(2));
}

// The 20-letter word starts a row of its own after the blank, then splits into two rows of exactly
// 100 pixels.
TEST(ReaderText, BreaksAWordWiderThanTheRow) {
  ReaderText text("a Supercalifragilistic");
  text.wrap(100, fixed_width);
  EXPECT_EQ(rows(text), (std::vector<std::string>{"a ", "Supercalif", "ragilistic"}));
}

TEST(ReaderText, EveryKindOfLineBreakEndsALineAndCountsOnce) {
  ReaderText text("one\r\ntwo\rthree\n\n  ");
  EXPECT_EQ(rows(text), (std::vector<std::string>{"one", "two", "three", "", "  "}));
  // 4 + 4 + 6 + 1 + 2: CR LF adds one, and the two closing blanks count.
  EXPECT_EQ(text.size(), 17);
  EXPECT_EQ(text.line_index(1), 4);
  EXPECT_EQ(text.line_from_char(3), 0);  // the break belongs to its line
  EXPECT_EQ(text.line_from_char(4), 1);
  EXPECT_EQ(text.line_from_char(17), 4);  // the end of the text
}

TEST(ReaderText, PositionsCountCharactersNotBytes) {
  ReaderText text("Åsa\nöl");
  EXPECT_EQ(text.size(), 6);
  EXPECT_EQ(text.line_index(1), 4);
  EXPECT_EQ(u32_to_utf8(text.line_text(1)), "öl");
}

TEST(ReaderText, TrimsEveryKindOfWhiteSpace) {
  EXPECT_EQ(u32_to_utf8(trim_white_space(U"\t \u00a0 Wood \u3000")), "Wood");
  EXPECT_EQ(trim_white_space(U" \t "), U"");
}

TEST(ReaderText, BrokenUtf8ShowsAsReplacementCharacters) {
  // The literal is split so that "b" is not read as another hex digit of \xff.
  EXPECT_EQ(utf8_to_u32("a\xff"
                        "b\xc3"),
            U"a\uFFFDb\uFFFD");
}

}  // namespace
