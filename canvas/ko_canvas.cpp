#include "canvas/ko_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "canvas/font_lookup.h"
#include "retrokit/errors.h"
#include "retrokit/text.h"

namespace {

// The face the game was designed around; machines without it get a stand-in of the same size.
const char* const kFontFamily = "microsoftsansserif";

void require_in_range(const KoColor& c) {
  if (!c.in_range()) {
    throw retrokit::ValueError("colour channel outside 0 to 255: (" + std::to_string(c.r) + ", " +
                               std::to_string(c.g) + ", " + std::to_string(c.b) + ")");
  }
}

// Blends rendered text onto a picture of 32-bit pixels with red, green and blue where the
// text has them, faster than the general blit: four pixels at a time, skipping those between
// the glyphs. Full and empty coverage give the text's and the picture's own colour
// exactly. False for any other pair of formats.
bool blend_glyphs(SDL_Surface* glyphs, SDL_Surface* target, int x, int y) {
  const Uint32 to = target->format->format;
  if (glyphs->format->format != SDL_PIXELFORMAT_ARGB8888 ||
      (to != SDL_PIXELFORMAT_RGB888 && to != SDL_PIXELFORMAT_ARGB8888) || SDL_MUSTLOCK(target) ||
      SDL_MUSTLOCK(glyphs)) {
    return false;
  }
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + glyphs->w, target->w), y1 = std::min(y + glyphs->h, target->h);
  for (int ty = y0; ty < y1; ++ty) {
    const Uint32* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(glyphs->pixels) +
                                                         (ty - y) * glyphs->pitch) +
                         (x0 - x);
    Uint32* onto =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + ty * target->pitch) + x0;
    const int n = x1 - x0;
    int i = 0;
#if defined(__SSE2__)
    // Four pixels at a time, each channel widened to 16 bits.
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(256);
    const __m128i keep_alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    for (; i + 4 <= n; i += 4) {
      const __m128i sp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
      // Between the glyphs: nothing to blend.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sp, 24), zero)) == 0xFFFF) continue;
      const __m128i dp = _mm_loadu_si128(reinterpret_cast<const __m128i*>(onto + i));
      __m128i a = _mm_srli_epi32(sp, 24);
      a = _mm_add_epi32(a, _mm_srli_epi32(a, 7));
      a = _mm_or_si128(a, _mm_slli_epi32(a, 16));
      const __m128i a_lo = _mm_unpacklo_epi32(a, a);
      const __m128i a_hi = _mm_unpackhi_epi32(a, a);
      const __m128i lo = _mm_srli_epi16(
          _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(sp, zero), a_lo),
                        _mm_mullo_epi16(_mm_unpacklo_epi8(dp, zero), _mm_sub_epi16(full, a_lo))),
          8);
      const __m128i hi = _mm_srli_epi16(
          _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(sp, zero), a_hi),
                        _mm_mullo_epi16(_mm_unpackhi_epi8(dp, zero), _mm_sub_epi16(full, a_hi))),
          8);
      const __m128i blended = _mm_packus_epi16(lo, hi);
      _mm_storeu_si128(
          reinterpret_cast<__m128i*>(onto + i),
          _mm_or_si128(_mm_andnot_si128(keep_alpha, blended), _mm_and_si128(keep_alpha, dp)));
    }
#endif
    for (; i < n; ++i) {
      const Uint32 s = from[i];
      const Uint32 d = onto[i];
      const Uint32 a = (s >> 24) + (s >> 31);  // 0 to 256
      const Uint32 rb = (((s & 0xFF00FFu) * a + (d & 0xFF00FFu) * (256 - a)) >> 8) & 0xFF00FFu;
      const Uint32 g = (((s & 0x00FF00u) * a + (d & 0x00FF00u) * (256 - a)) >> 8) & 0x00FF00u;
      onto[i] = (d & 0xFF000000u) | rb | g;
    }
  }
  return true;
}

}  // namespace

KoCanvas::KoCanvas(SurfaceOwner get_surface) : _get_surface(std::move(get_surface)) {}

KoCanvas::~KoCanvas() {
  for (auto& entry : _piece_cache) release_piece(entry.second);
  // Fonts outliving the text renderer cannot be closed any more; the renderer freed them.
  if (TTF_WasInit()) {
    for (auto& f : _font_cache) TTF_CloseFont(f.second);
  }
}

SDL_Surface* KoCanvas::surface() const {
  return _get_surface ? _get_surface() : nullptr;
}

int KoCanvas::scalewidth() const {
  SDL_Surface* s = surface();
  return s ? s->w : 0;
}

int KoCanvas::scaleheight() const {
  SDL_Surface* s = surface();
  return s ? s->h : 0;
}

int KoCanvas::font_pixel_size(double points) {
  const double px = std::nearbyint(points * 96.0 / 72.0);  // the default mode rounds to even
  if (!std::isfinite(px) || px > 4096) {
    throw retrokit::ValueError("font size out of range: " + std::to_string(points));
  }
  return px > 8 ? static_cast<int>(px) : 8;
}

