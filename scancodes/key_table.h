#pragma once
// Key mapping: the game's key handling speaks Windows virtual-key codes with a shift mask
// (1 Shift, 2 Ctrl, 4 Alt), so every key press of the window library is turned into that pair
// before it reaches the game. A key without a code maps to 0 and is dropped by the caller.
#include <SDL.h>

#include <unordered_map>

// From the library's key code (the key's symbol in the current layout) to the virtual-key
// code; several keys share a code (both Enter keys, left and right modifiers).
extern const std::unordered_map<SDL_Keycode, int> WL_TO_VK;

// The virtual-key code of the pressed key, or 0 when it has none.
int vk_from_event(const SDL_KeyboardEvent& event);

// The shift mask of the library's modifier flags; lock keys and the Windows keys add nothing.
int shift_state(Uint16 modifiers);
