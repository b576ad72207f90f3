#pragma once
// The menu blocks: one function for each menu number, each answering one key of its menu,
// and the few steps every block shares. Only the frame (menus.cpp) calls the blocks.
#include <string>

#include "retrokit/num.h"

class Game;

namespace menublocks {

// Key codes the menus test.
constexpr int KEY_ENTER = 13;
constexpr int KEY_ESCAPE = 27;
constexpr int KEY_LEFT = 37;
constexpr int KEY_UP = 38;
constexpr int KEY_RIGHT = 39;
constexpr int KEY_DOWN = 40;

// Menu numbers (cycletype).
constexpr int MAIN_MENU = 1;
constexpr int HELP_TOPICS = 3;
constexpr int PERKS = 4;
constexpr int STORIES = 6;
constexpr int LANDS = 9;
constexpr int JOBS_HERE = 10;
constexpr int JOBS_ALL = 11;
constexpr int TASKS = 12;
constexpr int INVENTORY = 13;
constexpr int FOOD = 14;
constexpr int CELL_LISTS = 15;
constexpr int MARKET = 17;
constexpr int DESTINATIONS = 18;
constexpr int STANDINGS = 19;

// A sound of the program folder, the path alone, or with the two zeros menus give most cues.
void play(Game& g, const std::string& path);
void play00(Game& g, const std::string& path);
// Whether recorded menu voice clips are heard (voiced menus, or voice and synth menus).
bool clips_on(const Game& g);
// A fixed entry: its clip while clips are on, then its text as a menu line.
void say_fixed(Game& g, const char* text, const char* clip);
// Enter on the title position never runs an entry: it moves to entry 1, as Down does.
int title_rewrite(const Game& g, int key);
// Gives the board back its keys with the usual leaving cue.
void back_to_board(Game& g);
// The board music of the cursor's layer; unchanged for any other layer.
void layer_music(Game& g);
// The shared step of the list menus: an empty list answers "None" and is done (false);
// otherwise the cursor steps through list7 and the caller speaks or acts on the entry.
bool step_list(Game& g, int key, int mask);
// The highlighted entry's text in list7, read as a number (a row of a table).
retrokit::Num list_row(const Game& g);
// The item store row that holds a land's item, 0 when it holds none. The inventory and food
// lists name items by code: rows move whenever a new item joins the store.
retrokit::Num item_row(const Game& g, const retrokit::Num& land, const std::string& code);

void main_menu(Game& g, int key, int mask);
void help_topics(Game& g, int key, int mask);
void perks_menu(Game& g, int key, int mask);
void begin_game(Game& g);
void stories_menu(Game& g, int key, int mask);
void lands_menu(Game& g, int key, int mask);
void jobs_menu(Game& g, int key, int mask);
void tasks_menu(Game& g, int key, int mask);
void inventory_menu(Game& g, int key, int mask);
void food_menu(Game& g, int key, int mask);
void cell_lists_menu(Game& g, int key, int mask);
void market_menu(Game& g, int key, int mask);
void destinations_menu(Game& g, int key, int mask);
void standings_menu(Game& g, int key, int mask);

}  // namespace menublocks
