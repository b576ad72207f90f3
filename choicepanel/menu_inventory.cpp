// The goods of the land shown, with the tools out on its running tasks. Opened from the
// destination lands menu, the same list picks the goods a supply cart carries.
#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::cat;
using retrokit::Num;

namespace menublocks {

namespace {

// Running tasks of the land shown that hold the item as a tool; each counts once.
int in_use(const Game& g, const std::string& code) {
  int k = 0;
  for (Num i = 1; i <= g.tasks; i += 1) {
    if (g.taskplot[i] == g.selected && g.tasktime[i] > 0 &&
        retrokit::instr(g.gives[g.task[i]], "*" + code) != 0)
      ++k;
  }
  return k;
}

void say_goods(Game& g, const std::string& code, const Num& n) {
  std::string text = cat(g.itemname(code, n), ", ", n);
  const int k = in_use(g, code);
  if (k == 1) text = cat(text, ".  Currently 1 is being used on a job.");
  if (k > 1) text = cat(text, ".  Currently ", k, " are being used on jobs.");
  g.sayit(text);
}

// The destination list the cart picker was opened from, rebuilt from the destination table
// with the chosen destination highlighted again.
void back_to_destinations(Game& g) {
  g.cycletype = DESTINATIONS;
  play00(g, "/sounds/Menu/previous.wav");
  g.list2.clear();
  g.list7.clear();
  g.cyclechoice = 0;
  for (Num r = 1; r <= g.lands; r += 1) {
    g.list2.additem(r);
    g.list7.additem(r);
    if (g.land[r] == g.selectedland && g.cyclechoice == 0) g.cyclechoice = r;
  }
  g.cyclelast = 0;
  g.cyclesearch = "";
}

void send_cart(Game& g, const std::string& code) {
  const Num held = g.amount[item_row(g, g.selected, code)];
  const Num most = code == "HORSE" ? held - 1 : held;
  if (code == "CART") {
    g.sayit("Carts may not send other carts.");
    return;
  }
  if (g.sapi == 0)
    g.sayit(cat("Enter how many of these items you are wanting to send.  You currently have ", held,
                ".  Leave blank to cancel."),
            1);
  const std::string answer =
      g.inputbox(cat("Enter how many of these items you are wanting to send.  You currently have ",
                     most, ".  Leave blank to cancel."),
                 "Set amount");
  if (answer.empty() || !retrokit::isnumeric(answer)) {
    g.sayit("Canceled.");
    return;
  }
  const Num a = retrokit::val(answer);
  if (a < 1 || a > most) {
    g.sayit(cat("Invalid amount.  The amount must be between 1 and ", most, "."));
    return;
  }
  const bool sent = g.cart_send(g.selectedland, code, a);
  g.cycletype = 0;
  g.cyclechoice = 0;
  g.cyclelast = 0;
  if (sent) g.sayit("Cart sent.");
}

}  // namespace

void inventory_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  const bool cart = g.cyclelast == DESTINATIONS;
  if (key == KEY_ESCAPE) {
    if (cart) return back_to_destinations(g);
    return back_to_board(g);
  }
  if (!step_list(g, key, mask)) return;
  const std::string code = g.list7.list(g.cyclechoice - 1);
  const Num n = g.amount[item_row(g, g.selected, code)];
  say_goods(g, code, n);
  if (!cart) return;
  if (key != KEY_ENTER) {
    g.sayit(cat(g.itemname(code, n), ", Press Enter to send this type of item.  You have ", n));
    return;
  }
  send_cart(g, code);
}

}  // namespace menublocks
