// A rival eating a bite of its cheapest food on each hungry land, each unit worth less the
// more of that food the rival has eaten.
#include <gtest/gtest.h>

#include "rivalmind/testing/rival_workshop.h"

namespace {

class RivalEating : public RivalWorkshop {
 protected:
  void eat() {
    RivalRandom rng(5);
    g->_ai_eat_if_hungry(rival(), rng);
    EXPECT_EQ(rng.next_word(), RivalRandom(5).next_word());  // no draw
  }
};

}  // namespace

TEST_F(RivalEating, AHungryLandEatsOneBiteOfItsCheapestFood) {
  const struct {
    int energy, apples, eaten_before;
    int energy_after, apples_left;
  } cases[] = {
      {60, 7, 0, 60, 7},  // fed: nothing eaten
      {59, 3, 0, 86, 0},  // a bite of all 3
      {40, 7, 8, 80, 2},  // 13 eaten after the bite: 8 a unit
      {40, 9, 0, 85, 4},  // five of nine
      {0, 5, 200, 5, 0},  // never below 1 a unit
  };
  for (const auto& c : cases) {
    g->lastfood[2][1] = "APPLE";
    g->lastfood2[2][1] = c.eaten_before;
    g->energy[home] = c.energy;
    hold("APPLE", c.apples);
    hold("STEW", 4);
    eat();
    EXPECT_EQ(g->energy[home], c.energy_after) << c.energy << " energy, " << c.apples;
    EXPECT_EQ(held("APPLE"), c.apples_left);
    EXPECT_EQ(held("STEW"), 4);
  }
}

TEST_F(RivalEating, FoodsOfOneValueGoInTableOrderAndTheMemoryIsSharedByAllLands) {
  hold("C.EGG", 2);
  hold("C.MUTTON", 2);
  hold("C.FISH", 2);
  hold("C.CORN", 1);
  const Num second = second_land();
  g->additem(second, "C.CORN", 9);
  g->energy[home] = 10;
  g->energy[second] = 10;
  eat();
  EXPECT_EQ(held("C.CORN"), 0);
  EXPECT_EQ(g->energy[home], 20);
  // The second land's bite is valued with the first land's bite counted.
  EXPECT_EQ(g->hasitem(second, "C.CORN"), 4);
  EXPECT_EQ(g->energy[second], 10 + 5 * 10);
  EXPECT_EQ(g->lastfood[2][1], "C.CORN");
  EXPECT_EQ(g->lastfood2[2][1], 6);
  eat();
  EXPECT_EQ(held("C.FISH"), 0);  // the next of value 10
  // With every slot taken by other foods, a bite is worth its full value and nothing is noted.
  for (int slot = 1; slot <= 30; ++slot) {
    g->lastfood[2][slot] = retrokit::cat("OTHER", slot);
    g->lastfood2[2][slot] = 500;
  }
  g->energy[home] = 0;
  eat();
  EXPECT_EQ(g->energy[home], 20);
  EXPECT_EQ(held("C.MUTTON"), 0);
}
