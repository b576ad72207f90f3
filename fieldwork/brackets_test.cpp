// Reading bracket strings: the first token, the walk every reader shares, and breakdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fieldwork/bracket_walk.h"
#include "game/testing/headless_game.h"

namespace {

std::vector<std::string> walk(std::string s) {
  std::vector<std::string> out;
  while (!s.empty()) out.push_back(fieldwork::take_group(s));
  return out;
}

TEST(Nextbracket, GivesTheFirstToken) {
  HeadlessGame g;
  struct Case {
    const char* in;
    const char* want;
  } cases[] = {
      {"[T=3][TIMEx1.5]", "T=3"},
      {"[T=2/4.1/14.3][TIMEx1]", "T=2/4.1/14.3"},
      {"", ""},
      {"[]", ""},
      {"[ROCK", ""},     // no closing bracket
      {"ROCK]", "OCK"},  // the first character goes, whatever it is
      {"]", ""},
      {"\xC3\xA9X]", "X"},  // the first character, not the first byte
  };
  for (const Case& c : cases) EXPECT_EQ(g->nextbracket(c.in), c.want) << c.in;
}

TEST(BracketWalk, TakesEachGroupOnceAndAlwaysEnds) {
  EXPECT_EQ(walk("[ROCKx3-5][75%T=0]"), (std::vector<std::string>{"ROCKx3-5", "75%T=0"}));
  EXPECT_TRUE(walk("").empty());
  // A saved game can carry a damaged text: a rest without "]" is the last token.
  EXPECT_EQ(walk("[ROCK][LOG"), (std::vector<std::string>{"ROCK", ""}));
  EXPECT_EQ(walk("no brackets at all"), (std::vector<std::string>{""}));
  // Text between groups is not skipped.
  EXPECT_EQ(walk("[A]xy[B]"), (std::vector<std::string>{"A", "y[B"}));
}

}  // namespace
