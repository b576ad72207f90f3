// The perks and faults menu: two perks, a fault and, before a game, the rival mode and the
// entry that begins the game. A choice is in force the moment a key changes it.
#include "choicepanel/menu_blocks.h"
#include "choicepanel/menu_texts.h"
#include "game/game.h"

using retrokit::Num;

namespace menublocks {

namespace {

// One step of a choice that runs 1 to top and wraps; a chosen value never goes back to 0.
Num step_choice(Num value, int key, int top) {
  if (key == KEY_LEFT) {
    value -= 1;
    if (value <= 0) value = top;
  } else {
    value += 1;
    if (value > top) value = 1;
  }
  return value;
}

bool changes(int key, const Num& value) {
  return key == KEY_LEFT || key == KEY_RIGHT || (key == KEY_ENTER && value == 0);
}

void clip_on_move(Game& g, int key, const char* clip) {
  if (clips_on(g) && (key == KEY_UP || key == KEY_DOWN)) {
    play(g, clip);
    g.hold(0.2);
  }
}

// Perk entries: the two perks never hold the same value once both are chosen.
// The tables are named, not their elements: a sound or a pause may run the game meanwhile.
void perk_entry(Game& g, int key, StateMixin::NumTable& perk, const StateMixin::NumTable& other,
                const std::array<const char*, 15>& texts) {
  if (changes(key, perk[1])) {
    play(g, "/sounds/menu/arrowH.wav");
    perk[1] = step_choice(perk[1], key, 14);
    play(g, "/sounds/menu/wrapH.wav");
    if (perk[1] == other[1]) {
      perk[1] = step_choice(perk[1], key, 14);
      play(g, "/sounds/menu/wrapH.wav");
    }
  }
  clip_on_move(g, key, "/sounds/menu/Mperk.wav");
  g.sayit(menutexts::entry(texts, perk[1].whole_value() + 1), 1);
}

void fault_entry(Game& g, int key) {
  if (changes(key, g.fault[1])) {
    play(g, "/sounds/menu/arrowH.wav");
    g.fault[1] = step_choice(g.fault[1], key, 9);
    play(g, "/sounds/menu/wrapH.wav");
  }
  clip_on_move(g, key, "/sounds/menu/Mfault.wav");
  g.sayit(menutexts::entry(menutexts::FAULT_TEXTS, g.fault[1].whole_value() + 1), 1);
}

void rival_entry(Game& g, int key) {
  if (key == KEY_RIGHT || key == KEY_ENTER) {
    g.rivalmode += 1;
    if (g.rivalmode > 4) g.rivalmode = 0;
    play(g, "/sounds/menu/wrapH.wav");
  } else if (key == KEY_LEFT) {
    g.rivalmode -= 1;
    if (g.rivalmode < 0) g.rivalmode = 4;
    play(g, "/sounds/menu/wrapH.wav");
  }
  g.sayit(g.rivalmode_name(), 1);
}

void save_entry(Game& g, int key, int mask) {
  if (key != KEY_ENTER) {
    g.sayit("Save these changes.", 1);
    return;
  }
  if (mask == 0) {
    g.sayit("Hold shift and press enter to confirm saving these settings.", 1);
    return;
  }
  if (g.perk1[1] == 0 || g.perk2[1] == 0 || g.fault[1] == 0) {
    g.sayit("You must fill in both perks and the fault before saving.", 1);
    return;
  }
  g.cycletype = 0;
  g.cyclechoice = 0;
  g.sayit("Requesting change, one moment.", 1);
}

}  // namespace

void perks_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) {
    g.cycletype = g.cyclelast == MAIN_MENU ? MAIN_MENU : 0;
    play00(g, "/sounds/Menu/previous.wav");
    return;
  }
  const bool before_game = g.plots == 0;
  g.cycleme(key, mask, before_game ? 5 : 4);
  switch (g.cyclechoice.whole_value()) {
    case 1:
      return perk_entry(g, key, g.perk1, g.perk2, menutexts::FIRST_PERK_TEXTS);
    case 2:
      return perk_entry(g, key, g.perk2, g.perk1, menutexts::SECOND_PERK_TEXTS);
    case 3:
      return fault_entry(g, key);
    case 4:
      if (before_game) return rival_entry(g, key);
      return save_entry(g, key, mask);
    default:
      if (key == KEY_ENTER) return begin_game(g);
      say_fixed(g, "Begin game", "/sounds/menu/Mstart.wav");
      return;
  }
}

}  // namespace menublocks
