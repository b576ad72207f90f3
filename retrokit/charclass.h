#pragma once
// The character classes that numeric texts are read with: decimal digits of any script and
// the white space that may surround a number.
#include <string>

namespace retrokit {

// The value 0 to 9 of a decimal digit of any script, or -1.
int decimal_digit(char32_t cp);

// White space around a whole number or a numeric literal.
bool is_numeric_space(char32_t cp);

}  // namespace retrokit
