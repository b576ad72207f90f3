#pragma once
// Rows of four-byte pixels. Writing past the cache: a picture written whole and not read again
// soon (the canvas, the window) is not first read line by line only to be overwritten; the
// caller ends a run of them with stream_done, after which the writes are seen everywhere. And
// reading rows ahead of the one worked on.
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

inline void stream_row_copy(std::uint32_t* to, const std::uint32_t* from, int n) {
#if defined(__SSE2__)
  int x = 0;
  while (x < n && (reinterpret_cast<std::uintptr_t>(to + x) & 15) != 0) {
    _mm_stream_si32(reinterpret_cast<int*>(to + x), static_cast<int>(from[x]));
    ++x;
  }
  for (; n - x >= 4; x += 4) {
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + x),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)));
  }
  for (; x < n; ++x) _mm_stream_si32(reinterpret_cast<int*>(to + x), static_cast<int>(from[x]));
#else
  std::memcpy(to, from, static_cast<std::size_t>(n) * 4);
#endif
}

inline void stream_row_fill(std::uint32_t* to, int n, std::uint32_t pixel) {
#if defined(__SSE2__)
  const int one = static_cast<int>(pixel);
  int x = 0;
  while (x < n && (reinterpret_cast<std::uintptr_t>(to + x) & 15) != 0) {
    _mm_stream_si32(reinterpret_cast<int*>(to + x), one);
    ++x;
  }
  const __m128i four = _mm_set1_epi32(one);
  for (; n - x >= 4; x += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(to + x), four);
  for (; x < n; ++x) _mm_stream_si32(reinterpret_cast<int*>(to + x), one);
#else
  for (int x = 0; x < n; ++x) to[x] = pixel;
#endif
}

// What a row read ahead is for: to be worked on and perhaps written (kept in the cache), or
// only to be copied elsewhere (kept out of the way of what the cache holds).
enum class ReadAhead { keep, pass_through };

// Asks for the n pixels of a row to be read into the cache while other rows are worked on: a
// short row of a wide picture ends before the processor has learnt to read ahead of itself.
inline void read_row_ahead(const std::uint32_t* row, int n, ReadAhead use = ReadAhead::keep) {
#if defined(__SSE2__)
  const auto* bytes = reinterpret_cast<const char*>(row);
  if (use == ReadAhead::keep) {
    for (int b = 0; b < n * 4; b += 64) _mm_prefetch(bytes + b, _MM_HINT_T0);
  } else {
    for (int b = 0; b < n * 4; b += 64) _mm_prefetch(bytes + b, _MM_HINT_NTA);
  }
#else
  (void)row;
  (void)n;
  (void)use;
#endif
}

inline void stream_done() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}
