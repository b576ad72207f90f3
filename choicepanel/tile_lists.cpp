// Tile lists: the cells of the shown land that hold one kind of thing, gathered into the cell
// list menu, which the player walks to hear them and jump there.
#include "choicepanel/key_rows.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace keys {

using retrokit::vint;

namespace {

constexpr int CELL_LIST = 15;

// The kind of a code is its whole part: stages and variants n.1, n.2 count as n, and an
// unexposed (negative) underground cell is of no kind that a list names.
bool of_kind(const Num& code, std::initializer_list<int> kinds) {
  const Num kind = vint(code);
  for (int k : kinds) {
    if (kind == k) return true;
  }
  return false;
}

bool exactly(const Num& code, std::initializer_list<double> codes) {
  for (double c : codes) {
    if (code == Num(c)) return true;
  }
  return false;
}

bool water(const Num& code) {
  return exactly(code, {1});
}
bool apple_tree(const Num& code) {
  return of_kind(code, {4});
}
bool bee_hive(const Num& code) {
  return of_kind(code, {7});
}
bool building(const Num& code) {
  return exactly(code, {5}) || (code >= 30 && code <= 43);
}
// Tall grass, apples, honey, or a crop at its last stage (a code ending in .3).
bool ready(const Num& code) {
  return exactly(code, {0.1, 4.1, 7.1}) || retrokit::right(code, 2) == ".3";
}
bool livestock(const Num& code) {
  return of_kind(code, {8, 9, 12, 42, 24});
}
bool defense(const Num& code) {
  return exactly(code, {43, 44, 46, 49, 50});
}
bool goblins(const Num& code) {
  return exactly(code, {15});
}
bool ore(const Num& code) {
  return of_kind(code, {6, 7, 8, 9, 17});
}
bool gem(const Num& code) {
  return of_kind(code, {10, 11, 12, 13, 14});
}

// Whether a task runs on that column and row of the shown land, on either layer.
bool task_on(const Game& g, int x, int y) {
  for (Num t = 1; t <= g.tasks; t += 1) {
    if (g.tasktime[t] > 0 && g.taskplot[t] == g.selected && g.taska[t] == x && g.taskb[t] == y)
      return true;
  }
  return false;
}

}  // namespace

const CellKind WATER{water, "Water tiles", "/sounds/Menu/PWater.wav", false};
const CellKind APPLE_TREES{apple_tree, "Apple trees", "/sounds/Menu/PAppletrees.wav", false};
const CellKind BEE_HIVES{bee_hive, "Bee hives", "/sounds/Menu/PBeehives.wav", false};
const CellKind BUILDINGS{building, "Buildings", "/sounds/Menu/PBuildings.wav", false};
const CellKind HARVEST{ready, "Ready to harvest", "/sounds/Menu/PHarvest.wav", true};
const CellKind LIVESTOCK{livestock, "Livestock", "/sounds/Menu/PLivestock.wav", false};
const CellKind DEFENSES{defense, "Defenses", "/sounds/Menu/PDefenses.wav", false};
const CellKind GOBLINS{goblins, "Goblins", "/sounds/Menu/PGoblins.wav", false};
const CellKind ORES{ore, "Ores", "/sounds/Menu/Pores.wav", false};
const CellKind GEMS{gem, "Gems", "/sounds/Menu/Pgems.wav", false};

// The list opens, and its title is said, even when no cell is of the kind.
Act list_cells(const CellKind& kind) {
  return [&kind](Game& g, int, int) {
    g.list2.clear();
    g.list7.clear();
    const bool surface = g.selectedc == 1;
    for (int x = 1; x <= 10; ++x) {
      for (int y = 1; y <= 10; ++y) {
        const Num code = surface ? g.tile[g.selected][x][y] : g.dirt[g.selected][x][y];
        if (!kind.listed(code)) continue;
        if (kind.unharvested_only && task_on(g, x, y)) continue;
        const std::string row = retrokit::cat(x, ",", y);
        g.list2.additem(row);
        g.list7.additem(row);
      }
    }
    open_board_menu(g, CELL_LIST, kind.clip);
    g.sayit(kind.title, 2);
    return After::GoOn;
  };
}

}  // namespace keys
