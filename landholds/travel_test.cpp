// Travel between lands by name: the list of lands holds every owner's, but only the player's
// own can be reached, and the board moves to the storehouse of the land reached.
#include "landholds/testing/affairs.h"

TEST_F(AffairsTest, TravelByNameReachesOnlyThePlayersOwnLands) {
  land_of(2, "Rivalton", "Orm");
  const Num meadow = land_of(1, "Meadow");
  land_of(3, "Meadow", "Ida");  // a rival's land may come to share a name with the player's
  auto keys = [&](std::initializer_list<int> codes) {
    for (int code : codes) g->form_keydown(code, 0);
    return said();
  };
  const int P = 80, DOWN = 40, ENTER = 13;

  EXPECT_EQ(keys({P, DOWN, DOWN}), (Lines{"Requesting list, one moment.", "My plots",
                                          "Homestead.  Press Enter to travel here.",
                                          "Rivalton.  Press Enter to travel here."}));
  EXPECT_EQ(keys({ENTER}),
            (Lines{"Traveling to Rivalton.", "You do not own a plot by that name."}));
  EXPECT_EQ(g->cycletype, 0);
  EXPECT_EQ(g->selected, 1);

  g->selecteda = 2;
  g->selectedc = 2;
  EXPECT_EQ(keys({P, DOWN, DOWN, DOWN, DOWN, ENTER}).back(), "Arrived at Meadow.");
  EXPECT_EQ(g->selected, meadow);
  EXPECT_EQ(g->selecteda, 5);
  EXPECT_EQ(g->selectedb, 5);
  EXPECT_EQ(g->selectedc, 1);

  g->travel_to("meadow");
  EXPECT_EQ(said(), Lines{"You do not own a plot by that name."});
  EXPECT_EQ(g->selected, meadow);
}
