// The hand blend of a text line, four pixels at a time; the library's blit for what it does not
// fit.
#include "canvas/text_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Red and blue are mixed in one multiplication, green in another. Where a source channel is below
// the target's, the unsigned difference wraps round, and the masks drop what spills out of each
// channel. The shift rounds down even then: source 0 over target 255 at coverage 1 gives 254.
std::uint32_t mixed(std::uint32_t s, std::uint32_t d) {
  const std::uint32_t a = s >> 24;
  if (a == 0) return d;
  if (a == 255) return s;
  std::uint32_t red_blue = d & 0xff00ffu;
  red_blue = (red_blue + (((s & 0xff00ffu) - red_blue) * a >> 8)) & 0xff00ffu;
  std::uint32_t green = d & 0xff00u;
  green = (green + (((s & 0xff00u) - green) * a >> 8)) & 0xff00u;
  return red_blue | green | 0xff000000u;
}

#if defined(__SSE2__)
// `mixed` for four pixels at once, a = their coverages. Each channel is d + (s - d) * a / 256
// rounded down, which is (s * a + d * (256 - a)) / 256: no product exceeds sixteen bits.
__m128i mixed_four(__m128i s, __m128i d, __m128i a, __m128i is_solid) {
  const __m128i zero = _mm_setzero_si128();
  // The coverage is copied into both halves of its pixel's 32 bits and then doubled by the
  // unpacking, so each of a pixel's four 16-bit channels meets its own pixel's coverage.
  const __m128i pairs = _mm_or_si128(a, _mm_slli_epi32(a, 16));
  const __m128i a_low = _mm_unpacklo_epi32(pairs, pairs);
  const __m128i a_high = _mm_unpackhi_epi32(pairs, pairs);
  const __m128i whole = _mm_set1_epi16(256);
  auto half = [&](__m128i s16, __m128i d16, __m128i a16) {
    // The sum reaches at most 255 * 256 = 65280, which needs all sixteen bits unsigned, so the
    // shift must be the logical one.
    return _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(s16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(whole, a16))),
        8);
  };
  const __m128i low = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero), a_low);
  const __m128i high = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero), a_high);
  const __m128i blended =
      _mm_or_si128(_mm_packus_epi16(low, high), _mm_set1_epi32(static_cast<int>(0xff000000u)));
  // The formula cannot serve the two extremes: at coverage 255 it turns 255 over 0 into 254, and
  // at coverage 0 it would still set the target's top byte. Masks pick the untouched words there.
  const __m128i is_clear = _mm_cmpeq_epi32(a, zero);
  const __m128i kept = _mm_or_si128(_mm_and_si128(is_clear, d), _mm_and_si128(is_solid, s));
  return _mm_or_si128(kept, _mm_andnot_si128(_mm_or_si128(is_clear, is_solid), blended));
}
#endif

void blend_row(const std::uint32_t* from, std::uint32_t* to, int n) {
  int x = 0;
#if defined(__SSE2__)
  const __m128i zero = _mm_setzero_si128();
  const __m128i solid = _mm_set1_epi32(255);
  for (; n - x >= 4; x += 4) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x));
    const __m128i a = _mm_srli_epi32(s, 24);
    // Four clear pixels leave the target neither read nor written.
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xFFFF) continue;
    const __m128i is_solid = _mm_cmpeq_epi32(a, solid);
    if (_mm_movemask_epi8(is_solid) == 0xFFFF) {
      _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x), s);
      continue;
    }
    _mm_storeu_si128(
        reinterpret_cast<__m128i*>(to + x),
        mixed_four(s, _mm_loadu_si128(reinterpret_cast<const __m128i*>(to + x)), a, is_solid));
  }
#endif
  // Takes the last one to three pixels, or the whole row without SSE2, with the same rounding.
  for (; x < n; ++x) to[x] = mixed(from[x], to[x]);
}

}  // namespace

namespace textblend {

bool fits(const SDL_Surface* line, const SDL_Surface* target) {
  if (line->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      target->format->format != SDL_PIXELFORMAT_RGB888 || SDL_MUSTLOCK(line) ||
      SDL_MUSTLOCK(target)) {
    return false;
  }
  // The queries take a non-const surface but change nothing.
  auto* own = const_cast<SDL_Surface*>(line);
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  Uint8 r = 0, g = 0, b = 0, alpha = 0;
  // The hand blend looks at neither blend mode nor modulation, so both must be neutral; a failed
  // query counts as not fitting.
  return SDL_GetSurfaceBlendMode(own, &mode) == 0 && mode == SDL_BLENDMODE_BLEND &&
         SDL_GetSurfaceColorMod(own, &r, &g, &b) == 0 && r == 255 && g == 255 && b == 255 &&
         SDL_GetSurfaceAlphaMod(own, &alpha) == 0 && alpha == 255;
}

// Nothing is clipped here, so the caller cuts the part first: a line placed at x = -7 starts from
// from_x = 7.
void blend(const SDL_Surface* line, int from_x, int from_y, std::uint32_t* to, std::size_t stride,
           int w, int h) {
  const auto* pixels = static_cast<const std::uint8_t*>(line->pixels);
  for (int y = 0; y < h; ++y) {
    // The pitch counts bytes, unlike stride, so the row is found before the cast to pixels.
    const auto* from = reinterpret_cast<const std::uint32_t*>(
                           pixels + static_cast<std::ptrdiff_t>(from_y + y) * line->pitch) +
                       from_x;
    blend_row(from, to + static_cast<std::size_t>(y) * stride, w);
  }
}

SDL_Rect blit_encoded(SDL_Surface* line, SDL_Surface* target, int x, int y) {
  if (!SDL_HasSurfaceRLE(line)) SDL_SetSurfaceRLE(line, 1);
  // Only the position is read from this rectangle; the blit writes back the clipped one.
  SDL_Rect at{x, y, 0, 0};
  SDL_BlitSurface(line, nullptr, target, &at);
  return at;
}

}  // namespace textblend
