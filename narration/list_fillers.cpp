// Fillers of the list menus: what the inventory, food, running-task and market menus show,
// put into list2 (the unfiltered rows) and list7 (the rows shown). Goods are named by their
// item code, not their row: the store inserts rows in code order, so a row number taken now
// may name another item after the next new item arrives.
#include <array>

#include "game/game.h"

using retrokit::Num;

namespace {

// The item codes the food menu offers, compared exactly.
constexpr std::array<const char*, 21> FOOD_CODES = {
    "OLIVES",   "GRAPES",    "APPLE",   "MUSHROOM", "C.CORN", "C.FISH", "B.POTATO",
    "C.MUTTON", "C.CHICKEN", "C.STEAK", "MILK",     "HONEY",  "BACON",  "BREAD",
    "C.EGG",    "F.FISH",    "CHEESE",  "CAKE",     "BEER",   "STEW",   "WINE"};

bool is_food(const std::string& code) {
  for (const char* food : FOOD_CODES) {
    if (code == food) return true;
  }
  return false;
}

}  // namespace

void TextMixin::showitems(const Num& t) {
  Game& g = self();
  g.list2.clear();
  g.list7.clear();
  for (Num r = 1; r <= g.items; r += 1) {
    if (g.itemat[r] != t) continue;
    bool listed = g.amount[r] > Num(0);
    if (g.amount[r] == Num(0)) {
      // A tool whose whole stock is out with a running task on the shown land stays listed.
      // The test is a plain search, so "*CLAYPOT" also keeps an empty "CLAY" row.
      const std::string kept = "*" + g.item[r];
      for (Num s = 1; s <= g.tasks && !listed; s += 1) {
        listed = g.taskplot[s] == g.selected && g.tasktime[s] > Num(0) &&
                 g.gives[g.task[s]].find(kept) != std::string::npos;
      }
    }
    if (listed) {
      g.list2.additem(g.item[r]);
      g.list7.additem(g.item[r]);
    }
  }
}

void TextMixin::showfood(const Num& t) {
  Game& g = self();
  g.list2.clear();
  g.list7.clear();
  for (Num r = 1; r <= g.items; r += 1) {
    if (g.itemat[r] == t && g.amount[r] > Num(0) && is_food(g.item[r])) {
      g.list2.additem(g.item[r]);
      g.list7.additem(g.item[r]);
    }
  }
}

void TextMixin::showtasks() {
  Game& g = self();
  g.list7.clear();
  for (Num s = 1; s <= g.tasks; s += 1) {
    if (g.tasktime[s] > Num(0) && g.taskplot[s] == g.selected) g.list7.additem(s);
  }
}

void TextMixin::sortmall() {
  Game& g = self();
  g.list2.clear();
  g.list7.clear();
  for (Num v = 1; v <= g.malls; v += 1) {
    g.list2.additem(v);
    g.list7.additem(v);
  }
}
