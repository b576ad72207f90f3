#include "canvas/ko_canvas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "canvas/font_lookup.h"
#include "canvas/streamed_rows.h"
#include "canvas/text_blend.h"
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

// Whether the library's fill writes every pixel of the rows of r with streaming stores: only
// rows that start on a 16-byte boundary and run whole 64-byte stretches. It writes the pixels
// left over at a row's ends with plain stores instead, and each of those waits on a cache line
// that the stream has just sent to memory: a panel 481 pixels wide took five times as long as
// one 480 wide.
bool streams_whole_rows(const SDL_Surface* s, const SDL_Rect& r) {
  const auto start = reinterpret_cast<std::uintptr_t>(s->pixels) +
                     static_cast<std::uintptr_t>(r.y) * static_cast<std::uintptr_t>(s->pitch) +
                     static_cast<std::uintptr_t>(r.x) * 4u;
  return start % 16 == 0 && s->pitch % 16 == 0 && (r.w * 4) % 64 == 0;
}

// Rows narrower than this are filled with plain stores: a streaming store of a few pixels
// still sends a whole cache line to memory on its own, and a cell's outline is 1 pixel wide.
constexpr int STREAMED_ROW_BYTES = 256;

// Fills a rectangle that lies inside the picture; a canvas of four bytes a pixel whose wide rows
// the library would not stream whole is filled with streaming stores throughout.
void fill_rect(SDL_Surface* s, const SDL_Rect& r, const KoColor& color) {
  const Uint32 pixel = SDL_MapRGB(s->format, color.r, color.g, color.b);
#if defined(__SSE2__)
  if (s->format->BytesPerPixel == 4 && !SDL_MUSTLOCK(s) && r.w * 4 >= STREAMED_ROW_BYTES &&
      !streams_whole_rows(s, r)) {
    auto* row = static_cast<Uint8*>(s->pixels) + static_cast<std::ptrdiff_t>(r.y) * s->pitch;
    for (int y = 0; y < r.h; ++y, row += s->pitch) {
      stream_row_fill(reinterpret_cast<std::uint32_t*>(row) + r.x, r.w, pixel);
    }
    stream_done();
    return;
  }
#endif
  SDL_Rect area = r;
  SDL_FillRect(s, &area, pixel);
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
  auto mapped = _font_files.find(file.path);
  if (mapped == _font_files.end()) {
    mapped = _font_files.emplace(file.path, std::make_unique<MappedFontFile>(file.path)).first;
  }
  TTF_Font* font = mapped->second->open(px);
  if (!font) throw retrokit::Error("cannot open font " + file.path + ": " + TTF_GetError());
  // A family without a bold face is emboldened by the renderer.
  if (font_bold && !file.bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
  _font_cache.emplace(key, font);
  return font;
}

void KoCanvas::cls() {
  if (SDL_Surface* s = surface()) {
    require_in_range(back_color);
    if (_clip) {
      // Under a clip only the clipped parts are cleared and what lies outside them stays; a
      // waiting strip lies under the clear, so it is drawn first, as it was asked for. A batch
      // started here keeps the clip's areas.
      settle_rows(0, s->h - 1);
      if (_batch_open && !_batch.recording()) _batch.start_clipped(s, *_clip, true);
      fill_clipped(s, 0, 0, s->w - 1, s->h - 1, back_color);
    } else {
      // Whatever strip was waiting would be covered at once.
      _strip.reset();
      ++_clears;
      const KoArea all{0, 0, s->w, s->h};
      _reach = _reach.united(all);
      const Uint32 pixel = SDL_MapRGB(s->format, back_color.r, back_color.g, back_color.b);
      // A batch marks what it changes when it ends.
      if (!(_batch_open && _batch.start(s, pixel))) {
        fill_rect(s, SDL_Rect{0, 0, s->w, s->h}, back_color);
        mark_drawn(0, 0, s->w, s->h);
      }
    }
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
  if (!text.empty() && target) require_in_range(fore_color);
  // A text starting right of or below the picture cannot touch it and is not even rendered
  // (the task panel's rows run on below the canvas); nor is one whose rows miss the clip.
  if (!text.empty() && target && x < target->w && y < target->h) {
    const int rows = TTF_FontHeight(font) + TTF_FontLineSkip(font);
    settle_rows(y, y + rows);
    if (can_land(in_picture(target, x, y, target->w, rows))) {
      blit_text(target, _recent_lines.line(font, fore_color, text), x, y);
    }
  }
  current_y = y + static_cast<std::int64_t>(TTF_FontLineSkip(font));
  current_x = 0;
}

int KoCanvas::text_height() {
  return TTF_FontHeight(_font());
}

void KoCanvas::blit_text(SDL_Surface* target, SDL_Surface* glyphs, std::int64_t x, std::int64_t y) {
  const KoArea area = in_picture(target, x, y, glyphs->w, glyphs->h);
  if (area.empty()) return;
  // The area lies in the picture, so the position is within a text's size of it and fits an
  // int.
  each_clip_part(area, [&](const KoArea& part) {
    if (batch_keeps(part)) {
      _batch.text(glyphs, static_cast<int>(x), static_cast<int>(y), part);
      return;
    }
    if (textblend::fits(glyphs, target)) {
      auto* to = static_cast<std::uint8_t*>(target->pixels) +
                 static_cast<std::ptrdiff_t>(part.y) * target->pitch;
      textblend::blend(glyphs, part.x - static_cast<int>(x), part.y - static_cast<int>(y),
                       reinterpret_cast<std::uint32_t*>(to) + part.x,
                       static_cast<std::size_t>(target->pitch / 4), part.w, part.h);
      mark_drawn(part.x, part.y, part.x + part.w, part.y + part.h);
      return;
    }
    SDL_Rect part_rect{part.x, part.y, part.w, part.h};
    if (_clip) SDL_SetClipRect(target, &part_rect);
    const SDL_Rect at =
        textblend::blit_encoded(glyphs, target, static_cast<int>(x), static_cast<int>(y));
    mark_drawn(at.x, at.y, at.x + at.w, at.y + at.h);
  });
  if (_clip) SDL_SetClipRect(target, nullptr);
}

KoArea KoCanvas::in_picture(const SDL_Surface* s, std::int64_t x, std::int64_t y, std::int64_t w,
                            std::int64_t h) {
  const std::int64_t x1 = std::max<std::int64_t>(x, 0);
  const std::int64_t y1 = std::max<std::int64_t>(y, 0);
  const std::int64_t x2 = std::min<std::int64_t>(x + w, s->w);
  const std::int64_t y2 = std::min<std::int64_t>(y + h, s->h);
  if (x2 <= x1 || y2 <= y1) return KoArea{};
  return KoArea{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1),
                static_cast<int>(y2 - y1)};
}

bool KoCanvas::can_land(const KoArea& area) const {
  if (area.empty()) return false;
  if (!_clip) return true;
  for (const KoArea& c : *_clip) {
    if (!area.met(c).empty()) return true;
  }
  return false;
}

namespace {

// The parts of `from` that `cut` does not hold: up to four rectangles, none overlapping.
void add_uncut(const KoArea& from, const KoArea& cut, std::vector<KoArea>& out) {
  const KoArea both = from.met(cut);
  if (both.empty()) {
    out.push_back(from);
    return;
  }
  const int right = from.x + from.w, bottom = from.y + from.h;
  const int both_right = both.x + both.w, both_bottom = both.y + both.h;
  if (both.y > from.y) out.push_back(KoArea{from.x, from.y, from.w, both.y - from.y});
  if (both_bottom < bottom)
    out.push_back(KoArea{from.x, both_bottom, from.w, bottom - both_bottom});
  if (both.x > from.x) out.push_back(KoArea{from.x, both.y, both.x - from.x, both.h});
  if (both_right < right) out.push_back(KoArea{both_right, both.y, right - both_right, both.h});
}

}  // namespace

void KoCanvas::set_clip(std::vector<KoArea> areas) {
  // Overlaps are cut away, so that every pixel of the clip is drawn once.
  std::vector<KoArea> apart;
  for (const KoArea& area : areas) {
    std::vector<KoArea> pieces;
    if (!area.empty()) pieces.push_back(area);
    for (const KoArea& held : apart) {
      std::vector<KoArea> left;
      for (const KoArea& piece : pieces) add_uncut(piece, held, left);
      pieces.swap(left);
    }
    apart.insert(apart.end(), pieces.begin(), pieces.end());
  }
  _clip = std::move(apart);
}

void KoCanvas::clear_clip() {
  _clip.reset();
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
  settle_rows(y1, y2);
  const KoArea area{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1 + 1),
                    static_cast<int>(y2 - y1 + 1)};
  each_clip_part(area, [&](const KoArea& part) {
    if (_batch_area && !_batch.recording() && part.met(*_batch_area) == *_batch_area) {
      _batch_area.reset();
      _batch.start_clipped(s, {part}, false);
    }
    if (batch_keeps(part)) {
      _batch.fill(part, SDL_MapRGB(s->format, color.r, color.g, color.b));
      return;
    }
    fill_rect(s, SDL_Rect{part.x, part.y, part.w, part.h}, color);
    mark_drawn(part.x, part.y, part.x + part.w, part.y + part.h);
  });
}

