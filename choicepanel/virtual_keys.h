#pragma once
// The Windows virtual-key codes the key table names. Letters and main-keyboard digits are their
// upper-case character codes ('A' is 65, '0' is 48).

inline constexpr int VK_BACK = 8;
inline constexpr int VK_TAB = 9;
inline constexpr int VK_RETURN = 13;  // main and keypad Enter alike
inline constexpr int VK_CONTROL = 17;
inline constexpr int VK_ESCAPE = 27;
inline constexpr int VK_SPACE = 32;
inline constexpr int VK_PRIOR = 33;  // Page Up
inline constexpr int VK_NEXT = 34;   // Page Down
inline constexpr int VK_END = 35;
inline constexpr int VK_HOME = 36;
inline constexpr int VK_LEFT = 37;
inline constexpr int VK_UP = 38;
inline constexpr int VK_RIGHT = 39;
inline constexpr int VK_DOWN = 40;
inline constexpr int VK_DELETE = 46;
inline constexpr int VK_ADD = 107;       // keypad plus
inline constexpr int VK_SUBTRACT = 109;  // keypad minus
inline constexpr int VK_OEM_PLUS = 187;  // equals/plus
inline constexpr int VK_OEM_COMMA = 188;
inline constexpr int VK_OEM_MINUS = 189;
inline constexpr int VK_OEM_PERIOD = 190;
inline constexpr int VK_OEM_2 = 191;  // slash
inline constexpr int VK_OEM_3 = 192;  // backquote
inline constexpr int VK_OEM_4 = 219;  // left bracket
inline constexpr int VK_OEM_6 = 221;  // right bracket

// Shift masks.
inline constexpr int MASK_NONE = 0;
inline constexpr int MASK_SHIFT = 1;
inline constexpr int MASK_CTRL = 2;
inline constexpr int MASK_ALT = 4;
