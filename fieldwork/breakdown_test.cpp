// breakdown gathers the item codes of a string in list3, each once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/testing/headless_game.h"

namespace {

TEST(Breakdown, AddsEachNamedCodeOnceToList3) {
  HeadlessGame g;
  g->list3.additem("BOW");  // the list is not cleared first
  g->breakdown("[T=2][BOW][ARROWSx2][S.KNIFE][TIMEx3.75]");
  g->breakdown("[80%*W.SHOVEL][75%CLAYx1-2][10%ROCK][3%T=0+HIDE+R.MUTTON][STAGE=6]");
  EXPECT_EQ(g->list3.items, (std::vector<std::string>{"BOW", "T=2", "ARROWS", "S.KNIFE", "W.SHOVEL",
                                                      "CLAY", "ROCK", "STAGE=6"}));
}

}  // namespace
