#pragma once
// The rows of the key table and the steps they share. A row names the keys it takes, the
// whole shift mask it wants (compared for equality: Shift is 1, so Shift with Ctrl is not
// Shift) and the state it wants; the first row that matches acts, and the key's handling
// ends there unless the row lets the key go on to the rows after it.
#include <functional>
#include <string>
#include <vector>

#include "retrokit/num.h"

class Game;

namespace keys {

using retrokit::Num;

enum class After { End, GoOn };

inline constexpr int ANY_MASK = -1;

using When = std::function<bool(const Game&, int keycode)>;
using Act = std::function<After(Game&, int keycode, int shift)>;

struct KeyRow {
  std::vector<int> keys;  // empty: every key
  int mask;               // the whole shift mask, or ANY_MASK
  When when;              // empty: any state
  Act act;
};

// The whole table, in the order the rows are tried.
const std::vector<KeyRow>& key_table();

// --- States the rows test -------------------------------------------------------------------
bool intro_running(const Game& g, int keycode);
bool menu_open(const Game& g, int keycode);
bool board_has_keys(const Game& g, int keycode);
bool list_menu_open(const Game& g, int keycode);
bool typed_letter_in_list(const Game& g, int keycode);
bool board_closed(const Game& g, int keycode);
bool on_surface(const Game& g, int keycode);
bool underground(const Game& g, int keycode);

// --- Shared steps ---------------------------------------------------------------------------
// The cursor cell as it is spoken: column letter, row, the cell's name, a full stop.
std::string spoken_cell(Game& g);
// Speaks the cursor cell, plays its sound and moves the cursor outline from the old cell.
// A dontrecord below 0 calls sayit without a second value.
void announce_cell(Game& g, const Num& olda, const Num& oldb, int dontrecord);
// Opens a menu from the board at its title; its recorded clip plays while menusettings is 0 or 1.
void open_board_menu(Game& g, int number, const std::string& clip);
// Plays a sound under the program folder with loudness and position 0.
void play(Game& g, const std::string& path);

// --- The intro and the global keys ----------------------------------------------------------
After end_intro(Game& g, int keycode, int shift);
After silence(Game& g, int keycode, int shift);
After zoom(Game& g, int keycode, int shift);
After read_review(Game& g, int keycode, int shift);
After next_display_mode(Game& g, int keycode, int shift);
After next_menu_voice(Game& g, int keycode, int shift);
After music_volume(Game& g, int keycode, int shift);
After chat_line(Game& g, int keycode, int shift);
After chat_channel(Game& g, int keycode, int shift);
After next_radio_mode(Game& g, int keycode, int shift);
After speech_rate(Game& g, int keycode, int shift);
After next_speech_output(Game& g, int keycode, int shift);

// --- Type-to-search in list menus -----------------------------------------------------------
After search_letter(Game& g, int keycode, int shift);
After clear_search(Game& g, int keycode, int shift);

// --- Menu hand-off, the board gate, layers and the cursor ------------------------------------
After hand_to_menu(Game& g, int keycode, int shift);
After open_main_menu(Game& g, int keycode, int shift);
After stop(Game& g, int keycode, int shift);
After switch_layer(Game& g, int keycode, int shift);
After move_cursor(Game& g, int keycode, int shift);

// --- Digits, jumps, the cheat box and chat ---------------------------------------------------
After digit_key(Game& g, int keycode, int shift);
After jump_key(Game& g, int keycode, int shift);
After cheat_box(Game& g, int keycode, int shift);
After slash_key(Game& g, int keycode, int shift);

// --- Enter on a cell ------------------------------------------------------------------------
After enter_on_cell(Game& g, int keycode, int shift);

// --- List menus of jobs, tasks and items ----------------------------------------------------
After list_all_jobs(Game& g, int keycode, int shift);
After list_quests(Game& g, int keycode, int shift);
After list_tasks(Game& g, int keycode, int shift);
After list_items(Game& g, int keycode, int shift);
After list_food(Game& g, int keycode, int shift);

// --- Land status ----------------------------------------------------------------------------
After say_workers(Game& g, int keycode, int shift);
After say_idle_workers(Game& g, int keycode, int shift);
After say_coins(Game& g, int keycode, int shift);
After say_energy(Game& g, int keycode, int shift);

// --- Tile lists: the cells of one kind on the shown land, in the cell list menu --------------
struct CellKind {
  bool (*listed)(const Num& code);
  const char* title;
  const char* clip;
  bool unharvested_only;  // leave out cells on which a task runs (on either layer)
};
extern const CellKind WATER, APPLE_TREES, BEE_HIVES, BUILDINGS, HARVEST, LIVESTOCK, DEFENSES,
    GOBLINS, ORES, GEMS;
Act list_cells(const CellKind& kind);

// --- Lands, market and score ----------------------------------------------------------------
After open_land_list(Game& g, int keycode, int shift);
After pause_briefly(Game& g, int keycode, int shift);
After open_market(Game& g, int keycode, int shift);
After say_score(Game& g, int keycode, int shift);
After open_standings(Game& g, int keycode, int shift);

}  // namespace keys
