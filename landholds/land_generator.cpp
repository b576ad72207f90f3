#include <algorithm>
#include <array>
#include <cstdint>

#include "game/game.h"
#include "landholds/draws.h"

namespace {

using retrokit::Num;

bool played(std::int64_t v) {
  return v >= 1 && v <= 10;
}

}  // namespace

std::int64_t PlotsMixin::_most_plots() const {
  const Game& g = self();
  const std::size_t room = std::min({g.plot.size(), g.tile.size(), g.dirt.size()});
  return static_cast<std::int64_t>(room) - 1;
}

Num PlotsMixin::newplot_server(const Num& tempplayer, const Num& tempprotected,
                               const std::string& tempplotname, const Num& tempworkers) {
  LandRecipe recipe;
  recipe.owner = tempplayer;
  recipe.protected_ = tempprotected;
  recipe.name = tempplotname;
  recipe.workers = tempworkers;
  return _generate_land(recipe);
}

// One generator for every land. The player's first land of a new game differs in its record,
// its starting goods, its searches (which never give up while a fitting cell is left) and the
// goods that make up for missing features, which it does not get.
Num PlotsMixin::_generate_land(const LandRecipe& recipe) {
  Game& g = self();
  const bool first = recipe.first_land;

  // Past the last land the tables hold, no land is made and nothing is drawn.
  if (g.plots >= _most_plots()) return 0;

  // 1. Record.
  if (!first) _ensure_plot_arrays();
  g.plots += 1;
  const Num n = g.plots;
  g.plot[n] = first ? std::string() : recipe.name;
  g.plotowner[n] = recipe.owner;
  g.pa[n] = first ? recipe.pa : Num(0);
  g.protected_[n] = recipe.protected_;
  g.idle[n] = 0;
  g.plottrees[n] = 0;
  Num perk_owner = 1;  // the first land looks at the player's perks, whoever owns it
  if (!first) {
    plotbonus[n] = "";
    g.pop[n] = recipe.workers;
    g.maxpop[n] = 2;
    g.popfree[n] = g.pop[n];
    perk_owner = g.plotowner[n];
  }
  auto has_perk = [&](int perk) {
    return g.perk1[perk_owner] == perk || g.perk2[perk_owner] == perk;
  };
  auto below = [&](const Num& k) { return landdraw::below(g, k); };
  // Cells are looked up afresh at every use: adding goods may redraw the item panel.
  auto surface = [&](int c, int r) -> Num& { return g.tile[n][c][r]; };
  auto under = [&](int c, int r) -> Num& { return g.dirt[n][c][r]; };
  Cell last{0, 0};
  auto grass = [&]() {
    last = first ? g.findmegrass(n, last.first, last.second) : _findmegrass(n);
    return last;
  };
  auto plain_dirt = [&]() {
    last = first ? g.findmedirt(n, last.first, last.second) : _findmedirt(n);
    return last;
  };

  // 2. Blank boards: grass or tall grass over dirt.
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) {
      surface(c, r) = below(2) * Num(0.1);
      under(c, r) = 1;
    }
  }

  // 3. Starting food.
  switch (below(3).raw_int() + 1) {
    case 1:
      g.additem(n, "APPLE", first ? 1 : 6);
      break;
    case 2:
      g.additem(n, "POTATO", 1);
      break;
    default:
      g.additem(n, "CORN", 1);
      break;
  }

  // 4. Cash crop.
  static const std::array<const char*, 9> kCrops = {
      "C.SEED", "H.SEED", "OLIVES", "BARLEY", "GRAPES", "BEET", "FLOWERS", "WHEAT", "MUSHROOM"};
  const std::int64_t crop = below(first ? 8 : 9).raw_int() + 1;
  Num crop_count = 1;
  if (first && crop == 7) crop_count = below(4) + 1;
  g.additem(n, kCrops[crop - 1], crop_count);

  // 5. Animal.
  if (first) {
    switch (below(5).raw_int() + 1) {
      case 1:
        g.additem(n, "EGG", below(4) + 1);
        break;
      case 2:
        g.additem(n, "CALF", 1);
        break;
      case 3:
        g.additem(n, "HORSE", below(2) + 1);
        break;
      case 4:
        g.additem(n, "LAMB", 1);
        break;
      default:
        g.additem(n, "PIGLET", 1);
        break;
    }
  } else {
    switch (below(4).raw_int() + 1) {
      case 1:
        g.additem(n, "EGG", 4);
        break;
      case 2:
        g.additem(n, "CALF", 1);
        break;
      case 3:
        g.additem(n, "PIGLET", 1);
        break;
      default:
        g.additem(n, "LAMB", 1);
        break;
    }
  }

  // 6. Extra supplies.
  if (has_perk(13)) {
    static const std::array<const char*, 10> kSupplies = {
        "LOG",    "S.AXE", "S.HAMMER", "S.HOE",    "COAL",
        "LUMBER", "BRICK", "SHINGLES", "FIREWOOD", "ROCK"};
    for (int i = 0; i < 5; ++i) g.additem(n, kSupplies[below(10).raw_int()], 1);
  }

  // 7. Storehouse.
  surface(5, 5) = 30;

  // 8 to 11. Features: repeated until the pass places a pond, apple trees or beehives.
  const bool pond_perk = has_perk(14);
  std::int64_t water = 0, apples = 0, bees = 0;
  do {
    water = below(5).raw_int() + 1;
    if (water != 1) water = 0;
    if (pond_perk) water = 1;
    if (water == 1) {
      const auto [c, r] = grass();
      surface(c, r) = 1;
      for (int cc = c - 1; cc <= c + 1; ++cc) {
        for (int rr = r - 1; rr <= r + 1; ++rr) {
          if (below(3) != 1 && surface(cc, rr) != 30) surface(cc, rr) = 1;
        }
      }
      // Sand beside the water, only on played cells.
      for (int cc = c - 2; cc <= c + 2; ++cc) {
        for (int rr = r - 2; rr <= r + 2; ++rr) {
          if (!played(cc) || !played(rr) || surface(cc, rr) != 1) continue;
          const std::array<std::pair<int, int>, 4> around = {
              {{cc - 1, rr}, {cc + 1, rr}, {cc, rr - 1}, {cc, rr + 1}}};
          for (const auto& [nc, nr] : around) {
            if (!played(nc) || !played(nr)) continue;
            if (below(2) == 1 && landdraw::kind(surface(nc, nr)) == 0) surface(nc, nr) = 22;
          }
        }
      }
    }
    if (pond_perk) {
      for (int i = 0; i < 8; ++i) {
        const auto [c, r] = grass();
        surface(c, r) = 22;
      }
    }
    apples = below(30).raw_int() - 22;
    if (pond_perk) apples = 0;
    for (std::int64_t i = 1; i <= apples; ++i) {
      const auto [c, r] = grass();
      surface(c, r) = Num(4) + below(2) * Num(0.1);
    }
    bees = below(33).raw_int() - 30;
    if (pond_perk) bees = 0;
    for (std::int64_t i = 1; i <= bees; ++i) {
      const auto [c, r] = grass();
      surface(c, r) = Num(7) + below(2) * Num(0.1);
    }
  } while (water <= 0 && apples <= 0 && bees <= 0);

  // 12. Swamp, with iron ore beneath.
  const std::int64_t swamp = std::max<std::int64_t>(below(10).raw_int() - 5, 1);
  for (std::int64_t i = 1; i <= swamp; ++i) {
    const auto [c, r] = grass();
    surface(c, r) = 23;
    under(c, r) = 8;
  }

  // 13. Goods that make up for the features a later land lacks.
  if (!first) {
    g.additem(n, "TWINE", 2);
    if (water <= 0 && apples <= 0) {
      g.additem(n, "CLOTH", 1);
      g.additem(n, "CLAYPOT", 1);
      g.additem(n, "HONEY", 2);
      g.additem(n, "TWINE", 2);
    }
    if (apples <= 0 && bees <= 0) {
      g.additem(n, "C.FISH", 4);
      g.additem(n, "TWINE", 2);
    }
    if (water <= 0 && bees <= 0) {
      g.additem(n, "S.AXE", 1);
      g.additem(n, "BASKET", 1);
      g.additem(n, "TWINE", 2);
    }
  }

  // 14. Trees and 15. surface stone.
  const std::int64_t trees = below(30).raw_int() + 12;
  for (std::int64_t i = 1; i <= trees; ++i) {
    const auto [c, r] = grass();
    surface(c, r) = 2;
  }
  const std::int64_t rocks = std::max<std::int64_t>(below(26 - trees).raw_int() + 7, 5);
  for (std::int64_t i = 1; i <= rocks; ++i) {
    const auto [c, r] = grass();
    surface(c, r) = 3;
  }

  // 16. Underground deposits; each count is drawn after the deposit before it is placed.
  auto deposit = [&](std::int64_t count, int code) {
    for (std::int64_t i = 1; i <= count; ++i) {
      const auto [c, r] = plain_dirt();
      under(c, r) = code;
    }
  };
  const std::int64_t stone = below(20).raw_int() + 8;
  deposit(stone, 4);
  const std::int64_t lime = below(28 - stone).raw_int();
  deposit(lime, 15);
  deposit(below(lime).raw_int(), 16);
  deposit(std::max<std::int64_t>(below(20).raw_int() - 10, 2), 5);
  deposit(std::max<std::int64_t>(below(25).raw_int() - 15, 2), 6);
  deposit(std::max<std::int64_t>(below(30).raw_int() - 20, 1), 7);
  deposit(std::max<std::int64_t>(below(35 - swamp).raw_int() - 15, 5), 8);
  deposit(std::max<std::int64_t>(below(45).raw_int() - 35, 1), 9);
  deposit(std::max<std::int64_t>(below(20).raw_int() - 15, 2), 17);
  // Gems: ruby, emerald, topaz, sapphire, diamond; drawn again until one is placed.
  bool gem_placed = false;
  while (!gem_placed) {
    for (int code = 10; code <= 14; ++code) {
      const std::int64_t count = below(45).raw_int() - 40;
      deposit(count, code);
      if (count > 0) gem_placed = true;
    }
  }

  // 17. The whole underground starts hidden.
  for (int c = 1; c <= 10; ++c) {
    for (int r = 1; r <= 10; ++r) under(c, r) = under(c, r) * Num(-1);
  }
  return g.plots;
}
