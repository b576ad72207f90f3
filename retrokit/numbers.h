#pragma once
// The number operations every game rule computes with. Whether a result is whole or real is
// part of each operation's contract, because the two print differently (see text.h).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "retrokit/num.h"
#include "retrokit/value.h"

namespace retrokit {

// The greatest whole number not above x; a text is read with val first. A boolean counts as
// 1 or 0. Absent, infinite and NaN values fail.
Num vint(const Value& x);
// x with its fraction cut off toward zero; otherwise as vint.
Num fix(const Value& x);
// With digits counting as 0 (0, 0.0, false or absent): the nearest whole number, halves to
// even. Otherwise a real is rounded to that many decimal places (negative: to tens, hundreds,
// ...) from its exact binary value, halves to even, and stays a real; a whole number stays
// whole. Texts fail; so does a real digits other than 0.0.
Num vround(const Value& x, const Value& digits = Value());
// 1, -1 or 0 (NaN gives 0).
Num sgn(const Value& x);
// The square root, always a real; a negative number fails.
Num sqr(const Value& x);

// The number at the start of a text: blanks, tabs, CR and LF are skipped anywhere, the scan
// stops at the first character that cannot continue a number, and the result is whole unless
// a decimal point or an exponent letter was read. No number gives the whole number 0.
Num val(std::string_view s);
inline Num val(const std::string& s) {
  return val(std::string_view(s));
}
inline Num val(const char* s) {
  return val(std::string_view(s));
}
// val of a text whose scan reads a digit before it stops; none for a text without one, such as
// "", "nan", "inf" or a word, which val reads as 0.
std::optional<Num> val_number(std::string_view s);
// Any value: a text is scanned, absent gives 0, anything else comes back unchanged (a
// boolean stays a boolean).
Value val(const Value& v);
// val of a text; any other value, absent included, comes back unchanged.
Value to_num(const Value& x);

// Whole-number conversion of a count, position, code or loop bound: a real is truncated
// toward zero, a boolean is 1 or 0, a text must hold a whole decimal number (sign, white
// space around it and single underscores between digits allowed). Anything else fails.
std::int64_t to_whole(const Value& x);

}  // namespace retrokit
