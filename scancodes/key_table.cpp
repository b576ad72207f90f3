#include "scancodes/key_table.h"

namespace {

struct KeyRow {
  SDL_Keycode key;
  int vk;
};

// Every key the game can tell apart besides the letters and the main-row digits.
constexpr KeyRow kNamedKeys[] = {
    {SDLK_BACKSPACE, 8},       // VK_BACK
    {SDLK_TAB, 9},             // VK_TAB
    {SDLK_RETURN, 13},         // VK_RETURN
    {SDLK_KP_ENTER, 13},       // VK_RETURN: the game cannot tell the two Enter keys apart
    {SDLK_PAUSE, 19},          // VK_PAUSE
    {SDLK_CAPSLOCK, 20},       // VK_CAPITAL
    {SDLK_ESCAPE, 27},         // VK_ESCAPE
    {SDLK_SPACE, 32},          // VK_SPACE
    {SDLK_PAGEUP, 33},         // VK_PRIOR
    {SDLK_PAGEDOWN, 34},       // VK_NEXT
    {SDLK_END, 35},            // VK_END
    {SDLK_HOME, 36},           // VK_HOME
    {SDLK_LEFT, 37},           // VK_LEFT
    {SDLK_UP, 38},             // VK_UP
    {SDLK_RIGHT, 39},          // VK_RIGHT
    {SDLK_DOWN, 40},           // VK_DOWN
    {SDLK_INSERT, 45},         // VK_INSERT
    {SDLK_DELETE, 46},         // VK_DELETE
    {SDLK_KP_0, 96},           // VK_NUMPAD0
    {SDLK_KP_1, 97},           // VK_NUMPAD1
    {SDLK_KP_2, 98},           // VK_NUMPAD2
    {SDLK_KP_3, 99},           // VK_NUMPAD3
    {SDLK_KP_4, 100},          // VK_NUMPAD4
    {SDLK_KP_5, 101},          // VK_NUMPAD5
    {SDLK_KP_6, 102},          // VK_NUMPAD6
    {SDLK_KP_7, 103},          // VK_NUMPAD7
    {SDLK_KP_8, 104},          // VK_NUMPAD8
    {SDLK_KP_9, 105},          // VK_NUMPAD9
    {SDLK_KP_MULTIPLY, 106},   // VK_MULTIPLY
    {SDLK_KP_PLUS, 107},       // VK_ADD
    {SDLK_KP_MINUS, 109},      // VK_SUBTRACT
    {SDLK_KP_PERIOD, 110},     // VK_DECIMAL
    {SDLK_KP_DIVIDE, 111},     // VK_DIVIDE
    {SDLK_F1, 112},            // VK_F1
    {SDLK_F2, 113},            // VK_F2
    {SDLK_F3, 114},            // VK_F3
    {SDLK_F4, 115},            // VK_F4
    {SDLK_F5, 116},            // VK_F5
    {SDLK_F6, 117},            // VK_F6
    {SDLK_F7, 118},            // VK_F7
    {SDLK_F8, 119},            // VK_F8
    {SDLK_F9, 120},            // VK_F9
    {SDLK_F10, 121},           // VK_F10
    {SDLK_F11, 122},           // VK_F11
    {SDLK_F12, 123},           // VK_F12
    {SDLK_NUMLOCKCLEAR, 144},  // VK_NUMLOCK
    {SDLK_SCROLLLOCK, 145},    // VK_SCROLL
    {SDLK_LSHIFT, 16},         // VK_SHIFT
    {SDLK_RSHIFT, 16},         // VK_SHIFT
    {SDLK_LCTRL, 17},          // VK_CONTROL
    {SDLK_RCTRL, 17},          // VK_CONTROL
    {SDLK_LALT, 18},           // VK_MENU
    {SDLK_RALT, 18},           // VK_MENU
    {SDLK_SEMICOLON, 186},     // VK_OEM_1
    {SDLK_EQUALS, 187},        // VK_OEM_PLUS
    {SDLK_COMMA, 188},         // VK_OEM_COMMA
    {SDLK_MINUS, 189},         // VK_OEM_MINUS
    {SDLK_PERIOD, 190},        // VK_OEM_PERIOD
    {SDLK_SLASH, 191},         // VK_OEM_2
    {SDLK_BACKQUOTE, 192},     // VK_OEM_3
    {SDLK_LEFTBRACKET, 219},   // VK_OEM_4
    {SDLK_BACKSLASH, 220},     // VK_OEM_5
    {SDLK_RIGHTBRACKET, 221},  // VK_OEM_6
    {SDLK_QUOTE, 222},         // VK_OEM_7
};

std::unordered_map<SDL_Keycode, int> build_table() {
  std::unordered_map<SDL_Keycode, int> table;
  for (const KeyRow& row : kNamedKeys) table.emplace(row.key, row.vk);
  // A letter key has one code for both cases, so a letter always gives its capital's code.
  for (int i = 0; i < 26; ++i) table.emplace(SDLK_a + i, 'A' + i);
  for (int i = 0; i < 10; ++i) table.emplace(SDLK_0 + i, '0' + i);
  return table;
}

}  // namespace

const std::unordered_map<SDL_Keycode, int> WL_TO_VK = build_table();

int vk_from_event(const SDL_KeyboardEvent& event) {
  const auto found = WL_TO_VK.find(event.keysym.sym);
  return found == WL_TO_VK.end() ? 0 : found->second;
}

int shift_state(Uint16 modifiers) {
  int mask = 0;
  if (modifiers & KMOD_SHIFT) mask += 1;
  if (modifiers & KMOD_CTRL) mask += 2;
  if (modifiers & KMOD_ALT) mask += 4;
  return mask;
}
