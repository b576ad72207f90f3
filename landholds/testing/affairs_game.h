#pragma once
// A game begun on land 1 with the job catalogue loaded and nothing heard yet, for tests of the
// land affairs the player meets in play: heard() gives what was said, played and shown since
// the last call, in order, as the shared fixture records it ("SAY 0 ...", "SONG ...").
#include <cstdint>
#include <string>
#include <vector>

#include "game/testing/headless_game.h"

struct AffairsGame {
  HeadlessGame g;

  AffairsGame() {
    g->jobslist();
    g->startusout();
    g.transcript().clear();
  }

  std::vector<std::string> heard() {
    std::vector<std::string> lines;
    lines.swap(g.transcript());
    return lines;
  }

  // Milliseconds the game's own waits have taken on the host's clock since start.
  std::uint64_t now_ms() { return g.host.fake_clock.ticks_ms(); }
};
