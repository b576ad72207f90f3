// The key table: every key press walks these rows from the top. The order is the game's
// behaviour: the intro swallows everything, the global keys act on the board and in every
// menu, list menus search on letters, a menu takes its own keys, and only then does the board
// get its keys.
#include "choicepanel/key_rows.h"
#include "choicepanel/virtual_keys.h"

namespace keys {

namespace {

constexpr int ANY = ANY_MASK;
const std::vector<int> EVERY_KEY = {};
const std::vector<int> DIGITS = {'0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

}  // namespace

const std::vector<KeyRow>& key_table() {
  static const std::vector<KeyRow> rows = {
      // While the title or a story plays, every key is swallowed.
      {EVERY_KEY, ANY, intro_running, end_intro},

      // Global keys: on the board and in every menu alike.
      {{VK_CONTROL}, ANY, {}, silence},
      {{VK_OEM_PLUS, VK_ADD, VK_OEM_MINUS, VK_SUBTRACT}, ANY, {}, zoom},
      {{VK_OEM_4, VK_OEM_6}, ANY, {}, read_review},
      {{VK_HOME}, ANY, {}, next_display_mode},
      {{VK_END}, ANY, {}, next_menu_voice},
      {{VK_PRIOR, VK_NEXT}, MASK_SHIFT, {}, music_volume},
      {{VK_OEM_COMMA, VK_OEM_PERIOD}, MASK_NONE, {}, chat_line},
      {{VK_OEM_COMMA, VK_OEM_PERIOD}, MASK_SHIFT, {}, chat_channel},
      {{VK_OEM_2}, MASK_ALT, {}, next_radio_mode},
      {{VK_PRIOR, VK_NEXT}, MASK_NONE, {}, speech_rate},
      {{VK_TAB}, ANY, {}, next_speech_output},

      // Type-to-search in list menus; both go on to the menu hand-off.
      {EVERY_KEY, ANY, typed_letter_in_list, search_letter},
      {{VK_BACK}, ANY, list_menu_open, clear_search},

      // With a menu open, its keys go to the menu engine.
      {{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN, VK_RETURN, VK_ESCAPE, VK_BACK, VK_DELETE, 'R'},
       ANY,
       menu_open,
       hand_to_menu},
      {{VK_ESCAPE}, ANY, board_has_keys, open_main_menu},
      // The board gate: nothing below acts while a menu is open or before a game exists.
      {EVERY_KEY, ANY, board_closed, stop},

      // Layers and the cursor.
      {{VK_UP, VK_DOWN}, MASK_SHIFT, {}, switch_layer},
      {{VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN}, MASK_NONE, {}, move_cursor},

      // Digits place the cursor, the jump keys find the storehouse or the mine exit.
      {DIGITS, ANY, {}, digit_key},
      {{VK_OEM_3, VK_BACK}, MASK_NONE, {}, jump_key},
      {{VK_OEM_3, VK_BACK}, MASK_SHIFT, {}, cheat_box},
      {{VK_OEM_2}, ANY, {}, slash_key},

      {{VK_RETURN}, ANY, {}, enter_on_cell},

      // List menus and land status.
      {{VK_SPACE}, ANY, {}, list_all_jobs},
      {{'Z'}, ANY, {}, say_workers},
      {{'X'}, ANY, {}, say_idle_workers},
      {{'C'}, ANY, {}, say_coins},
      {{'Q'}, ANY, {}, list_quests},
      {{'T'}, ANY, {}, list_tasks},
      {{'I'}, ANY, {}, list_items},
      {{'V'}, MASK_SHIFT, {}, list_food},
      {{'V'}, MASK_NONE, {}, say_energy},

      // Tile lists: G lists goblins on the surface and gems underground.
      {{'W'}, ANY, on_surface, list_cells(WATER)},
      {{'A'}, ANY, on_surface, list_cells(APPLE_TREES)},
      {{'H'}, ANY, on_surface, list_cells(BEE_HIVES)},
      {{'B'}, ANY, on_surface, list_cells(BUILDINGS)},
      {{'R'}, ANY, on_surface, list_cells(HARVEST)},
      {{'L'}, ANY, on_surface, list_cells(LIVESTOCK)},
      {{'D'}, ANY, on_surface, list_cells(DEFENSES)},
      {{'G'}, ANY, on_surface, list_cells(GOBLINS)},
      {{'O'}, ANY, underground, list_cells(ORES)},
      {{'G'}, ANY, underground, list_cells(GEMS)},

      // Lands, market and score.
      {{'P'}, MASK_NONE, {}, open_land_list},
      {{'P'}, MASK_SHIFT, {}, pause_briefly},
      {{'M'}, ANY, {}, open_market},
      {{'S'}, MASK_NONE, {}, say_score},
      {{'S'}, MASK_SHIFT, {}, open_standings},
  };
  return rows;
}

}  // namespace keys
