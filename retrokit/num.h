#pragma once
// Num: the number held by the game's tables and passed between its rules.
//
// A number is either whole (exact, 64 bits) or real (an IEEE double), and which one it is
// survives arithmetic the way the rules expect: whole op whole stays whole, anything with a
// real becomes real, and "/" always gives a real. The kind matters because the text forms of
// the two differ (the real 2.0 prints as "2.0" in the plain form), see text.h.
#include <cmath>
#include <cstdint>
#include <type_traits>

#include "retrokit/errors.h"

namespace retrokit {

class Num {
 public:
  constexpr Num() : real_(false), i_(0) {}
  template <typename T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
  constexpr Num(T v)  // NOLINT: numbers mix freely with C++ whole numbers
      : real_(false), i_(static_cast<std::int64_t>(v)) {}
  constexpr Num(double v) : real_(true), d_(v) {}  // NOLINT
  constexpr Num(float v) : real_(true), d_(v) {}   // NOLINT

  static constexpr Num whole(std::int64_t v) { return Num(v); }
  static constexpr Num real(double v) { return Num(v); }

  constexpr bool is_real() const { return real_; }
  constexpr bool is_whole() const { return !real_; }

  // The value as a double (a whole number converts exactly up to 2^53).
  constexpr double dbl() const { return real_ ? d_ : static_cast<double>(i_); }

  // The whole value; a real must have no fraction and fit 64 bits, or this fails.
  std::int64_t whole_value() const;
  // The whole part, truncated toward zero (a real that does not fit fails).
  std::int64_t trunc() const;
  // Raw whole payload (only meaningful when is_whole(); 0 for a real).
  constexpr std::int64_t raw_int() const { return real_ ? 0 : i_; }

  bool truthy() const { return real_ ? d_ != 0.0 : i_ != 0; }

  Num& operator+=(const Num& o) { return *this = *this + o; }
  Num& operator-=(const Num& o) { return *this = *this - o; }
  Num& operator*=(const Num& o) { return *this = *this * o; }
  Num& operator/=(const Num& o) { return *this = *this / o; }

  friend Num operator+(const Num& a, const Num& b);
  friend Num operator-(const Num& a, const Num& b);
  friend Num operator*(const Num& a, const Num& b);
  // True division: always a real; division by zero fails.
  friend Num operator/(const Num& a, const Num& b);
  friend Num operator-(const Num& a);

  // Inline: the rules compare numbers in every loop over a table.
  friend bool operator==(const Num& a, const Num& b) {
    if (!a.real_ && !b.real_) return a.i_ == b.i_;
    return a.dbl() == b.dbl();
  }
  friend bool operator!=(const Num& a, const Num& b) { return !(a == b); }
  friend bool operator<(const Num& a, const Num& b) {
    if (!a.real_ && !b.real_) return a.i_ < b.i_;
    return a.dbl() < b.dbl();
  }
  friend bool operator>(const Num& a, const Num& b) { return b < a; }
  friend bool operator<=(const Num& a, const Num& b) { return !(b < a); }
  friend bool operator>=(const Num& a, const Num& b) { return !(a < b); }

 private:
  bool real_;
  // One or the other, as real_ says: the game's tables hold millions of numbers.
  union {
    std::int64_t i_;
    double d_;
  };
};

// Floor division and modulo with the sign of the divisor, as the rules' arithmetic has them.
Num floordiv(const Num& a, const Num& b);
Num mod(const Num& a, const Num& b);

}  // namespace retrokit
