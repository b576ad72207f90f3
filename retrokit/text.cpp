/*
 * Turns values into text and cuts, searches, measures and tests UTF-8 text by character. Count and
 * TextArg arguments arrive already converted by their own constructors. Cutting and searching turn
 * positions from 1 into character indices from 0, then into byte offsets for the string operation,
 * and a match is turned back the same way. Sums that a caller's count could overflow are made in
 * 128 bits.
 */
#include "retrokit/text.h"

#include <cmath>
#include <filesystem>
#include <system_error>

#include "retrokit/casemap.h"
#include "retrokit/charclass.h"
#include "retrokit/utf8.h"

namespace retrokit {

namespace {

// Must run before is_whole_real and the casts: infinity equals its own truncation and would pass
// as whole.
void require_finite(double d) {
  if (std::isnan(d)) throw ValueError("cannot convert NaN to a whole number");
  if (std::isinf(d)) throw OverflowError("cannot convert infinity to a whole number");
}

// The digits of a real without fraction, at any magnitude (-0.0 gives "0").
std::string whole_real_digits(double d) {
  // Casting a double of 2^63 (about 9.22e18) or more to int64 is undefined, so the cast stops a
  // little below that.
  if (std::fabs(d) < 9.2e18) return std::to_string(static_cast<std::int64_t>(d));
  return fixed_digits(d, 0);
}

bool is_whole_real(double d) {
  return d == std::trunc(d);
}

std::string bool_text(bool b) {
  return b ? "True" : "False";
}

// Clamps a position computed from user counts into [lo, hi] without overflowing.
std::int64_t clamp128(__int128 v, std::int64_t lo, std::int64_t hi) {
  return v < lo ? lo : (v > hi ? hi : static_cast<std::int64_t>(v));
}

std::int64_t find_from(std::string_view s, std::string_view find, std::int64_t start) {
  const auto len = static_cast<std::int64_t>(utf8::length(s));
  // Start 1 is index 0. A start of 0 or below wraps once from the end: in "hello", 0 gives -1 + 5
  // = 4, the last character. What is still negative then becomes the beginning.
  __int128 b = static_cast<__int128>(start) - 1;
  if (b < 0) {
    b += len;
    if (b < 0) b = 0;
  }
  // An index equal to len stays allowed, so that an empty find can match just after the last
  // character.
  if (b > len) return 0;
  if (find.empty()) return static_cast<std::int64_t>(b) + 1;
  const std::size_t off = utf8::offset_of(s, static_cast<std::size_t>(b));
  const std::size_t pos = s.find(find, off);
  if (pos == std::string_view::npos) return 0;
  return static_cast<std::int64_t>(utf8::index_of(s, pos)) + 1;
}

// A real literal as isnumeric accepts it, on characters already trimmed.
bool is_real_literal(const std::u32string& c) {
  std::size_t i = 0;
  const std::size_t n = c.size();
  if (i < n && (c[i] == '+' || c[i] == '-')) ++i;
  std::string word;
  // Nine characters are one more than "infinity" has. A character outside ASCII ends the word
  // early, and the length test below then rejects it.
  for (std::size_t k = i; k < n && word.size() < 9; ++k) {
    if (c[k] >= 0x80) break;
    word.push_back(static_cast<char>(c[k] >= 'A' && c[k] <= 'Z' ? c[k] + 32 : c[k]));
  }
  if (i + word.size() == n && (word == "inf" || word == "infinity" || word == "nan")) {
    return true;
  }
  const auto is_digit = [&](std::size_t k) { return k < n && decimal_digit(c[k]) >= 0; };
  // A run of digits, single underscores allowed between two digits.
  const auto digit_run = [&](std::size_t& k) {
    // An underscore is taken only when a digit follows, so "1_" and "1__0" stop there and fail the
    // final i == n.
    if (!is_digit(k)) return false;
    ++k;
    while (is_digit(k) || (k < n && c[k] == '_' && is_digit(k + 1))) ++k;
    return true;
  };
  if (is_digit(i)) {
    digit_run(i);
    if (i < n && c[i] == '.') {
      ++i;
      if (is_digit(i)) digit_run(i);
    }
  } else if (i < n && c[i] == '.' && is_digit(i + 1)) {
    ++i;
    digit_run(i);
  } else {
    return false;
  }
  if (i < n && (c[i] == 'e' || c[i] == 'E')) {
    ++i;
    if (i < n && (c[i] == '+' || c[i] == '-')) ++i;
    if (!digit_run(i)) return false;
  }
  return i == n;
}

}  // namespace

std::string cstr_variant(const Value& x) {
  if (x.is_text()) return x.as_text();
  if (x.is_bool()) return bool_text(x.as_bool());
  if (x.is_absent()) return "None";
  const Num& n = x.as_num();
  if (n.is_whole()) return std::to_string(n.raw_int());
  const double d = n.dbl();
  require_finite(d);
  // Below 1e15 the cast is exact and drops both the point and the sign of -0.0. From 1e15 on the
  // real keeps its shortest form.
  if (is_whole_real(d) && std::fabs(d) < 1e15) return std::to_string(static_cast<std::int64_t>(d));
  return shortest_real(d);
}

std::string plain_text(const Value& x) {
  if (x.is_text()) return x.as_text();
  if (x.is_bool()) return bool_text(x.as_bool());
  if (x.is_absent()) return "None";
  const Num& n = x.as_num();
  if (n.is_whole()) return std::to_string(n.raw_int());
  const double d = n.dbl();
  // Answered before shortest_real, so that this form has a text for every real, where cstr_variant
  // and ko_str throw.
  if (std::isnan(d)) return "nan";
  if (std::isinf(d)) return d < 0 ? "-inf" : "inf";
  return shortest_real(d);
}

std::string ko_str(const Value& x) {
  if (x.is_text()) {
    const std::string& s = x.as_text();
    return !s.empty() && s[0] == '-' ? s : " " + s;
  }
  if (x.is_bool()) return " " + bool_text(x.as_bool());
  if (x.is_absent()) return " None";
  const Num& n = x.as_num();
  std::string t;
  if (n.is_whole()) {
    t = std::to_string(n.raw_int());
  } else {
    const double d = n.dbl();
    require_finite(d);
    t = is_whole_real(d) ? whole_real_digits(d) : shortest_real(d);
  }
  return t[0] == '-' ? t : " " + t;
}

std::string left(TextArg s, Count n) {
  if (n.get() <= 0) return "";
  const std::string_view v = s.view();
  return std::string(v.substr(0, utf8::offset_of(v, static_cast<std::size_t>(n.get()))));
}

std::string right(TextArg s, Count n) {
  if (n.get() <= 0) return "";
  const std::string_view v = s.view();
  const auto len = static_cast<std::int64_t>(utf8::length(v));
  if (n.get() >= len) return std::string(v);
  return std::string(v.substr(utf8::offset_of(v, static_cast<std::size_t>(len - n.get()))));
}

std::string mid(TextArg s, Count start, OptCount length) {
  const std::string_view v = s.view();
  const auto len = static_cast<std::int64_t>(utf8::length(v));
  // The test comes before the subtraction, so the lowest int64 start cannot overflow.
  const std::int64_t b = start.get() < 1 ? 0 : start.get() - 1;
  if (b >= len) return "";
  std::int64_t e = len;
  if (length.get()) {
    // The length is added to the start first, and only a negative sum counts from the end. In
    // "hello", start 1 with length -2 gives 0 - 2 + 5 = 3, so "hel"; start 3 gives 2 - 2 = 0, so
    // "".
    __int128 end = static_cast<__int128>(b) + *length.get();
    if (end < 0) end += len;
    e = clamp128(end, 0, len);
    if (e <= b) return "";
  }
  const std::size_t from = utf8::offset_of(v, static_cast<std::size_t>(b));
  const std::size_t to = utf8::offset_of(v, static_cast<std::size_t>(e));
  return std::string(v.substr(from, to - from));
}

std::int64_t instr(const Value& start, TextArg s, TextArg find) {
  if (s.absent() || find.absent()) {
    // Read as the two-argument call: the first argument is the text.
    const TextArg text(start);
    // When only s is absent, find is still the search string; otherwise s has moved into its
    // place.
    if (!find.absent()) return find_from(text.view(), find.view(), 1);
    if (!s.absent()) return find_from(text.view(), s.view(), 1);
    throw ValueError("instr needs a search string");
  }
  return find_from(s.view(), find.view(), to_whole(start));
}

std::int64_t instr(TextArg s, TextArg find) {
  if (find.absent()) throw ValueError("instr needs a search string");
  return find_from(s.view(), find.view(), 1);
}

std::int64_t instrrev(const Value& s, const Value& find, const Value& start) {
  if (!s.is_text() || !find.is_text()) throw ValueError("instrrev needs two texts");
  const std::string& text = s.as_text();
  const std::string& f = find.as_text();
  const auto len = static_cast<std::int64_t>(utf8::length(text));
  std::int64_t e = len;
  // Only -1 means the whole text. A start of -2 in "ababa" gives -2 + 5 = 3, so just "aba" is
  // searched.
  if (!(start.is_num() && start.as_num() == Num(-1))) {
    __int128 end = to_whole(start);
    if (end < 0) end += len;
    e = clamp128(end, 0, len);
  }
  if (f.empty()) return e + 1;
  const std::size_t end_byte = utf8::offset_of(text, static_cast<std::size_t>(e));
  // Without this test the unsigned subtraction below would wrap. rfind takes the last byte where a
  // match may start: for "ab" within the first 3 characters of "ababa" that is 1, so the match at
  // byte 0 is found and gives 1.
  if (f.size() > end_byte) return 0;
  const std::size_t pos = text.rfind(f, end_byte - f.size());
  if (pos == std::string::npos) return 0;
  return static_cast<std::int64_t>(utf8::index_of(text, pos)) + 1;
}

std::string replace(PlainTextArg s, PlainTextArg find, PlainTextArg repl) {
  const std::string_view v = s.view(), f = find.view(), r = repl.view();
  std::string out;
  if (f.empty()) {
    for (std::size_t i = 0; i < v.size();) {
      const std::size_t n = utf8::decode_at(v, i).len;
      out += r;
      out += v.substr(i, n);
      i += n;
    }
    out += r;
    return out;
  }
  std::size_t i = 0;
  for (std::size_t pos; (pos = v.find(f, i)) != std::string_view::npos; i = pos + f.size()) {
    out += v.substr(i, pos - i);
    out += r;
  }
  out += v.substr(i);
  return out;
}

std::string lcase(PlainTextArg s) {
  return to_lower(s.view());
}
std::string ucase(PlainTextArg s) {
  return to_upper(s.view());
}

// TextArg uses the text form, so the real 2.0 measures 1, not 3.
std::int64_t kolen(TextArg x) {
  return static_cast<std::int64_t>(utf8::length(x.view()));
}

bool isnumeric(const Value& x) {
  if (x.is_num() || x.is_bool()) return true;
  if (!x.is_text()) return false;
  const std::string& s = x.as_text();
  std::u32string c;
  for (std::size_t i = 0; i < s.size();) {
    const utf8::Decoded d = utf8::decode_at(s, i);
    if (!d.valid) return false;
    c.push_back(d.cp);
    i += d.len;
  }
  std::size_t b = 0, e = c.size();
  while (b < e && is_numeric_space(c[b])) ++b;
  while (e > b && is_numeric_space(c[e - 1])) --e;
  return is_real_literal(c.substr(b, e - b));
}

std::string kodir(const std::string& path) {
  if (path.empty()) return "";
  std::error_code ec;
  const std::filesystem::path p(path);
  // With an error_code a failed lookup reads as false instead of throwing, so such a path gives
  // "".
  if (!std::filesystem::exists(p, ec) || std::filesystem::is_directory(p, ec)) return "";
  // Both separators count on every platform. Without one, a drive prefix is cut: "C:save1" gives
  // "save1".
  const std::size_t sep = path.find_last_of("/\\");
  if (sep != std::string::npos) return path.substr(sep + 1);
  const bool drive = path.size() >= 2 && path[1] == ':' &&
                     ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
  return drive ? path.substr(2) : path;
}

std::string kochr(Count n) {
  const std::int64_t cp = n.get();
  if (cp < 0 || cp > 0x10FFFF) throw ValueError("kochr: code point out of range");
  if (cp >= 0xD800 && cp <= 0xDFFF) throw ValueError("kochr: a lone surrogate is no character");
  std::string out;
  utf8::append(out, static_cast<char32_t>(cp));
  return out;
}

std::int64_t koasc(const Value& s) {
  if (!s.is_text()) throw ValueError("koasc needs a text");
  if (s.as_text().empty()) throw ValueError("koasc of an empty text");
  return utf8::decode_at(s.as_text(), 0).cp;
}

std::string kospace(Count n) {
  if (n.get() <= 0) return "";
  // Far beyond any text the game shows; an allocation this large would only fail.
  if (n.get() > (std::int64_t{1} << 31)) throw OverflowError("kospace: too many blanks");
  return std::string(static_cast<std::size_t>(n.get()), ' ');
}

KoFor::KoFor(std::int64_t start, std::int64_t stop, std::int64_t step)
    : start_(start), step_(step), count_(0) {
  if (step == 0) throw ValueError("kofor: the step must not be 0");
  // Counting the values up front lets the iterators compare indices, so stop may be INT64_MAX
  // without overflow. The full int64 range in steps of 1 has 2^64 values, hence the 128-bit count.
  // From 1 to 10 by 3 it is 9 / 3 + 1 = 4; a step leading away from stop leaves 0.
  const __int128 span = static_cast<__int128>(stop) - start;
  if ((step > 0 && span >= 0) || (step < 0 && span <= 0)) {
    count_ = static_cast<unsigned __int128>(span / step) + 1;
  }
}

KoFor kofor(Count start, Count stop, Count step) {
  const std::int64_t st = step.get();  // the step is checked before the bounds are used
  return KoFor(start.get(), stop.get(), st);
}

}  // namespace retrokit
