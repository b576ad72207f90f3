// The menu frame: the click cue of Enter, the dispatch of a key to the open menu's block, and
// the guard that ends a failing key quietly so that a menu never takes the game down.
#include <exception>

#include "choicepanel/menu_blocks.h"
#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

namespace menublocks {

void play(Game& g, const std::string& path) {
  g.makesound(retrokit::cat(g.app, path));
}

void play00(Game& g, const std::string& path) {
  g.makesound(retrokit::cat(g.app, path), 0, 0);
}

bool clips_on(const Game& g) {
  return g.menusettings == 0 || g.menusettings == 1;
}

void say_fixed(Game& g, const char* text, const char* clip) {
  if (clips_on(g)) play(g, clip);
  g.sayit(text, 2);
}

int title_rewrite(const Game& g, int key) {
  return (g.cyclechoice == 0 && key == KEY_ENTER) ? KEY_DOWN : key;
}

void back_to_board(Game& g) {
  g.cycletype = 0;
  play00(g, "/sounds/Menu/previous.wav");
}

void layer_music(Game& g) {
  if (g.selectedc == 1) g.newsong("surface.mp3");
  if (g.selectedc == 2) g.newsong("underground.mp3");
}

bool step_list(Game& g, int key, int mask) {
  if (g.list7.listcount() == 0) {
    g.sayit("None");
    return false;
  }
  g.cycleme(key, mask, g.list7.listcount());
  return true;
}

Num list_row(const Game& g) {
  return retrokit::vint(g.list7.list(g.cyclechoice - 1));
}

Num item_row(const Game& g, const Num& land, const std::string& code) {
  for (Num r = 1; r <= g.items; r += 1) {
    if (g.itemat[r] == land && g.item[r] == code) return r;
  }
  return 0;
}

}  // namespace menublocks

void MenuMixin::menus(const Num& keycode, const Num& shift) {
  using namespace menublocks;
  Game& g = self();
  try {
    const int key = static_cast<int>(keycode.whole_value());
    const int mask = static_cast<int>(shift.whole_value());
    if (g.cycletype != 0 && key == KEY_ENTER) {
      if (mask == 0) play(g, "/sounds/menu/enter.wav");
      if (mask == 1) play(g, "/sounds/menu/shiftenter.wav");
    }
    switch (static_cast<int>(g.cycletype.whole_value())) {
      case MAIN_MENU:
        return main_menu(g, key, mask);
      case HELP_TOPICS:
        return help_topics(g, key, mask);
      case PERKS:
        return perks_menu(g, key, mask);
      case STORIES:
        return stories_menu(g, key, mask);
      case LANDS:
        return lands_menu(g, key, mask);
      case JOBS_HERE:
      case JOBS_ALL:
        return jobs_menu(g, key, mask);
      case TASKS:
        return tasks_menu(g, key, mask);
      case INVENTORY:
        return inventory_menu(g, key, mask);
      case FOOD:
        return food_menu(g, key, mask);
      case CELL_LISTS:
        return cell_lists_menu(g, key, mask);
      case MARKET:
        return market_menu(g, key, mask);
      case DESTINATIONS:
        return destinations_menu(g, key, mask);
      case STANDINGS:
        return standings_menu(g, key, mask);
      default:
        return;
    }
  } catch (const std::exception& e) {
    // The key's handling ends here and play goes on; what changed stays changed. The line in
    // the debug log is the only trace of it.
    try {
      g.debugprint(
          retrokit::cat("menus: key ", keycode, " in menu ", g.cycletype, " failed: ", e.what()));
    } catch (const std::exception&) {
    }
  }
}
