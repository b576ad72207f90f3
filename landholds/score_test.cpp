// Score: donations of each size and the points they earn, and the score, place and ties the
// player hears among the rivals.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "landholds/testing/affairs_game.h"
#include "retrokit/text.h"

using retrokit::Num;
using retrokit::Value;

namespace {

using Lines = std::vector<std::string>;

}  // namespace

// Pins the points per gift, for instance 5 * 744 + 3 = 3723 for 500, whether given as a number or
// as text. Points do not simply grow with the coins: 2000 earns the same 744 as 100 and 499.9.
TEST(Donations, PointsForEachGift) {
  const struct {
    Value coins;
    Num points;
  } gifts[] = {{100, 744},
               {500, 5 * 744 + 3},
               {1500, 15 * 744 + 15},
               {10000, 100 * 744 + 15},
               {"500", 5 * 744 + 3},
               {499.9, 744},
               {2000, 744}};
  for (const auto& gift : gifts) {
    AffairsGame a;
    // Starting from 10 rather than 0 shows that the points are added to the score and do not
    // replace it.
    a.g->score[1] = 10;
    a.g->donate_score(gift.coins);
    EXPECT_EQ(a.g->score[1], gift.points + 10) << retrokit::cat(gift.coins);
    EXPECT_EQ(a.heard(),
              Lines{retrokit::cat("SAY 0 Your score has risen to ", gift.points + 10, ".")});
  }
}

// The place is one more than the number of named rivals with a higher score; level ones add to the
// ties but do not push the player down. With 5 against 6, 7, 8, 5 and 5 that gives 4th, tied with
// 2.
TEST(Standings, PlaceAndTiesAmongNamedRivals) {
  const struct {
    const char* what;
    Num mine;
    std::vector<std::pair<std::string, Num>> rivals;  // players 2 and up
    const char* said;
  } cases[] = {
      {"alone", 0, {}, "Your score is 0.  You are in 1st place."},
      {"ahead of all",
       800,
       {{"Marta", 744}, {"Oleg", 0}},
       "Your score is 800.  You are in 1st place."},
      {"one ahead, one level",
       744,
       {{"Marta", 900}, {"Oleg", 744}},
       "Your score is 744.  You are in 2nd place.  Tied with 1."},
      {"a number without a name counts for nothing",
       744,
       {{"", 900}, {"Oleg", 744}, {"", 744}},
       "Your score is 744.  You are in 1st place.  Tied with 1."},
      {"three ahead",
       5,
       {{"Marta", 6}, {"Oleg", 7}, {"Petra", 8}, {"Sander", 5}, {"Ilsa", 5}},
       "Your score is 5.  You are in 4th place.  Tied with 2."},
  };
  for (const auto& c : cases) {
    AffairsGame a;
    Game& g = *a.g;
    g.init_rivals(0);  // room in the player tables for rivals
    g.score[1] = c.mine;
    // Player 1 is the player, so rivals fill the numbers from 2 up.
    int p = 1;
    for (const auto& [name, score] : c.rivals) {
      ++p;
      g.player[p] = name;
      g.score[p] = score;
    }
    // The count is also the last number show_score looks at. With no rivals it is 1 and the loop
    // never runs.
    g.players = p;
    g.show_score();
    EXPECT_EQ(a.heard(), Lines{std::string("SAY 0 ") + c.said}) << c.what;
  }
}

// Last two digits from 10 to 20 always take "th", so 111 does although it ends in 1, while 101 and
// 21 go by their last digit and take "st".
TEST(Standings, OrdinalEndings) {
  const struct {
    std::int64_t n;
    const char* text;
  } cases[] = {{1, "1st"},     {2, "2nd"},     {3, "3rd"},     {4, "4th"},
               {10, "10th"},   {11, "11th"},   {12, "12th"},   {13, "13th"},
               {20, "20th"},   {21, "21st"},   {22, "22nd"},   {23, "23rd"},
               {101, "101st"}, {111, "111th"}, {112, "112th"}, {113, "113th"}};
  for (const auto& c : cases) EXPECT_EQ(PlotsMixin::_ordinal(c.n), c.text);
}
