// Names of tiles, items, columns, places and achievements, asked of the game object.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/testing/headless_game.h"
#include "narration/achievement_table.h"
#include "narration/item_words.h"

using retrokit::Num;
using retrokit::Value;

namespace {

// A builder's answer as a test reads it: the text itself, or "#n" for the number n, so that
// "no words" (the number 0) never passes for a text.
std::string shown(const Value& v) {
  if (v.is_text()) return v.as_text();
  // The fraction is cut off, so code 4.1 appears as "#4" in a failure message. The fallback answer
  // 0 is shown exactly.
  if (v.is_num()) return "#" + std::to_string(v.as_num().trunc());
  return "?";
}

}  // namespace

// Codes match a table row exactly or not at all: 0.1 has a name and 0.2 has none. Text codes count
// as the number they begin with, so "tree" reads as 0, which is grass on the surface and unknown
// underground.
TEST(TileNames, NameExactCodesPerLayer) {
  HeadlessGame g;
  struct Case {
    int layer;
    // A Value, so that numbers and texts can both be passed. The number -1 would mean that no code
    // is given, which is why the negative surface case uses -3.
    Value code;
    std::string name;
  } cases[] = {
      {1, 0, "Grass"},
      {1, 0.1, "Tall grass"},
      {1, 0.2, "#0"},
      {1, 4.1, "Apple tree with apples"},
      {1, 24.2, "Pig (fattened)"},
      {1, 24.3, "#0"},
      {1, 25, "#0"},
      {1, 51, "#0"},
      {1, 50, "Knight camp"},
      {1, -3, "#0"},
      {1, 10.3, "Cotton (mature)"},
      {1, 10.0, "Cotton (planted)"},
      {1, "4", "Empty apple tree"},
      {1, "10.1", "Cotton (stage 1)"},
      {1, "", "Grass"},
      {1, "tree", "Grass"},
      {2, 0, "Unknown"},
      {2, -6.1, "Unknown"},
      {2, 4, "Stone"},
      {2, 6, "Copper ore(newly discovered)"},
      {2, 6.1, "Copper ore"},
      {2, 6.2, "#0"},
      {2, 19, "#0"},
      {2, "4", "Stone"},
      {2, "10.1", "Ruby"},
      {2, "", "Unknown"},
      {2, 18, "Storage cache"},
      {3, "4", "#0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(g->tiletype(0, 0, 0, c.layer, c.code)), c.name)
        << "layer " << c.layer << " code " << shown(c.code);
  }
}

// Adding 0.1 three times rounds at each step and ends beside the 10.3 of the table, although a
// literal 10.3 is found in the test above. Code that steps a tile's stage must therefore arrive at
// the exact table value.
TEST(TileNames, SumsOfTenthsOffByRoundingHaveNoName) {
  HeadlessGame g;
  Num drifted = Num(10) + Num(0.1) + Num(0.1) + Num(0.1);
  EXPECT_EQ(shown(g->tiletype(0, 0, 0, 1, drifted)), "#0");
}

TEST(TileNames, ReadTheCellOfTheGivenLayerWhenNoCodeIsGiven) {
  HeadlessGame g;
  g->tile[3][2][5] = Num(14.3);
  // Any underground code of 0 or less reads as "Unknown", so this one never reaches the name
  // table.
  g->dirt[3][2][5] = Num(-8.1);
  g->dirt[3][6][7] = Num(13);
  // Leaving out the last argument makes tiletype read the cell; the layer argument picks tile or
  // dirt.
  EXPECT_EQ(shown(g->tiletype(3, 2, 5, 1)), "Olive trees with olives");
  EXPECT_EQ(shown(g->tiletype(3, 2, 5, 2)), "Unknown");
  EXPECT_EQ(shown(g->tiletype(3, 6, 7, 2)), "Saphire(newly discovered)");
  EXPECT_EQ(shown(g->tiletype(3, 2, 5, 3)), "#0");
  // A given code wins over whatever the cell holds.
  EXPECT_EQ(shown(g->tiletype(3, 2, 5, 1, "31")), "House");
}

// A count given as text, such as a range, takes the plural even when it mentions 1. Codes are
// compared with case and spaces intact, and an unlisted code gets words only if it begins with
// QUEST.
TEST(ItemNames, SingularOnlyForACountEqualToOne) {
  HeadlessGame g;
  struct Case {
    std::string code;
    Value count;
    std::string words;
  } cases[] = {
      {"ROCK", 1, "rock"},
      {"ROCK", 1.0, "rock"},
      {"ROCK", 0, "rocks"},
      {"ROCK", 2, "rocks"},
      {"ROCK", 0.5, "rocks"},
      {"ROCK", -1, "rocks"},
      {"ROCK", "between 1 and 2", "rocks"},
      {"STRAW", 4, "straw"},
      {"CALF", 3, "calves"},
      {"PIKEMAN", 2, "pikemen"},
      {"ENERGY", 1, "food energy"},
      {"ENERGY", 20, "food energy"},
      {"COIN", 1, "coin"},
      {"COIN", 5, "coins"},
      {"SCORE", 100, "score points"},
      {"RANDOMCASH", 1, "random cash crop item"},
      {"RANDOMCASH", 3, "random crash crop items"},
      {"BEER", 1, "beer barel"},
      {"BEER", 2, "beer barrels"},
      {"BARREL", 1, "barrel"},
      {"BARREL.R", 1, "barrel ring"},
      {"ST.SAW", 1, "steam saw"},
      {"ST.SHOVEL", 2, "steam shovels"},
      {"BOILER", 1, "boiler"},
      {"QUEST15SEC", 1, "Quest bonuses"},
      {"QUESTORE5", 7, "Quest bonuses"},
      {"QUEST", 0, "Quest bonuses"},
      {"QUES", 1, "#0"},
      {"XQUEST", 1, "#0"},
      {"rock", 1, "#0"},
      {"ROCK ", 1, "#0"},
      {"", 1, "#0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(shown(g->itemname(c.code, c.count)), c.words) << c.code << " x " << shown(c.count);
  }
  // Without a count the singular is used.
  EXPECT_EQ(shown(g->itemname("ROCK")), "rock");
  // A code that is a number instead of text has no words, whatever the count.
  EXPECT_EQ(shown(g->itemname(Num(5), 1)), "#0");
}

TEST(ItemNames, EveryCodeHasOneRow) {
  std::set<std::string> seen;
  for (const ItemWords& row : ITEM_WORDS) {
    // The lookup index keeps the first row of a code, so a duplicate row would be ignored without
    // any sign.
    EXPECT_TRUE(seen.insert(row.code).second) << row.code;
    // rfind from position 0 returns 0 only when the code begins with QUEST. Such a row would be
    // found before the shared "Quest bonuses" wording and replace it.
    EXPECT_NE(std::string(row.code).rfind("QUEST", 0), 0u) << row.code;
  }
}

// Outside their range the two differ: saycoords answers the number 0, sayplace an empty text.
// Fractions such as 2.5 are not rounded to a neighbour.
TEST(ColumnsAndPlaces, InRangeWordsAndTheirDifferentFallbacks) {
  HeadlessGame g;
  EXPECT_EQ(shown(g->saycoords(1)), "A");
  EXPECT_EQ(shown(g->saycoords(10)), "J");
  EXPECT_EQ(shown(g->saycoords(26)), "Z");
  EXPECT_EQ(shown(g->saycoords(3.0)), "C");
  for (Num z : {Num(0), Num(27), Num(-1), Num(2.5)}) EXPECT_EQ(shown(g->saycoords(z)), "#0");

  EXPECT_EQ(g->sayplace(1), "first");
  EXPECT_EQ(g->sayplace(3.0), "third");
  EXPECT_EQ(g->sayplace(12), "twelfth");
  EXPECT_EQ(g->sayplace(21), "twenty-first");
  EXPECT_EQ(g->sayplace(50), "fiftieth");
  for (Num z : {Num(0), Num(51), Num(1.5)}) EXPECT_EQ(g->sayplace(z), "");
}

TEST(AchievementNames, TitleLevelAndPluralItemWords) {
  HeadlessGame g;
  // Only these two levels are set; the other achievements named below are expected at level 0.
  g->achievement[1] = 2;
  g->achievement[137] = 1;
  EXPECT_EQ(g->achievementname(1),
            "Achievement: Apple core level 2.  (Earned by collecting apples)");
  EXPECT_EQ(g->achievementname(137),
            "Achievement: Cowardly lion level 1.  (Earned by collecting furs)");
  EXPECT_EQ(g->achievementname(14),
            "Achievement: Bubbles level 0.  (Earned by collecting boilers)");
  EXPECT_EQ(g->achievementname(47),
            "Achievement: Obesity level 0.  (Earned by collecting food energy)");
  EXPECT_EQ(g->achievementname(119),
            "Achievement: Metal teeth level 0.  (Earned by collecting steam saws)");
  EXPECT_EQ(g->achievementname(66),
            "Achievement: Elmer's glue level 0.  (Earned by collecting horses)");
  // No row has the number 0, so the title stays blank and the item is heard as 0.
  EXPECT_EQ(g->achievementname(0), "Achievement:  level 0.  (Earned by collecting 0)");
}

TEST(AchievementNames, EveryAchievementItemHasWordsAndFurComesLast) {
  HeadlessGame g;
  std::string before;
  // Stops before the last row, which is outside the code order and is checked by itself after the
  // loop.
  for (std::size_t i = 0; i + 1 < ACHIEVEMENTS.size(); ++i) {
    // Land affairs numbers achievements by this order; a misplaced row renumbers saved levels.
    EXPECT_LT(before, ACHIEVEMENTS[i].code);
    before = ACHIEVEMENTS[i].code;
  }
  EXPECT_STREQ(ACHIEVEMENTS.back().code, "FUR");
  for (const AchievementRow& row : ACHIEVEMENTS) {
    // Asked with a count of 2, as achievementname does; a number instead of text would mean the
    // code has no words.
    EXPECT_TRUE(g->itemname(row.code, 2).is_text()) << row.code;
  }
}
