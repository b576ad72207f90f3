#pragma once
// Where two rows of four-byte pixels differ: a picture drawn again with little changed (a
// cursor that moved, a panel's clock) sends, and hands on to the window, only that.
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rowdiff {

#if defined(__SSE2__)
// Whether the four pixels at p and q are all the same.
inline bool same_four(const std::uint32_t* p, const std::uint32_t* q) {
  const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
  const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
  return _mm_movemask_epi8(_mm_cmpeq_epi32(a, b)) == 0xFFFF;
}

// Whether the sixteen pixels at p and q are all the same.
inline bool same_sixteen(const std::uint32_t* p, const std::uint32_t* q) {
  __m128i all = _mm_set1_epi32(-1);
  for (int i = 0; i < 16; i += 4) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + i));
    all = _mm_and_si128(all, _mm_cmpeq_epi32(a, b));
  }
  return _mm_movemask_epi8(all) == 0xFFFF;
}
#endif

}  // namespace rowdiff

// The pixels [first, end) of the n at `now` and `was` hold every one that differs; false, with
// neither set, when none does.
inline bool differing_span(const std::uint32_t* now, const std::uint32_t* was, int n, int& first,
                           int& end) {
  int x = 0;
#if defined(__SSE2__)
  while (n - x >= 16 && rowdiff::same_sixteen(now + x, was + x)) x += 16;
  while (n - x >= 4 && rowdiff::same_four(now + x, was + x)) x += 4;
#endif
  while (x < n && now[x] == was[x]) ++x;
  if (x == n) return false;
  int y = n;
#if defined(__SSE2__)
  while (y - x >= 16 && rowdiff::same_sixteen(now + y - 16, was + y - 16)) y -= 16;
  while (y - x >= 4 && rowdiff::same_four(now + y - 4, was + y - 4)) y -= 4;
#endif
  while (now[y - 1] == was[y - 1]) --y;
  first = x;
  end = y;
  return true;
}
