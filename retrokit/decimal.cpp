/*
 * Reads decimal text into doubles and writes doubles as text through from_chars and to_chars, so
 * the locale has no effect on the decimal point. A number too large or too small for a double is
 * read as infinity or zero with its sign kept, while text that does not start as a number throws
 * ValueError. The functions share no state.
 */
#include "retrokit/decimal.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "retrokit/errors.h"

namespace retrokit {

namespace {

// Which way a text that from_chars found out of range lies: its decimal order of magnitude
// above 0 means an overflow, otherwise an underflow.
bool overflows(std::string_view text) {
  std::size_t epos = text.find_first_of("eE");
  std::string_view mant = text.substr(0, epos);
  long long exp = 0;
  if (epos != std::string_view::npos) {
    std::string_view e = text.substr(epos + 1);
    bool neg = !e.empty() && e[0] == '-';
    if (!e.empty() && (e[0] == '-' || e[0] == '+')) e.remove_prefix(1);
    for (char c : e) {
      exp = exp * 10 + (c - '0');
      // Stopping here keeps a long run of exponent digits from overflowing exp.
      if (exp > 1000000000) break;
    }
    if (neg) exp = -exp;
  }
  const std::size_t dot = mant.find('.');
  const std::string_view ip = mant.substr(0, dot);
  const std::size_t nz = ip.find_first_not_of("0+-");
  // Digits before the point add to the exponent: 12e400 gives 400 + 2, an overflow, and 1e-400
  // gives -399, an underflow.
  if (nz != std::string_view::npos) return exp + static_cast<long long>(ip.size() - nz) > 0;
  if (dot == std::string_view::npos) return false;
  const std::size_t fz = mant.find_first_not_of('0', dot + 1);
  // Zeros after the point take from it: in 0.001e400 the 1 is in the third place, so 400 - 3 + 1 =
  // 398.
  return exp - static_cast<long long>(fz - dot) + 1 > 0;
}

}  // namespace

double parse_decimal(std::string_view text) {
  bool neg = false;
  std::string_view t = text;
  // from_chars takes no leading plus. Holding the sign apart also lets a negative underflow come
  // back as -0.0.
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    neg = t[0] == '-';
    t.remove_prefix(1);
  }
  double d = 0.0;
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), d);
  (void)p;
  if (ec == std::errc::result_out_of_range) {
    d = overflows(t) ? std::numeric_limits<double>::infinity() : 0.0;
  } else if (ec != std::errc()) {
    throw ValueError("not a decimal number: '" + std::string(text) + "'");
  }
  return neg ? -d : d;
}

std::string fixed_digits(double x, int places) {
  // 309 digits before the point at most, a sign and a point.
  std::string buf(static_cast<std::size_t>(places) + 320, '\0');
  // The exact binary value is rounded, so 1.005 to two places gives 1.00.
  const auto [p, ec] =
      std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, places);
  if (ec != std::errc()) throw ValueError("number cannot be written in fixed notation");
  buf.resize(static_cast<std::size_t>(p - buf.data()));
  return buf;
}

std::string shortest_real(double x) {
  // Shortest round-trip digits in the form "d.ddde+XX"; ties go to the nearest digits.
  char buf[64];
  const auto [p, ec] =
      std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific);
  (void)ec;
  const std::string_view sci(buf, static_cast<std::size_t>(p - buf));
  const std::size_t epos = sci.find('e');
  std::string digits;
  for (char c : sci.substr(0, epos)) {
    if (c != '.') digits.push_back(c);
  }
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  const int exp10 = std::atoi(std::string(sci.substr(epos + 1)).c_str());
  const int k = static_cast<int>(digits.size());
  const int pt = digits == "0" ? 1 : exp10 + 1;  // the value is 0.d1d2...dk times 10^pt

  // The digits were made from fabs(x); signbit sees the sign even on zero, so -0.0 keeps its
  // minus.
  std::string out = std::signbit(x) ? "-" : "";
  // Values from 0.0001 up to, but not including, 1e16 are written without an exponent: 1500 has
  // digits 15 and pt 4, giving 1500.0, while 0.00001 has pt -4 and becomes 1e-05.
  if (pt > -4 && pt <= 16) {
    if (pt <= 0) {
      out += "0." + std::string(static_cast<std::size_t>(-pt), '0') + digits;
    } else if (pt < k) {
      out += digits.substr(0, static_cast<std::size_t>(pt)) + "." +
             digits.substr(static_cast<std::size_t>(pt));
    } else {
      out += digits + std::string(static_cast<std::size_t>(pt - k), '0') + ".0";
    }
    return out;
  }
  out += digits[0];
  if (k > 1) out += "." + digits.substr(1);
  const int e = pt - 1;
  out += e < 0 ? "e-" : "e+";
  const std::string ed = std::to_string(e < 0 ? -e : e);
  out += (ed.size() < 2 ? "0" : "") + ed;
  return out;
}

}  // namespace retrokit
