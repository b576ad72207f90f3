// The menu hand-off, Escape to the main menu, and the board's two movements: between the
// surface and the underground, and cell by cell with the arrow keys.
#include "choicepanel/key_rows.h"
#include "choicepanel/virtual_keys.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace keys {

namespace {

constexpr int SURFACE = 1;
constexpr int UNDERGROUND = 2;
constexpr int MINE_ENTRANCE = 5;

bool has_mine_entrance(const Game& g) {
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      if (g.tile[g.selected][x][y] == MINE_ENTRANCE) return true;
    }
  }
  return false;
}

}  // namespace

After hand_to_menu(Game& g, int keycode, int shift) {
  g.menus(keycode, shift);
  return After::End;
}

// Nothing is said: the entries are heard as the player moves in the menu.
After open_main_menu(Game& g, int, int) {
  g.cycletype = 1;
  g.cyclechoice = 0;
  g.cyclelast = 0;
  g.cyclesearch = "";
  if (g.menusettings <= 1) {
    g.makesound(retrokit::cat(g.app, "/sounds/menu/pmenu.wav"));
    g.hold(0.75);
  }
  g.newsong("menu.mp3");
  return After::GoOn;
}

// Shift+Up and Shift+Down on the layer already shown announce it again and restart its music.
After switch_layer(Game& g, int keycode, int) {
  if (keycode == VK_UP && g.selectedc == UNDERGROUND) g.selectedc = SURFACE;
  if (keycode == VK_DOWN && g.selectedc == SURFACE) g.selectedc = UNDERGROUND;
  if (g.selectedc == UNDERGROUND && !has_mine_entrance(g)) {
    g.selectedc = SURFACE;
    if (g.menusettings <= 1) g.makesound(retrokit::cat(g.app, "/sounds/menu/PMine.wav"));
    g.sayit("You need a mine before you can view underground.", 2);
    return After::End;
  }
  if (g.selectedc == SURFACE) {
    if (g.menusettings <= 1) play(g, "/sounds/Menu/Psurface.wav");
    g.sayit("Surface view.  " + spoken_cell(g), 2);
    g.newsong("surface.mp3");
  } else if (g.selectedc == UNDERGROUND) {
    if (g.menusettings <= 1) play(g, "/sounds/Menu/Punderground.wav");
    g.sayit("Underground view.  " + spoken_cell(g), 2);
    g.newsong("underground.mp3");
  }
  g.drawscreen();
  return After::End;
}

After move_cursor(Game& g, int keycode, int) {
  const Num olda = g.selecteda;
  const Num oldb = g.selectedb;
  const bool at_edge =
      (keycode == VK_LEFT && g.selecteda == 1) || (keycode == VK_RIGHT && g.selecteda == 10) ||
      (keycode == VK_UP && g.selectedb == 1) || (keycode == VK_DOWN && g.selectedb == 10);
  if (at_edge) {
    play(g, "/sounds/terrain/border.wav");
    return After::End;
  }
  if (keycode == VK_LEFT) g.selecteda -= 1;
  if (keycode == VK_RIGHT) g.selecteda += 1;
  if (keycode == VK_UP) g.selectedb -= 1;
  if (keycode == VK_DOWN) g.selectedb += 1;
  announce_cell(g, olda, oldb, 1);
  return After::GoOn;
}

}  // namespace keys
