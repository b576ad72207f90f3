#pragma once
// Whether the rivals keep playing. A rival is stuck on a tick when it has no task running and
// nothing of its own changed on that tick: its coins, its score, and on each of its lands the
// food energy, the workers and the goods. A stretch of such ticks is a stuck spell. The soak
// test and the season report both watch their games with this one measure.
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/game.h"

namespace rivalwatch {

class StuckWatch {
 public:
  // Called after every tick of the game.
  void after_tick(Game& g) {
    const std::size_t n = g.rivals.size();
    if (held_.size() != n) {
      held_.assign(n, 0);
      spell_.assign(n, 0);
      longest_.assign(n, 0);
      stuck_.assign(n, 0);
    }
    const std::vector<std::uint64_t> now = holdings(g);
    for (std::size_t i = 0; i < n; ++i) {
      if (g.rivals[i].tasks.empty() && now[i] == held_[i]) {
        ++stuck_[i];
        if (++spell_[i] > longest_[i]) longest_[i] = spell_[i];
      } else {
        spell_[i] = 0;
      }
    }
    held_ = now;
  }

  // Ticks each rival has been stuck in all, and in its longest spell.
  std::int64_t stuck_ticks(std::size_t rival) const { return stuck_[rival]; }
  std::int64_t longest_spell(std::size_t rival) const { return longest_[rival]; }
  std::int64_t longest_spell() const {
    std::int64_t most = 0;
    for (std::int64_t ticks : longest_) most = ticks > most ? ticks : most;
    return most;
  }

 private:
  // One checksum per rival of everything it holds (FNV-1a over the values' bits).
  static std::vector<std::uint64_t> holdings(Game& g) {
    std::vector<std::uint64_t> sums(g.rivals.size(), 1469598103934665603ull);
    auto add = [](std::uint64_t& sum, double value) {
      std::uint64_t bits = 0;
      std::memcpy(&bits, &value, sizeof bits);
      for (int k = 0; k < 8; ++k, bits >>= 8) sum = (sum ^ (bits & 0xff)) * 1099511628211ull;
    };
    auto rival_of = [&g](const retrokit::Num& owner) -> std::size_t {
      for (std::size_t i = 0; i < g.rivals.size(); ++i) {
        if (g.rivals[i].pid == owner) return i;
      }
      return g.rivals.size();
    };
    for (std::size_t i = 0; i < g.rivals.size(); ++i) {
      const Rival& r = g.rivals[i];
      add(sums[i], g.gold[r.pid].dbl());
      add(sums[i], g.score[r.pid].dbl());
      for (const retrokit::Num& land : g._ai_plots(r)) {
        add(sums[i], land.dbl());
        add(sums[i], g.energy[land].dbl());
        add(sums[i], g.pop[land].dbl());
      }
    }
    for (retrokit::Num row = 1; row <= g.items; row += 1) {
      const std::size_t i = rival_of(g.plotowner[g.itemat[row]]);
      if (i == g.rivals.size()) continue;
      add(sums[i], g.itemat[row].dbl());
      for (unsigned char ch : g.item[row]) sums[i] = (sums[i] ^ ch) * 1099511628211ull;
      add(sums[i], g.amount[row].dbl());
    }
    return sums;
  }

  std::vector<std::uint64_t> held_;
  std::vector<std::int64_t> spell_;
  std::vector<std::int64_t> longest_;
  std::vector<std::int64_t> stuck_;
};

}  // namespace rivalwatch
