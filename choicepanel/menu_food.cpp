// The food of the land shown, turned into food energy a chosen number of units at a time.
#include "choicepanel/menu_blocks.h"
#include "choicepanel/menu_texts.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::cat;
using retrokit::Num;

namespace menublocks {

namespace {

// The energy of one unit before the memory of recent meals lowers it; 0 for no food.
int food_value(const Game& g, const std::string& code) {
  const bool milk_and_honey = g.perk1[1] == 1 || g.perk2[1] == 1;
  for (const menutexts::FoodValue& f : menutexts::FOOD_VALUES) {
    if (code == f.code) return milk_and_honey ? f.with_milk_and_honey : f.value;
  }
  return 0;
}

void eat(Game& g, const std::string& code, int v) {
  const char* prompt = "How many would you like to convert into energy?  Leave blank to cancel.";
  if (g.sapi == 0) g.sayit(prompt, 1);
  const std::string s = g.inputbox(prompt, "Convert food");
  if (s.empty() || !retrokit::isnumeric(s)) {
    g.sayit("Canceled.");
    return;
  }
  // The clock ran while the box was open: the food is found again by its code.
  const Num n = retrokit::vint(s);
  if (n < 1 || n > g.amount[item_row(g, g.selected, code)]) {
    g.sayit("Canceled.");
    return;
  }
  g.eat_local(code, n, v);
}

}  // namespace

void food_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) return back_to_board(g);
  g.showfood(g.selected);
  if (!step_list(g, key, mask)) return;
  const std::string code = g.list7.list(g.cyclechoice - 1);
  const int v = food_value(g, code);
  if (key == KEY_ENTER && v > 0) return eat(g, code, v);
  g.sayit(cat(g.itemname(code, 1), ", worth ", v, " energy.  You have ",
              g.amount[item_row(g, g.selected, code)],
              ".  Press Shift+Enter to convert into energy."));
}

}  // namespace menublocks