void KoCanvas::mark_drawn(int x1, int y1, int x2, int y2) {
  const KoArea part{x1, y1, x2 - x1, y2 - y1};
  add_drawn(part);
  _batch.drawn_over(part);
}

void KoCanvas::add_drawn(const KoArea& area) {
  _drawn.add(area);
  for (Watch& w : _watches) {
    if (w.area && !area.met(*w.area).empty()) w.drawn = true;
  }
}

void KoCanvas::watch(std::size_t which, const KoArea& area) {
  _watches.at(which) = Watch{area, false};
}

void KoCanvas::unwatch(std::size_t which) {
  _watches.at(which) = Watch{};
}

bool KoCanvas::watched_drawn_over(std::size_t which) const {
  const Watch& w = _watches.at(which);
  if (!w.area || w.drawn || _batch.recording()) return true;
  return _strip && _strip->top <= w.area->y + w.area->h - 1 && _strip->bottom >= w.area->y;
}

void KoCanvas::settle_rows(std::int64_t y1, std::int64_t y2) {
  if (_strip && y1 <= _strip->bottom && y2 >= _strip->top) settle();
}

void KoCanvas::strip_later(const retrokit::Num& x1, const retrokit::Num& y1,
                           const retrokit::Num& x2, const retrokit::Num& y2, const KoColor& fill,
                           const std::string& text) {
  require_in_range(fill);
  TTF_Font* font = _font();
  std::int64_t ax = x1.trunc(), ay = y1.trunc(), bx = x2.trunc(), by = y2.trunc();
  if (bx < ax) std::swap(ax, bx);
  if (by < ay) std::swap(ay, by);
  const std::int64_t tx = current_x.trunc();
  const std::int64_t ty = current_y.trunc();
  current_y = ty + static_cast<std::int64_t>(TTF_FontLineSkip(font));
  current_x = 0;
  SDL_Surface* s = surface();
  if (!s) return;
  if (!text.empty()) require_in_range(fore_color);
  std::int64_t bottom = by;
  int text_w = 0, text_h = 0;
  if (!text.empty() && TTF_SizeUTF8(font, text.c_str(), &text_w, &text_h) != 0) {
    text_h = TTF_FontHeight(font) + TTF_FontLineSkip(font);  // a text that cannot be measured
  }
  bottom = std::max(bottom, ty + text_h - 1);
  const std::int64_t top = std::min(ay, ty);
  // An earlier strip that this one covers whole, across the picture, is never seen; under a
  // clip it would still be seen outside it.
  if (_strip &&
      (_clip || !(ax <= 0 && bx >= s->w - 1 && ay <= _strip->top && by >= _strip->bottom))) {
    settle();
  }
  _strip = Strip{ax, ay, bx, by, top, bottom, fill, fore_color, font, text, tx, ty, _clip};
}

