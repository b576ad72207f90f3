#pragma once
// Windows-1252, the code page of every text file the game reads and writes (settings, saved
// games, the language file, the logs). Texts inside the game are UTF-8.
#include <string>
#include <string_view>

namespace retrokit {

// The character of one byte; the five bytes the code page leaves undefined (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) read as U+FFFD.
char32_t cp1252_char(unsigned char byte);

// Bytes to UTF-8, one character per byte; no byte is ever rejected.
std::string cp1252_decode(std::string_view bytes);

// UTF-8 to bytes; every character the code page cannot hold (U+FFFD included, and each stray
// byte that is no UTF-8) becomes one "?".
std::string cp1252_encode(std::string_view text);

}  // namespace retrokit
