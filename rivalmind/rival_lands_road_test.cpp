// A new game begun with rivals, by keys alone from the welcome: the rivals' home lands are
// heard in the list of lands, after the player's own, and a rival's land cannot be travelled to.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "choicepanel/virtual_keys.h"
#include "game/testing/headless_game.h"

namespace {

using Lines = std::vector<std::string>;

struct Road {
  Road() {
    g->menusettings = 2;  // every menu line is read out
    g->cycletype = 1;     // the main menu, as the welcome leaves it
    g->cyclechoice = 0;
    g->cyclelast = 0;
  }
  // What the voice said while the keys were pressed.
  Lines keys(std::initializer_list<int> codes) {
    g.transcript().clear();
    for (int code : codes) g->form_keydown(code, MASK_NONE);
    Lines said;
    for (const std::string& line : g.transcript()) {
      if (line.rfind("SAY 0 ", 0) == 0) said.push_back(line.substr(6));
    }
    return said;
  }
  HeadlessGame g;
};

constexpr int KEY_P = 'P';

}  // namespace

TEST(RivalLandsRoad, ANewGameWithTwoRivalsListsTheirHomeLands) {
  Road road;
  EXPECT_EQ(road.keys({VK_DOWN, VK_DOWN, VK_RETURN}),
            (Lines{"Multiplayer game", "New game", "Set your perks and faults."}));
  road.keys({VK_RETURN, VK_RIGHT, VK_DOWN, VK_RIGHT, VK_DOWN, VK_LEFT});
  EXPECT_EQ(road.keys({VK_DOWN, VK_RIGHT, VK_RIGHT, VK_DOWN}),
            (Lines{"No rival settlers", "One easygoing rival settler", "Two rival settlers",
                   "Begin game"}));
  // A key during the pause before the story ends the story as soon as it starts.
  road.g.host.key_at(SDLK_SPACE, road.g.host.fake_clock.ticks_ms() + 500);
  EXPECT_EQ(road.keys({VK_RETURN}), (Lines{"Game has begun on a random plot of land."}));

  Game& g = *road.g;
  ASSERT_EQ(g.rivals.size(), 2u);
  const std::string own = g.plot[1];
  const std::string first = g.rivals[0].name + "stead";
  const std::string second = g.rivals[1].name + "stead";
  EXPECT_EQ(road.keys({KEY_P}), (Lines{"Requesting list, one moment.", "My plots"}));
  EXPECT_EQ(
      road.keys({VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}),
      (Lines{own + ".  Press Enter to travel here.", first + ".  Press Enter to travel here.",
             second + ".  Press Enter to travel here.", own + ".  Press Enter to travel here."}));
  EXPECT_EQ(road.keys({VK_UP, VK_RETURN}),
            (Lines{second + ".  Press Enter to travel here.", "Traveling to " + second + ".",
                   "You do not own a plot by that name."}));
  EXPECT_EQ(g.selected, 1);
}
