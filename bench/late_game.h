#pragma once
// The late game of the benchmarks, in the real window shell at 1920 by 1000 after form_load:
// the rivals' late game (300 lands, the five rivals of the largest setting thinking on the
// next tick, the player's 900 running tasks spread over all 9,999 task slots, none ending
// soon) with 40 goods on every land of the player's, so that the store holds some 12,000
// rows. The board shows the player's first land in "Detailed graphics", as a new player's
// does, and the clock is a fake one that moves only when the benchmark moves it.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/headless_app.h"
#include "game/testing/fake_clock.h"
#include "narration/item_words.h"
#include "rivalmind/testing/late_rival_game.h"

namespace lategame {

inline constexpr int GOODS_A_LAND = 40;
// Codes that change a counter instead of a row of the store.
inline const std::set<std::string> PSEUDO_ITEMS = {
    "POPROOM", "SLAVE", "WORKER", "LOSTPOP", "MAXPOP", "COIN", "ENERGY", "SCORE", "HELP", "SPEED"};

// 40 goods of the catalogue's words on every land of the player's, in uneven amounts.
inline void give_player_goods(Game& g) {
  std::vector<std::string> codes;
  for (const ItemWords& w : ITEM_WORDS) {
    const std::string code = w.code;
    if (!PSEUDO_ITEMS.count(code)) codes.push_back(code);
  }
  std::sort(codes.begin(), codes.end());
  codes.resize(GOODS_A_LAND);
  // Drawn only once the game is built: the item panel would be redrawn for every new row.
  const retrokit::Num shown = g.graphics;
  g.graphics = 0;
  for (const std::string& code : codes) {
    for (retrokit::Num land = 1; land <= g.plots; land += 1) {
      if (g.plotowner[land] == 1) g.additem(land, code, 1 + (land.whole_value() * 7) % 90);
    }
  }
  g.graphics = shown;
}

class LateGame {
 public:
  LateGame()
      : clock_(new FakeClock()),
        shell_("tidewrack2-late-game-bench", 1920, 1000, std::unique_ptr<HostClock>(clock_),
               std::make_unique<QuietVoice>()) {
    Game& g = game();
    g.form_load();
    latetest::make_late_rival_game(g);
    give_player_goods(g);
    g.setupsapi();  // the late game was built speechless; play has its voice
    // As a load leaves the game: the rivals' giver map is read while the player waits for the
    // load, not in the first tick after it.
    g._givers();
    // The new game put the cursor in the middle of the player's first land.
    g.cycletype = 0;
    g.graphics = 2;
    g.lastchat = "Task started.";
    g.drawscreen();
    next_frame();
  }

  App& app() { return shell_.app(); }
  Game& game() { return shell_.game(); }
  FakeClock& clock() { return *clock_; }

  // Time moves on past the frame just shown, so the next present shows a new one.
  void next_frame() {
    clock_->advance(17);
    app().present();
  }
  // One pass of the main loop on which the tick is due, as the loop runs it: the tick, then
  // the frame; its time in milliseconds.
  double pass_with_tick() {
    clock_->advance(1000);
    const auto start = std::chrono::steady_clock::now();
    app().pump_timers();
    app().present();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
  }
  bool failed() const { return shell_.crash_logged(); }

 private:
  FakeClock* clock_;
  HeadlessApp shell_;
};

}  // namespace lategame
