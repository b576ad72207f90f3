/*
 * Turns numbers, booleans, texts and absent values into whole or real numbers, and cuts, rounds or
 * scans them. The cutting and rounding operations first settle what their argument is, then keep
 * whole numbers out of double arithmetic, which is exact only up to 2^53. Rounding to places or
 * powers of ten works on digit strings instead of scaling, so a tie is judged on decimal digits. A
 * cast from double to int64 comes only after a range check. Calls share no state.
 */
#include "retrokit/numbers.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "retrokit/charclass.h"
#include "retrokit/decimal.h"
#include "retrokit/utf8.h"

namespace retrokit {

namespace {

constexpr double kTwo63 = 9223372036854775808.0;

// The bounds differ because -2^63 is itself an int64 while 2^63 is one too many; INT64_MAX has no
// exact double to compare with. NaN fails both comparisons. Casting a double outside this range
// would be undefined behaviour.
bool fits_int64(double d) {
  return d >= -kTwo63 && d < kTwo63;
}

// The whole number of a real that has no fraction left.
Num whole_of(double d) {
  // NaN must be tested before the finite check, which it would also fail, or it would be reported
  // as an overflow.
  if (std::isnan(d)) throw ValueError("cannot convert NaN to a whole number");
  if (!std::isfinite(d)) throw OverflowError("cannot convert infinity to a whole number");
  if (!fits_int64(d)) throw OverflowError("number too large for a whole number");
  return Num(static_cast<std::int64_t>(d));
}

// The number that vint and fix work on: texts are read with val first.
Num number_for_cut(const Value& x, const char* op) {
  if (x.is_num()) return x.as_num();
  if (x.is_bool()) return Num(x.as_bool() ? 1 : 0);
  // A text such as "1e400" comes back as a real infinity, so it fails later, in whole_of.
  if (x.is_text()) return val(x.as_text());
  throw ValueError(std::string(op) + " needs a number, not an absent value");
}

// The number of a value that must already be one (sgn, sqr, vround).
Num plain_number(const Value& x, const char* op) {
  if (x.is_num()) return x.as_num();
  if (x.is_bool()) return Num(x.as_bool() ? 1 : 0);
  throw ValueError(std::string(op) + (x.is_text() ? " needs a number, not a text"
                                                  : " needs a number, not an absent value"));
}

// Rounds the whole decimal number `digits` (no sign) plus a fraction to a multiple of 10^k
// (k >= 1), halves to even; `has_fraction` tells whether a nonzero fraction follows the
// digits, which breaks a tie upward.
std::string round_decimal_to_power(const std::string& digits, std::int64_t k, bool has_fraction) {
  const auto len = static_cast<std::int64_t>(digits.size());
  if (len < k) return "0";  // below 10^(k-1), so below half of 10^k
  // With "1250" and k = 2, kept is "12", rest is "50" and half is "50": a tie, and 2 is even, so
  // the result is "1200". When len equals k, kept is empty and counts as an even zero: "50" gives
  // "0" and "51" gives "100".
  std::string kept = digits.substr(0, static_cast<std::size_t>(len - k));
  const std::string rest = digits.substr(static_cast<std::size_t>(len - k));
  const std::string half = "5" + std::string(static_cast<std::size_t>(k - 1), '0');
  // Both strings have exactly k digits, so their text order is their numeric order.
  const int cmp = rest.compare(half);
  const bool last_odd = !kept.empty() && (kept.back() - '0') % 2 == 1;
  const bool up = cmp > 0 || (cmp == 0 && (has_fraction || last_odd));
  if (up) {
    // Adds one with carry: "99" turns into "00", the carry runs off the front, and the inserted 1
    // makes "100".
    std::size_t i = kept.size();
    while (i > 0 && kept[i - 1] == '9') kept[--i] = '0';
    if (i == 0) {
      kept.insert(kept.begin(), '1');
    } else {
      ++kept[i - 1];
    }
  }
  if (kept.empty() || kept.find_first_not_of('0') == std::string::npos) return "0";
  return kept + std::string(static_cast<std::size_t>(k), '0');
}

std::int64_t round_whole_to_power(std::int64_t x, std::int64_t k) {
  const bool neg = x < 0;
  // Negating in unsigned arithmetic gives INT64_MIN its magnitude 2^63, which a signed negation
  // could not hold.
  const std::uint64_t mag = neg ? 0 - static_cast<std::uint64_t>(x) : static_cast<std::uint64_t>(x);
  const std::string r = round_decimal_to_power(std::to_string(mag), k, false);
  std::uint64_t out = 0;
  auto [p, ec] = std::from_chars(r.data(), r.data() + r.size(), out);
  (void)p;
  // The negative side reaches one further. Rounding up can pass the limit: INT64_MAX to tens
  // becomes 9223372036854775810.
  const std::uint64_t limit = neg ? 9223372036854775808ull : 9223372036854775807ull;
  if (ec != std::errc() || out > limit) throw OverflowError("number too large for a whole number");
  return neg ? static_cast<std::int64_t>(0 - out) : static_cast<std::int64_t>(out);
}

// Only the digits before the point are rounded; the fraction is passed on as a flag. 1250.5 with k
// = 2 would look like a tie at "1250", but the flag makes it 1300. The sign is put back last, so
// -4.0 to tens gives -0.0.
double round_real_to_power(double x, std::int64_t k) {
  const double mag = std::fabs(x);
  const double whole = std::trunc(mag);
  const std::string r = round_decimal_to_power(fixed_digits(whole, 0), k, mag != whole);
  return std::copysign(parse_decimal(r), x);
}

// The number of decimal places vround was asked for; absent, false, 0 and 0.0 mean none.
std::int64_t round_digits(const Value& digits) {
  if (digits.is_absent()) return 0;
  if (digits.is_bool()) return digits.as_bool() ? 1 : 0;
  if (digits.is_text()) throw ValueError("vround needs a whole number of places, not a text");
  // Absent, boolean and text values have been dealt with above, so a number is what remains.
  const Num& n = digits.as_num();
  if (n.is_whole()) return n.raw_int();
  if (n.dbl() == 0.0) return 0;
  throw ValueError("vround needs a whole number of places, not a real");
}

}  // namespace

Num vint(const Value& x) {
  const Num n = number_for_cut(x, "vint");
  // A whole number skips the double, which would lose digits above 2^53. Floor takes -3.1 to -4,
  // where fix gives -3.
  return n.is_whole() ? n : whole_of(std::floor(n.dbl()));
}

Num fix(const Value& x) {
  const Num n = number_for_cut(x, "fix");
  return n.is_whole() ? n : whole_of(std::trunc(n.dbl()));
}

// The number of places decides the kind of the result: zero places turn a real into a whole
// number, and thus fail on NaN and infinity; otherwise a real stays real and a whole number stays
// whole.
Num vround(const Value& x, const Value& digits) {
  const Num n = plain_number(x, "vround");
  const std::int64_t places = round_digits(digits);
  if (places == 0) {
    // nearbyint rounds in the default mode, to nearest with ties to even, on the exact value.
    return n.is_whole() ? n : whole_of(std::nearbyint(n.dbl()));
  }
  if (n.is_whole()) {
    return places > 0 ? n : Num(round_whole_to_power(n.raw_int(), -places));
  }
  const double d = n.dbl();
  // NaN and infinity have no digits to round, so they leave before the digit strings are built.
  if (!std::isfinite(d)) return n;
  if (places < 0) return Num(round_real_to_power(d, -places));
  // A double's exact value has at most 1074 decimal places; beyond that nothing changes.
  if (places > 1100) return n;
  // Places lie between 1 and 1100 here, so the cast to int loses nothing. copysign keeps the sign
  // of a result that rounds to zero: -0.04 to one place is -0.0.
  return Num(std::copysign(parse_decimal(fixed_digits(d, static_cast<int>(places))), d));
}

Num sgn(const Value& x) {
  const Num n = plain_number(x, "sgn");
  if (n.is_whole()) return Num(n.raw_int() > 0 ? 1 : (n.raw_int() < 0 ? -1 : 0));
  const double d = n.dbl();
  // NaN and -0.0 fail both comparisons and give 0.
  return Num(d > 0 ? 1 : (d < 0 ? -1 : 0));
}

Num sqr(const Value& x) {
  const Num n = plain_number(x, "sqr");
  const double d = n.dbl();
  if (d < 0) throw ValueError("sqr of a negative number");
  return Num(std::sqrt(d));
}

Num val(std::string_view s) {
  return val_number(s).value_or(Num(0));
}

// Gathers the accepted characters in ASCII form and parses them once at the end: "1e +5" is
// collected as "1e+5" and gives the real 100000.0.
std::optional<Num> val_number(std::string_view s) {
  std::string collected;
  bool seen_digit = false, seen_dot = false, seen_exp = false;
  for (std::size_t i = 0; i < s.size();) {
    const utf8::Decoded d = utf8::decode_at(s, i);
    i += d.len;
    // An invalid byte is read as U+FFFD, which no branch accepts, so it ends the scan.
    const char32_t c = d.valid ? d.cp : 0xFFFD;
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r') continue;
    const int digit = decimal_digit(c);
    if (digit >= 0) {
      collected.push_back(static_cast<char>('0' + digit));
      seen_digit = true;
    } else if (c == '+' || c == '-') {
      // A sign may stand only first or right after the exponent letter, so "5-3" stops at the
      // minus and gives 5.
      if (!collected.empty() && collected.back() != 'e') break;
      collected.push_back(static_cast<char>(c));
    } else if (c == '.') {
      if (seen_dot || seen_exp) break;
      collected.push_back('.');
      seen_dot = true;
    } else if (c == 'e' || c == 'E') {
      if (!seen_digit || seen_exp) break;
      collected.push_back('e');
      seen_exp = true;
    } else {
      break;
    }
  }
  while (!collected.empty() &&
         (collected.back() == '+' || collected.back() == '-' || collected.back() == 'e')) {
    // Drops an exponent that got no digits: "1e+" shrinks to "1". seen_exp stays set, so the
    // result is still the real 1.0.
    collected.pop_back();
  }
  if (!seen_digit) return std::nullopt;
  // Whole texts pass through a double too, so "9007199254740993", which is 2^53 + 1, gives
  // 9007199254740992.
  const double d = parse_decimal(collected);
  if (seen_dot || seen_exp) return Num(d);
  // A whole text beyond 64 bits has no whole number to give; its nearest real stands in.
  if (!std::isfinite(d) || !fits_int64(d)) return Num(d);
  return Num(static_cast<std::int64_t>(d));
}

Value val(const Value& v) {
  if (v.is_text()) return val(v.as_text());
  if (v.is_absent()) return Num(0);
  return v;
}

Value to_num(const Value& x) {
  return x.is_text() ? Value(val(x.as_text())) : x;
}

// Stricter than val: the entire text must be a whole number. Its digits are summed as integers, so
// none are lost above 2^53.
std::int64_t to_whole(const Value& x) {
  if (x.is_bool()) return x.as_bool() ? 1 : 0;
  if (x.is_absent()) throw ValueError("a whole number was needed, not an absent value");
  if (x.is_num()) {
    const Num& n = x.as_num();
    return n.is_whole() ? n.raw_int() : whole_of(std::trunc(n.dbl())).raw_int();
  }
  const std::string& s = x.as_text();
  const auto invalid = [&]() { return ValueError("not a whole number: '" + s + "'"); };
  // Decoding to code points first lets the trimming and the look past an underscore work on
  // characters instead of bytes.
  std::u32string cs;
  for (std::size_t i = 0; i < s.size();) {
    const utf8::Decoded d = utf8::decode_at(s, i);
    if (!d.valid) throw invalid();
    cs.push_back(d.cp);
    i += d.len;
  }
  std::size_t b = 0, e = cs.size();
  while (b < e && is_numeric_space(cs[b])) ++b;
  while (e > b && is_numeric_space(cs[e - 1])) --e;
  bool neg = false;
  if (b < e && (cs[b] == '+' || cs[b] == '-')) neg = cs[b++] == '-';
  if (b == e) throw invalid();
  std::uint64_t mag = 0;
  bool overflow = false;
  for (std::size_t i = b; i < e; ++i) {
    int digit = decimal_digit(cs[i]);
    if (digit < 0) {
      // A single underscore may stand between two digits.
      if (cs[i] != '_' || i == b || i + 1 >= e || decimal_digit(cs[i + 1]) < 0) throw invalid();
      continue;
    }
    // Up to this bound, mag * 10 + 9 still fits in 64 bits. Overflow is only flagged here, so a
    // bad character further on is still reported as an invalid text.
    if (mag > (UINT64_MAX - 9) / 10) overflow = true;
    mag = mag * 10 + static_cast<std::uint64_t>(digit);
  }
  const std::uint64_t limit = neg ? 9223372036854775808ull : 9223372036854775807ull;
  if (overflow || mag > limit) throw OverflowError("number too large for a whole number");
  return neg ? static_cast<std::int64_t>(0 - mag) : static_cast<std::int64_t>(mag);
}

}  // namespace retrokit
