#include <array>

#include "game/game.h"
#include "landholds/draws.h"
#include "retrokit/numbers.h"

namespace {

using retrokit::Num;

// A draw of n: a whole number from 1 to n; it succeeds at k when it is k or less.
bool chance(Game& g, int k, int n) {
  return landdraw::below(g, n) + 1 <= k;
}

// Crops grow a tenth at a time from planted (N) to ripe (N.3): kind and the chance in 100.
struct Crop {
  int kind;
  double ripe;
  int chance;
};
constexpr std::array<Crop, 9> kCrops = {{
    {10, 10.3, 28},  // cotton
    {11, 11.3, 28},  // hemp
    {14, 14.3, 28},  // olives
    {16, 16.3, 28},  // barley
    {17, 17.3, 20},  // grapes
    {18, 18.3, 24},  // beets
    {19, 19.3, 20},  // wheat
    {20, 20.3, 24},  // potatoes
    {21, 21.3, 24},  // corn
}};

// Newly discovered veins, in the order they are tested; each settles into its ordinary form.
constexpr std::array<int, 10> kFreshVeins = {6, 7, 8, 9, 17, 10, 11, 12, 13, 14};

Num next_tenth(const Num& code) {
  return retrokit::vround(code + Num(0.1), 1);
}

}  // namespace

void PlotsMixin::plotgrowth_server(const Num& t, const Num& temptime) {
  Game& g = self();
  for (Num pass = 1; pass <= temptime; pass += 1) {
    // The pick-pocket fault: now and then a coin goes missing, never below none.
    if (g.fault[g.plotowner[t]] == 4) {
      const Num robbed = g.plotowner[t];
      if (chance(g, 4, 1000) && g.gold[robbed] > 0) g.gold[robbed] -= 1;
    }
    const Num owner = g.plotowner[t];
    const bool green_thumb = g.perk1[owner] == 1 || g.perk2[owner] == 1;
    auto& surface = g.tile[t];
    auto& under = g.dirt[t];
    for (int x = 1; x <= 10; ++x) {
      for (int y = 1; y <= 10; ++y) {
        const Num code = surface[x][y];
        const std::int64_t kind = landdraw::kind(code);
        bool grew = false;
        auto set = [&](const Num& grown) {
          surface[x][y] = grown;
          return true;
        };
        if (code == 0) {
          if (chance(g, 4, 100)) grew = set(0.1);
        } else if (code == 4) {
          if (chance(g, 4, 100)) grew = set(4.1);
        } else if (code == 7) {
          bool ok = chance(g, 8, 750);
          if (green_thumb) ok = chance(g, 8, 500);
          if (ok) grew = set(7.1);
        } else if (kind == 8) {
          bool ok = chance(g, 28, 750);
          if (green_thumb) ok = chance(g, 28, 500);
          if (ok) grew = set(8.1);
        } else if (kind == 12) {
          if (chance(g, 28, 500)) grew = set(12.1);
        } else if (kind == 15) {
          // Goblins spread onto grass around them; this never ends the cell's turn.
          const std::array<std::pair<int, int>, 4> around = {
              {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}};
          for (const auto& [nx, ny] : around) {
            if (landdraw::kind(surface[nx][ny]) != 0) continue;
            if (chance(g, 15, 100)) surface[nx][ny] = 15;
          }
        } else {
          for (const Crop& crop : kCrops) {
            if (kind != crop.kind) continue;
            if (code < Num(crop.ripe) && chance(g, crop.chance, 100)) {
              grew = set(next_tenth(code));
            }
            break;
          }
        }
        if (grew) continue;
        const Num u = under[x][y];
        for (int vein : kFreshVeins) {
          if (u != vein) continue;
          if (landdraw::below(g, 10) == 1) under[x][y] = next_tenth(u);
          break;
        }
      }
    }
  }
  if (t == g.selected) g.redraw_soon();
}

void PlotsMixin::tick_growth() {
  Game& g = self();
  g.growthtick += 1;
  if (g.growthtick > 300) g.growthtick = 1;
  const Num quotient = g.growthtick / Num(5);
  if (quotient != retrokit::vint(quotient)) return;
  const Num slot = retrokit::vint(quotient);
  const Num lands = g.plots;
  for (Num t = 1; t <= lands; t += 1) {
    if (t - Num(60) * retrokit::vint((t - Num(1)) / Num(60)) == slot) plotgrowth_server(t);
  }
}
