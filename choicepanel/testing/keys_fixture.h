#pragma once
// A new game on the board, ready for keys: the first land is made, the cursor stands on E 5 of
// its surface, menus speak their lines and play their clips (menu voice 1), and the transcript
// is empty. heard() gives what the keys made heard since the last call, sound paths shortened
// to what follows the program folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "choicepanel/virtual_keys.h"
#include "game/testing/headless_game.h"

class KeysTest : public ::testing::Test {
 protected:
  KeysTest() {
    g->enablesapi = 1;
    g->jobslist();
    g->startusout();
    g->menusettings = 1;
    g.transcript().clear();
  }

  void press(int keycode, int shift = MASK_NONE) { g->form_keydown(keycode, shift); }

  std::vector<std::string> heard() {
    std::vector<std::string> out;
    const std::string folder = "SOUND " + g->app;
    for (const std::string& line : g.transcript()) {
      out.push_back(line.rfind(folder, 0) == 0 ? "SOUND " + line.substr(folder.size()) : line);
    }
    g.transcript().clear();
    return out;
  }

  // The shown land's surface and underground codes at a cell.
  retrokit::Num& surface(int x, int y) { return g->tile[g->selected][x][y]; }
  retrokit::Num& under(int x, int y) { return g->dirt[g->selected][x][y]; }

  // Makes every surface cell grass and every underground cell unexposed, so a test sets
  // exactly the cells it needs.
  void plain_land() {
    for (int x = 1; x <= 10; ++x) {
      for (int y = 1; y <= 10; ++y) {
        surface(x, y) = 0;
        under(x, y) = -1;
      }
    }
  }

  std::vector<std::string> shown_rows() { return g->list7.items; }

  HeadlessGame g;
};
