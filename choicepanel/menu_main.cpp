// The main menu: where play begins and ends. Its first entries differ while a game runs.
#include "choicepanel/menu_blocks.h"
#include "choicepanel/menu_texts.h"
#include "game/game.h"
#include "game/program_exit.h"

namespace menublocks {

namespace {

void close_game(Game& g, int mask) {
  if (mask == 0) {
    g.sayit("Hold shift and press enter to confirm ending the current game.", 1);
    return;
  }
  // Only the land count ends a game; the rest of it stays until a new one replaces it.
  g.plots = 0;
  if (clips_on(g)) play(g, "/sounds/menu/PMain.wav");
  g.sayit("Main menu", 2);
}

void save_game(Game& g) {
  const char* prompt = "Enter the file name to save, or leave blank to cancel.";
  if (g.sapi == 0) g.sayit(prompt, 1);
  const std::string name = g.inputbox(prompt, "Save game");
  if (name.empty()) {
    g.sayit("Canceled.", 1);
    return;
  }
  g.savegame(name);
}

void load_game(Game& g) {
  const std::string name = g.pick_savefile();
  if (name.empty()) {
    g.sayit("Canceled.", 1);
    return;
  }
  g.loadgame(name);
  layer_music(g);
  g.drawscreen();
}

// The files are written during the farewell; the program ends only once they are on disk.
void exit_game(Game& g) {
  g.autosave();
  g.saveprogress();
  g.sayit("Good bye.", 1);
  g.hold(2);
  g._disk_writer.finish();
  throw ProgramExit(0);
}

}  // namespace

void main_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  const bool in_game = g.plots > 0;
  g.cycleme(key, mask, in_game ? 6 : 5);
  if (key == KEY_ESCAPE) {
    if (in_game) {
      back_to_board(g);
      layer_music(g);
      return;
    }
    g.cyclechoice = 5;  // no game to go back to: Escape points at the way out
  }
  const auto n = g.cyclechoice.whole_value();
  const bool enter = key == KEY_ENTER;
  const menutexts::FixedEntry& e = in_game ? menutexts::entry(menutexts::MAIN_IN_GAME, n)
                                           : menutexts::entry(menutexts::MAIN_NO_GAME, n);
  if (!enter) {
    say_fixed(g, e.text, e.clip);
    return;
  }
  switch (n) {
    case 1:
      if (in_game) return close_game(g, mask);
      g.sayit("Multiplayer not available at this time, in this version.", 1);
      return;
    case 2:
      if (in_game) return save_game(g);
      g.cycletype = PERKS;
      g.cyclechoice = 0;
      g.cyclelast = MAIN_MENU;
      if (clips_on(g)) play00(g, "/sounds/Menu/PFaultPerks.wav");
      g.sayit("Set your perks and faults.", 2);
      return;
    case 3:
      g.cycletype = HELP_TOPICS;
      g.cyclechoice = 0;
      g.cyclelast = 0;
      if (clips_on(g)) play00(g, "/sounds/Menu/PTopic.wav");
      g.newsong("about.mp3");
      g.sayit("Select a topic", 2);
      return;
    case 4:
      return load_game(g);
    case 5:
      return exit_game(g);
    default:
      g.cycletype = STORIES;
      g.cyclechoice = 0;
      g.cyclelast = 0;
      g.menus(-1, -1);
      return;
  }
}

}  // namespace menublocks
