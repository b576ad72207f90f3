#pragma once
// Test helper: numbers compared by kind and exact value, the sign of a zero included, since
// the kind decides how a number prints.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <ostream>

#include "retrokit/num.h"
#include "retrokit/text.h"

namespace retrokit {

inline void PrintTo(const Num& n, std::ostream* os) {
  *os << (n.is_real() ? "real " : "whole ") << plain_text(Value(n));
}

inline ::testing::AssertionResult SameNum(const Num& got, const Num& want) {
  bool same = got.is_real() == want.is_real();
  if (same && got.is_real()) {
    const double a = got.dbl(), b = want.dbl();
    same = (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
  } else if (same) {
    same = got.raw_int() == want.raw_int();
  }
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got " << (got.is_real() ? "real " : "whole ") << plain_text(Value(got)) << ", want "
         << (want.is_real() ? "real " : "whole ") << plain_text(Value(want));
}

}  // namespace retrokit
