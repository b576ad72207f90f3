#pragma once
// KoColor: a red, green, blue triple, the colour every drawing field holds. Game code also
// hands colours over as one whole number in the Windows layout 0x00BBGGRR (red in the low
// byte), so a colour converts from any number as well.
//
// The channels are not checked here: a channel outside 0..255 is kept as given and only fails
// when something is drawn with it.
#include <cstdint>
#include <type_traits>

#include "retrokit/num.h"

struct KoColor {
  int r = 0;
  int g = 0;
  int b = 0;

  constexpr KoColor() = default;
  constexpr KoColor(int red, int green, int blue) : r(red), g(green), b(blue) {}

  // The packed form: higher bits are ignored, a negative number counts in two's complement
  // (so -1 is white), and a real is cut toward zero first.
  template <typename T, typename std::enable_if<std::is_integral<T>::value, int>::type = 0>
  constexpr KoColor(T packed)  // NOLINT: a number stands for a colour wherever one is asked
      : KoColor(unpack(static_cast<std::int64_t>(packed))) {}
  KoColor(double packed) : KoColor(retrokit::Num(packed)) {}                 // NOLINT
  KoColor(const retrokit::Num& packed) : KoColor(unpack(packed.trunc())) {}  // NOLINT

  bool in_range() const { return r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255; }

  friend constexpr bool operator==(const KoColor& x, const KoColor& y) {
    return x.r == y.r && x.g == y.g && x.b == y.b;
  }
  friend constexpr bool operator!=(const KoColor& x, const KoColor& y) { return !(x == y); }

 private:
  static constexpr KoColor unpack(std::int64_t packed) {
    const auto u = static_cast<std::uint64_t>(packed);
    return KoColor(static_cast<int>(u & 255), static_cast<int>((u >> 8) & 255),
                   static_cast<int>((u >> 16) & 255));
  }
};

// Builds a triple; reals are cut toward zero and the range is left to the drawing operations.
inline KoColor rgb(const retrokit::Num& red, const retrokit::Num& green,
                   const retrokit::Num& blue) {
  auto channel = [](const retrokit::Num& v) -> int {
    const std::int64_t t = v.trunc();
    // Far outside 0..255 is as wrong as just outside; keep it wrong without overflowing int.
    if (t > 1000000) return 1000000;
    if (t < -1000000) return -1000000;
    return static_cast<int>(t);
  };
  return KoColor(channel(red), channel(green), channel(blue));
}
