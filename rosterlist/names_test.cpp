/*
 * Checks the joined pool against the two lists it must be made of, first at sample positions and
 * then index by index. A second test checks the spelling of the names and counts the distinct
 * ones.
 */
#include "rosterlist/names.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Positions below are counted from 1, as a player would count them.
TEST(RivalNames, PoolIsTheMasculineListFollowedByTheFeminineOne) {
  struct Case {
    std::size_t position;
    std::string_view name;
  };
  const Case cases[] = {{1, "Jacob"},      {4, "Jayden"},   {13, "Christopher"},  {142, "Corvan"},
                        {267, "Ty"},       {328, "Taylor"}, {462, "Maximiliano"}, {500, "Dorian"},
                        {501, "Isabella"}, {536, "Taylor"}, {712, "Jayden"},      {1000, "Kenley"}};
  // Position 501 reads index 500, the first feminine name; Taylor at 328 and 536 is the same name
  // met once in each half.
  for (const auto& c : cases) EXPECT_EQ(ALL_NAMES.at(c.position - 1), c.name) << c.position;
  EXPECT_EQ(MALE.at(16), "Logan");
  EXPECT_EQ(FEMALE.at(483), "Logan");
  for (std::size_t i = 0; i < 500; ++i) {
    ASSERT_EQ(ALL_NAMES[i], MALE[i]);
    ASSERT_EQ(ALL_NAMES[500 + i], FEMALE[i]);
  }
}

TEST(RivalNames, EveryNameIsOneCapitalisedWordAndOnlyTheSharedOnesRepeat) {
  for (std::string_view name : ALL_NAMES) {
    ASSERT_GE(name.size(), 2u) << name;
    ASSERT_LE(name.size(), 11u) << name;
    ASSERT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
    for (char ch : name.substr(1)) ASSERT_TRUE(ch >= 'a' && ch <= 'z') << name;
  }
  EXPECT_EQ(std::set<std::string_view>(MALE.begin(), MALE.end()).size(), 500u);
  EXPECT_EQ(std::set<std::string_view>(FEMALE.begin(), FEMALE.end()).size(), 500u);
  // Neither list repeats a name within itself, so 1000 entries with 978 distinct mean that 22
  // names stand in both.
  EXPECT_EQ(std::set<std::string_view>(ALL_NAMES.begin(), ALL_NAMES.end()).size(), 978u);
}
