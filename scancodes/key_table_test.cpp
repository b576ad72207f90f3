/*
 * Checks that SDL key presses map to Windows virtual-key codes and that SDL modifier bits fold
 * into a small mask. Events are built in memory, so no real keyboard is involved. One test walks
 * chosen cases, the other sweeps letters and digits and pins the table's size, so adding a key
 * means raising that count.
 */
#include "scancodes/key_table.h"

#include <gtest/gtest.h>

namespace {

// Value-initialization zeroes the fields not set here, the scancode among them, so the expected
// codes must come from the keycode.
SDL_KeyboardEvent press(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
  SDL_KeyboardEvent e{};
  e.type = SDL_KEYDOWN;
  e.state = SDL_PRESSED;
  e.keysym.sym = key;
  e.keysym.mod = modifiers;
  return e;
}

TEST(KeyTableTest, KeysAndModifiersBecomeWindowsCodesAndMask) {
  struct Case {
    SDL_Keycode key;
    Uint16 modifiers;
    // 0 means the key has no code in the table.
    int vk;
    // Shift is 1, Ctrl 2 and Alt 4, whichever side is held: left Ctrl with right Shift gives 2 + 1
    // = 3.
    int mask;
  };
  const Case cases[] = {
      {SDLK_RETURN, KMOD_NONE, 13, 0},
      {SDLK_KP_ENTER, KMOD_NONE, 13, 0},
      {SDLK_LSHIFT, KMOD_LSHIFT, 16, 1},  // a modifier's own press already carries its bit
      {SDLK_RSHIFT, KMOD_RSHIFT, 16, 1},
      {SDLK_RCTRL, KMOD_RCTRL, 17, 2},
      {SDLK_LALT, KMOD_LALT, 18, 4},
      {SDLK_RALT, KMOD_RALT, 18, 4},
      {SDLK_a, KMOD_LCTRL | KMOD_RSHIFT, 65, 3},
      {SDLK_z, KMOD_CAPS, 90, 0},  // lock keys add nothing and letters stay capitals
      {SDLK_HOME, KMOD_RALT, 36, 4},
      {SDLK_9, KMOD_LSHIFT | KMOD_LCTRL | KMOD_LALT, 57, 7},
      {SDLK_KP_0, KMOD_NUM, 96, 0},
      {SDLK_KP_9, KMOD_NONE, 105, 0},
      {SDLK_KP_MINUS, KMOD_NONE, 109, 0},
      {SDLK_F12, KMOD_LGUI | KMOD_MODE, 123, 0},
      {SDLK_PAGEDOWN, KMOD_NONE, 34, 0},
      {SDLK_QUOTE, KMOD_NONE, 222, 0},
      {SDLK_BACKQUOTE, KMOD_NONE, 192, 0},
      {SDLK_PRINTSCREEN, KMOD_NONE, 0, 0},
      {SDLK_LGUI, KMOD_LGUI, 0, 0},
      {SDLK_APPLICATION, KMOD_NONE, 0, 0},
      {SDLK_KP_EQUALS, KMOD_NONE, 0, 0},
      {0xE9, KMOD_NONE, 0, 0},  // a layout whose key gives an accented letter
  };
  for (const Case& c : cases) {
    const SDL_KeyboardEvent e = press(c.key, c.modifiers);
    EXPECT_EQ(vk_from_event(e), c.vk) << SDL_GetKeyName(c.key);
    EXPECT_EQ(shift_state(e.keysym.mod), c.mask) << SDL_GetKeyName(c.key);
  }
}

TEST(KeyTableTest, EveryLetterAndMainRowDigitHasItsCharactersCode) {
  // SDL letter keycodes are lowercase ASCII, the expected codes uppercase: at i = 25, 'z' (122)
  // must give 90.
  for (int i = 0; i < 26; ++i) EXPECT_EQ(vk_from_event(press(SDLK_a + i)), 'A' + i);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(vk_from_event(press(SDLK_0 + i)), '0' + i);
  // 64 named keys, 26 letters and 10 digits: a key listed twice would collapse the count.
  EXPECT_EQ(WL_TO_VK.size(), 100u);
}

}  // namespace