TTF_Font* KoCanvas::_font() {
  const double points = font_size.dbl();
  const auto key = std::make_pair(std::nearbyint(points * 4.0) / 4.0, font_bold);
  auto found = _font_cache.find(key);
  if (found != _font_cache.end()) return found->second;

  const int px = font_pixel_size(points);
  if (!TTF_WasInit() && TTF_Init() != 0) {
    throw retrokit::Error(std::string("text renderer cannot start: ") + TTF_GetError());
  }
  const FontFile file = lookup_font_file(kFontFamily, font_bold);
  if (file.path.empty()) throw retrokit::Error("no font file found for text");
  TTF_Font* font = TTF_OpenFont(file.path.c_str(), px);
  if (!font) throw retrokit::Error("cannot open font " + file.path + ": " + TTF_GetError());
  // A family without a bold face is emboldened by the renderer.
  if (font_bold && !file.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  _font_cache.emplace(key, font);
  return font;
}

void KoCanvas::cls() {
  if (SDL_Surface* s = surface()) {
    require_in_range(back_color);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, back_color.r, back_color.g, back_color.b));
    mark_drawn(0, 0, s->w, s->h);
  }
  current_x = 0;
  current_y = 0;
}

void KoCanvas::print(const retrokit::Value& value) {
  TTF_Font* font = _font();
  const bool nothing = value.is_absent() || (value.is_num() && !value.as_num().truthy());
  const std::string text = nothing ? std::string() : retrokit::cstr_variant(value);
  const std::int64_t x = current_x.trunc();
  const std::int64_t y = current_y.trunc();
  SDL_Surface* target = surface();
  if (!text.empty() && target) {
    require_in_range(fore_color);
    const SDL_Color ink{static_cast<Uint8>(fore_color.r), static_cast<Uint8>(fore_color.g),
                        static_cast<Uint8>(fore_color.b), 255};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
        TTF_RenderUTF8_Blended(font, text.c_str(), ink), &SDL_FreeSurface);
    if (!glyphs) throw retrokit::Error(std::string("cannot draw text: ") + TTF_GetError());
    // Only a text that can touch the picture is drawn, so the position always fits an int.
    if (x < target->w && y < target->h && x + glyphs->w > 0 && y + glyphs->h > 0) {
      const int at_x = static_cast<int>(x), at_y = static_cast<int>(y);
      if (!blend_glyphs(glyphs.get(), target, at_x, at_y)) {
        SDL_Rect at{at_x, at_y, 0, 0};
        SDL_SetSurfaceBlendMode(glyphs.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(glyphs.get(), nullptr, target, &at);
      }
      mark_drawn(std::max(at_x, 0), std::max(at_y, 0), std::min(at_x + glyphs->w, target->w),
                 std::min(at_y + glyphs->h, target->h));
    }
  }
  current_y = y + static_cast<std::int64_t>(TTF_FontLineSkip(font));
  current_x = 0;
}

KoColor KoCanvas::invert_fill() const {
  const KoColor c = _as_rgb(fill_color);
  return KoColor(255 - c.r, 255 - c.g, 255 - c.b);
}

void KoCanvas::fill_clipped(SDL_Surface* s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                            std::int64_t y2, const KoColor& color) {
  x1 = std::max<std::int64_t>(x1, 0);
  y1 = std::max<std::int64_t>(y1, 0);
  x2 = std::min<std::int64_t>(x2, s->w - 1);
  y2 = std::min<std::int64_t>(y2, s->h - 1);
  if (x1 > x2 || y1 > y2) return;
  SDL_Rect r{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1 + 1),
             static_cast<int>(y2 - y1 + 1)};
  SDL_FillRect(s, &r, SDL_MapRGB(s->format, color.r, color.g, color.b));
  mark_drawn(r.x, r.y, r.x + r.w, r.y + r.h);
}

void KoCanvas::mark_drawn(int x1, int y1, int x2, int y2) {
  _drawn = _drawn.united(KoArea{x1, y1, x2 - x1, y2 - y1});
}

KoArea KoCanvas::take_drawn() {
  return std::exchange(_drawn, KoArea{});
}

void KoCanvas::line_bf(const retrokit::Num& x1, const retrokit::Num& y1, const retrokit::Num& x2,
                       const retrokit::Num& y2, std::optional<KoColor> color) {
  const KoColor c = _as_rgb(color.value_or(fore_color));
  require_in_range(c);
  std::int64_t ax = x1.trunc(), ay = y1.trunc(), bx = x2.trunc(), by = y2.trunc();
  if (bx < ax) std::swap(ax, bx);
  if (by < ay) std::swap(ay, by);
  if (SDL_Surface* s = surface()) fill_clipped(s, ax, ay, bx, by, c);
}

void KoCanvas::line_box(const retrokit::Num& x1, const retrokit::Num& y1, const retrokit::Num& x2,
                        const retrokit::Num& y2, std::optional<KoColor> color) {
  const KoColor edge = _as_rgb(color.value_or(fore_color));
  require_in_range(edge);
  const bool filled = !fill_style.truthy();
  const KoColor inside = _as_rgb(fill_color);
  if (filled) require_in_range(inside);
  std::int64_t ax = x1.trunc(), ay = y1.trunc(), bx = x2.trunc(), by = y2.trunc();
  if (bx < ax) std::swap(ax, bx);
  if (by < ay) std::swap(ay, by);
  SDL_Surface* s = surface();
  if (!s) return;
  if (filled) fill_clipped(s, ax, ay, bx, by, inside);
  fill_clipped(s, ax, ay, bx, ay, edge);
  fill_clipped(s, ax, by, bx, by, edge);
  fill_clipped(s, ax, ay, ax, by, edge);
  fill_clipped(s, bx, ay, bx, by, edge);
}
