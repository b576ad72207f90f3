/*
 * Runs the naming of blank lands in fresh headless games, comparing every land's name with the one
 * expected, and then runs it again to show that the result is stable.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/headless_game.h"

TEST(DefaultLandNames, BlankLandsTakeTheFirstFreeName) {
  struct Case {
    std::vector<std::string> before, after;
  };
  // Gaps are filled from the lowest number: with "Homestead" and "Homestead3" held, the blank land
  // gets "Homestead2". Duplicate names such as the two "Vale" stay, since only blank lands are
  // renamed.
  const Case cases[] = {
      {{}, {}},
      {{""}, {"Homestead"}},
      {{"", ""}, {"Homestead", "Homestead2"}},
      {{"HOMESTEAD ", ""}, {"HOMESTEAD ", "Homestead2"}},
      {{"Homestead2", ""}, {"Homestead2", "Homestead"}},
      {{"Homestead", "Homestead3", ""}, {"Homestead", "Homestead3", "Homestead2"}},
      {{"Homestead", "Homestead2", "", ""},
       {"Homestead", "Homestead2", "Homestead3", "Homestead4"}},
      {{"   ", "Home stead"}, {"Homestead", "Home stead"}},
      {{"\t\u00a0", "\u3000homestead\n"}, {"Homestead2", "\u3000homestead\n"}},
      {{"Vale", "Vale"}, {"Vale", "Vale"}},
  };
  for (const Case& c : cases) {
    HeadlessGame g;
    g->plots = static_cast<int>(c.before.size());
    for (int i = 0; i < static_cast<int>(c.before.size()); ++i) g->plot[i + 1] = c.before[i];
    g->ensure_plot_names();
    std::vector<std::string> after;
    for (int i = 0; i < static_cast<int>(c.before.size()); ++i) after.push_back(g->plot[i + 1]);
    EXPECT_EQ(after, c.after);
    g->ensure_plot_names();  // a second call changes nothing
    for (int i = 0; i < static_cast<int>(c.before.size()); ++i)
      EXPECT_EQ(g->plot[i + 1], c.after[i]);
  }
}

// An accented letter is neither blank nor a match for the default, so land 2 gets the plain name
// without a number.
TEST(DefaultLandNames, AccentedCapitalsCompareAsLowerCase) {
  HeadlessGame g;
  g->plots = 2;
  g->plot[1] = "\u00c9";  // É
  g->plot[2] = "";
  const char* const before = PlotsMixin::DEFAULT_PLOT_NAME;
  EXPECT_STREQ(before, "Homestead");
  g->ensure_plot_names();
  EXPECT_EQ(g->plot[2], "Homestead");
}
