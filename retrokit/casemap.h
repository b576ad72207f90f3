#pragma once
// Upper and lower case of UTF-8 texts: ASCII, Latin-1 and Latin Extended-A (which hold every
// letter of Windows-1252, the code page of the game's files), Latin Extended Additional, Greek,
// Cyrillic, Armenian and the full-width Latin letters. One character can become two (the
// sharp s upper-cases to "SS"). Characters outside these tables are left as they are.
#include <string>
#include <string_view>

namespace retrokit {

std::string to_upper(std::string_view s);
// A capital sigma at the end of a word becomes the final sigma.
std::string to_lower(std::string_view s);

}  // namespace retrokit
