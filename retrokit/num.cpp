/*
 * Does the arithmetic and conversions of Num so that cases C++ leaves undefined for 64-bit numbers
 * end in an error or a defined result. Apart from "/", which always works in doubles, the
 * two-operand functions use doubles when either side is real and exact whole numbers otherwise.
 */
#include "retrokit/num.h"

#include <limits>

namespace retrokit {

namespace {

constexpr double kTwo63 = 9223372036854775808.0;

// The upper bound is left out because 2^63 itself does not fit, while the largest int64 has no
// exact double to compare with. NaN gives false.
bool fits_int64(double d) {
  return d >= -kTwo63 && d < kTwo63;
}

}  // namespace

std::int64_t Num::whole_value() const {
  if (!real_) return i_;
  if (!std::isfinite(d_) || d_ != std::trunc(d_)) {
    throw ValueError("a whole number was needed, not a fraction");
  }
  if (!fits_int64(d_)) throw OverflowError("number too large for a whole number");
  return static_cast<std::int64_t>(d_);
}

std::int64_t Num::trunc() const {
  if (!real_) return i_;
  if (std::isnan(d_)) throw ValueError("cannot convert NaN to a whole number");
  if (!std::isfinite(d_) || !fits_int64(std::trunc(d_))) {
    throw OverflowError("number too large for a whole number");
  }
  return static_cast<std::int64_t>(std::trunc(d_));
}

Num operator+(const Num& a, const Num& b) {
  if (a.real_ || b.real_) return Num(a.dbl() + b.dbl());
  std::int64_t r;
  if (__builtin_add_overflow(a.i_, b.i_, &r)) throw OverflowError("whole number overflow");
  return Num(r);
}

Num operator-(const Num& a, const Num& b) {
  if (a.real_ || b.real_) return Num(a.dbl() - b.dbl());
  std::int64_t r;
  if (__builtin_sub_overflow(a.i_, b.i_, &r)) throw OverflowError("whole number overflow");
  return Num(r);
}

Num operator*(const Num& a, const Num& b) {
  if (a.real_ || b.real_) return Num(a.dbl() * b.dbl());
  std::int64_t r;
  if (__builtin_mul_overflow(a.i_, b.i_, &r)) throw OverflowError("whole number overflow");
  return Num(r);
}

Num operator/(const Num& a, const Num& b) {
  if (b.dbl() == 0.0) throw ZeroDivisionError("division by zero");
  return Num(a.dbl() / b.dbl());
}

Num operator-(const Num& a) {
  if (a.real_) return Num(-a.d_);
  if (a.i_ == std::numeric_limits<std::int64_t>::min())
    throw OverflowError("whole number overflow");
  return Num(-a.i_);
}

Num floordiv(const Num& a, const Num& b) {
  if (b.dbl() == 0.0) throw ZeroDivisionError("division by zero");
  if (a.is_real() || b.is_real()) return Num(std::floor(a.dbl() / b.dbl()));
  std::int64_t x = a.raw_int(), y = b.raw_int();
  if (x == std::numeric_limits<std::int64_t>::min() && y == -1) {
    throw OverflowError("whole number overflow");
  }
  std::int64_t q = x / y;
  // C++ division truncates: -7 / 2 gives -3 with remainder -1, and the differing signs bring it
  // down to -4.
  if ((x % y != 0) && ((x < 0) != (y < 0))) --q;
  return Num(q);
}

Num mod(const Num& a, const Num& b) {
  if (b.dbl() == 0.0) throw ZeroDivisionError("modulo by zero");
  if (a.is_real() || b.is_real()) {
    double r = std::fmod(a.dbl(), b.dbl());
    // fmod keeps the sign of the dividend: -7.5 by 2 leaves -1.5, and adding the divisor gives
    // 0.5.
    if (r != 0.0 && ((r < 0) != (b.dbl() < 0))) r += b.dbl();
    return Num(r);
  }
  std::int64_t x = a.raw_int(), y = b.raw_int();
  // The smallest int64 % -1 is undefined in C++, and the remainder by -1 is 0 for every whole
  // number.
  if (y == -1) return Num(0);
  std::int64_t r = x % y;
  if (r != 0 && ((r < 0) != (y < 0))) r += y;
  return Num(r);
}

}  // namespace retrokit
