/*
 * Calls setfocus on a label with no show function and on one that records what it is handed.
 */
#include "game/story_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST(StoryLabel, SetfocusHandsTheTextToTheShowFunctionAndChangesNothing) {
  StoryLabel silent;
  silent.text = "Nobody reads this";
  silent.setfocus();
  EXPECT_FALSE(silent.visible);

  std::vector<std::string> shown;
  StoryLabel label([&](const std::string& text) { shown.push_back(text); });
  // The text is still empty here, yet it is handed over: hence the empty first entry in shown.
  label.setfocus();
  label.text = "Chapter one.\nThe tide turns.";
  label.setfocus();
  EXPECT_EQ(shown, (std::vector<std::string>{"", "Chapter one.\nThe tide turns."}));
  EXPECT_FALSE(label.visible);
  EXPECT_EQ(label.text, "Chapter one.\nThe tide turns.");
  EXPECT_EQ(label.font_size, retrokit::Num(8.25));
}