void KoCanvas::settle() {
  if (!_strip) return;
  Strip strip = std::move(*_strip);
  _strip.reset();
  SDL_Surface* s = surface();
  if (!s) return;
  // Drawn under the clip it was asked for under, whatever the clip now.
  std::swap(_clip, strip.clip);
  try {
    fill_clipped(s, strip.x1, strip.y1, strip.x2, strip.y2, strip.fill);
    if (!strip.text.empty() && strip.text_x < s->w && strip.text_y < s->h) {
      blit_text(s, _recent_lines.line(strip.font, strip.ink, strip.text), strip.text_x,
                strip.text_y);
    }
  } catch (...) {
    std::swap(_clip, strip.clip);
    throw;
  }
  std::swap(_clip, strip.clip);
}

bool KoCanvas::batch_keeps(const KoArea& part) {
  if (!_batch.recording()) return false;
  if (_batch.covers(part)) return true;
  // Drawn outside the clip the batch began under: what it kept lands first.
  finish_batch();
  return false;
}

void KoCanvas::finish_batch() {
  // What a batch cut short by an error had already changed is still shown.
  auto mark_changed = [this] {
    const KoAreas changed = _batch.take_changed();
    for (const KoArea& part : changed.parts()) add_drawn(part);
  };
  try {
    _batch.finish();
  } catch (...) {
    mark_changed();
    throw;
  }
  mark_changed();
}

KoCanvas::Batch::~Batch() {
  if (outer_) return;
  canvas_._batch_open = false;
  canvas_._batch_area.reset();
  try {
    canvas_.finish_batch();
  } catch (...) {
    // Only the band's room can fail; the picture keeps what it had.
  }
}

KoArea KoCanvas::take_drawn() {
  return take_drawn_parts().whole();
}

KoAreas KoCanvas::take_drawn_parts() {
  settle();
  finish_batch();
  return std::exchange(_drawn, KoAreas{});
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
