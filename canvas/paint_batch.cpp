// Keeping a paint and drawing it band by band.
#include "canvas/paint_batch.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>

#include "canvas/row_difference.h"
#include "canvas/streamed_rows.h"
#include "canvas/text_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Rows of the picture read ahead of the one compared.
constexpr int READ_AHEAD_ROWS = 4;

// Points the picture's own pixels at the band for as long as it lives, the band's first row
// standing for picture row `top`. Text that cannot be blended by hand is blended onto the band
// through the picture itself: the library encodes a rendered line for the one target it was
// last blended onto, and would encode it anew, at a cost near its rendering, each time the
// target changed.
class PixelsOnBand {
 public:
  PixelsOnBand(SDL_Surface* picture, std::uint32_t* band, int top)
      : picture_(picture), saved_(picture->pixels) {
    SDL_GetClipRect(picture, &saved_clip_);
    const std::uintptr_t shift =
        static_cast<std::uintptr_t>(top) * static_cast<std::uintptr_t>(picture->pitch);
    // Rows above the band are never reached: the clip keeps every blit inside the band.
    picture->pixels = reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(band) - shift);
  }
  ~PixelsOnBand() {
    picture_->pixels = saved_;
    SDL_SetClipRect(picture_, &saved_clip_);
  }
  PixelsOnBand(const PixelsOnBand&) = delete;
  PixelsOnBand& operator=(const PixelsOnBand&) = delete;

 private:
  SDL_Surface* picture_;
  void* saved_;
  SDL_Rect saved_clip_{};
};

// Fills n pixels of the band, which the cache holds, sixteen bytes a store.
void fill_pixels(std::uint32_t* p, int n, std::uint32_t pixel) {
  int i = 0;
#if defined(__SSE2__)
  const __m128i four = _mm_set1_epi32(static_cast<int>(pixel));
  for (; n - i >= 4; i += 4) _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i), four);
#endif
  for (; i < n; ++i) p[i] = pixel;
}

}  // namespace

PaintBatch::~PaintBatch() {
  release();
  release_ops(last_.ops);
  if (last_.picture) SDL_FreeSurface(last_.picture);
  for (auto& entry : lines_on_fills_) SDL_FreeSurface(entry.second.glyphs);
}

bool PaintBatch::start(SDL_Surface* picture, std::uint32_t pixel) {
  release();
  if (!picture || picture->format->BytesPerPixel != 4 || SDL_MUSTLOCK(picture) ||
      picture->pitch % 4 != 0) {
    return false;
  }
  ++picture->refcount;
  picture_ = picture;
  clear_ = pixel;
  from_clear_ = true;
  return true;
}

bool PaintBatch::start_clipped(SDL_Surface* picture, const std::vector<KoArea>& areas,
                               bool from_clear) {
  if (areas.empty() || !start(picture, 0)) return false;
  areas_ = areas;
  from_clear_ = from_clear;
  return true;
}

bool PaintBatch::covers(const KoArea& part) const {
  if (areas_.empty()) return true;
  for (const KoArea& area : areas_) {
    if (area.met(part) == part) return true;
  }
  return false;
}

void PaintBatch::fill(const KoArea& part, std::uint32_t pixel) {
  ops_.push_back(Op{Kind::fill, part, pixel, nullptr, 0, 0});
}

bool PaintBatch::can_copy(const SDL_Surface* from) const {
  return from != picture_ && from->format->format == picture_->format->format &&
         !SDL_MUSTLOCK(from);
}

void PaintBatch::copy(SDL_Surface* from, int from_x, int from_y, const KoArea& part) {
  ops_.push_back(Op{Kind::copy, part, 0, from, from_x, from_y});
  ++from->refcount;
}

void PaintBatch::text(SDL_Surface* glyphs, int x, int y, const KoArea& part) {
  ops_.push_back(Op{Kind::text, part, 0, glyphs, x, y});
  ++glyphs->refcount;
}

void PaintBatch::finish() {
  if (!picture_) return;
  try {
    band_.resize(static_cast<std::size_t>(BAND_ROWS) *
                 static_cast<std::size_t>(picture_->pitch / 4));
    const bool after_last = from_clear_ && !last_.all_drawn && last_.picture == picture_ &&
                            last_.w == picture_->w && last_.h == picture_->h &&
                            last_.pitch == picture_->pitch && last_.clear == clear_ &&
                            last_.areas == areas_;
    for (int top = 0; top < picture_->h; top += BAND_ROWS) {
      const int rows = std::min(BAND_ROWS, picture_->h - top);
      const KoArea band{0, top, picture_->w, rows};
      ops_in_band(ops_, band, band_ops_);
      // Under a clip a band that nothing reaches keeps what it had; without one it is cleared.
      if (band_ops_.empty() && !areas_.empty()) continue;
      if (after_last && band_as_last(band)) continue;
      draw_band(top, rows);
      send_band(top, rows);
    }
    if (from_clear_) keep_as_last();
  } catch (...) {
    // What a paint cut short left is no longer the last paint's.
    if (last_.picture == picture_) last_.all_drawn = true;
    release();
    throw;
  }
  release();
}

void PaintBatch::keep_as_last() {
  release_ops(last_.ops);
  last_.ops = std::move(ops_);
  ops_.clear();
  if (last_.picture != picture_) {
    if (last_.picture) SDL_FreeSurface(last_.picture);
    last_.picture = picture_;
    ++picture_->refcount;
  }
  last_.w = picture_->w;
  last_.h = picture_->h;
  last_.pitch = picture_->pitch;
  last_.clear = clear_;
  last_.areas = areas_;
  last_.drawn.clear();
  last_.all_drawn = false;
}

void PaintBatch::drawn_over(const KoArea& part) {
  if (!last_.picture || last_.all_drawn || part.empty()) return;
  bool inside = last_.areas.empty();
  for (const KoArea& area : last_.areas) inside = inside || !area.met(part).empty();
  if (!inside) return;
  if (last_.drawn.size() >= MAX_DRAWN_PARTS) {
    last_.all_drawn = true;
    last_.drawn.clear();
    return;
  }
  last_.drawn.push_back(part);
}

void PaintBatch::ops_in_band(const std::vector<Op>& ops, const KoArea& band,
                             std::vector<std::size_t>& out) {
  out.clear();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (!ops[i].part.met(band).empty()) out.push_back(i);
  }
}

bool PaintBatch::band_as_last(const KoArea& band) {
  for (const KoArea& part : last_.drawn) {
    if (last_.areas.empty() && !part.met(band).empty()) return false;
    for (const KoArea& area : last_.areas) {
      if (!part.met(area.met(band)).empty()) return false;
    }
  }
  ops_in_band(last_.ops, band, last_band_ops_);
  if (last_band_ops_.size() != band_ops_.size()) return false;
  for (std::size_t k = 0; k < band_ops_.size(); ++k) {
    if (!(ops_[band_ops_[k]] == last_.ops[last_band_ops_[k]])) return false;
  }
  return true;
}

void PaintBatch::draw_band(int top, int rows) {
  const int width = picture_->w;
  const KoArea band{0, top, width, rows};
  // Under a clip the clear is kept as the fills of its areas, and nothing else is sent.
  if (areas_.empty()) clear_band(top, rows);
  for (std::size_t k = 0; k < band_ops_.size(); ++k) {
    const Op& op = ops_[band_ops_[k]];
    const KoArea part = op.part.met(band);
    switch (op.kind) {
      case Kind::fill:
        for (int y = part.y; y < part.y + part.h; ++y) {
          fill_pixels(band_at(part.x, y - top), part.w, op.pixel);
        }
        break;
      case Kind::copy: {
        const SDL_Surface* from = op.source;
        const int from_x = op.x + (part.x - op.part.x);
        for (int y = part.y; y < part.y + part.h; ++y) {
          const int from_y = op.y + (y - op.part.y);
          const auto* src = static_cast<const std::uint8_t*>(from->pixels) +
                            static_cast<std::ptrdiff_t>(from_y) * from->pitch + from_x * 4;
          std::memcpy(band_at(part.x, y - top), src, static_cast<std::size_t>(part.w) * 4);
        }
        break;
      }
      case Kind::text:
        blend_text(k, part, top);
        break;
    }
  }
}

void PaintBatch::clear_band(int top, int rows) {
  const int width = picture_->w;
  // Cut into runs of rows at every edge of a fill or copy, so that over a run each of them
  // covers every row or none.
  cuts_.assign({top, top + rows});
  for (std::size_t i : band_ops_) {
    const Op& op = ops_[i];
    if (op.kind == Kind::text) continue;
    if (op.part.y > top) cuts_.push_back(op.part.y);
    if (op.part.y + op.part.h < top + rows) cuts_.push_back(op.part.y + op.part.h);
  }
  std::sort(cuts_.begin(), cuts_.end());
  cuts_.erase(std::unique(cuts_.begin(), cuts_.end()), cuts_.end());
  for (std::size_t c = 0; c + 1 < cuts_.size(); ++c) {
    const int y1 = cuts_[c], y2 = cuts_[c + 1];
    covered_.clear();
    for (std::size_t i : band_ops_) {
      const Op& op = ops_[i];
      if (op.kind != Kind::text && op.part.y <= y1 && op.part.y + op.part.h >= y2) {
        covered_.emplace_back(op.part.x, op.part.x + op.part.w);
      }
    }
    std::sort(covered_.begin(), covered_.end());
    // The clear lands between the covered stretches.
    int x = 0;
    auto clear_to = [&](int end) {
      if (end <= x) return;
      for (int y = y1; y < y2; ++y) {
        fill_pixels(band_at(x, y - top), end - x, clear_);
      }
    };
    for (const auto& stretch : covered_) {
      clear_to(stretch.first);
      x = std::max(x, stretch.second);
    }
    clear_to(width);
  }
}

void PaintBatch::blend_text(std::size_t k, const KoArea& part, int top) {
  const Op& op = ops_[band_ops_[k]];
  std::uint32_t pixel = 0;
  if (op.source->w <= picture_->w && op.source->h <= picture_->h && plain_under(k, part, pixel)) {
    const LineOnFill& line = line_on_fill(op.source, pixel);
    for (int y = part.y; y < part.y + part.h; ++y) {
      std::memcpy(
          band_at(part.x, y - top),
          line.pixels.data() + static_cast<std::size_t>(y - op.y) * line.w + (part.x - op.x),
          static_cast<std::size_t>(part.w) * 4);
    }
    return;
  }
  if (textblend::fits(op.source, picture_)) {
    textblend::blend(op.source, part.x - op.x, part.y - op.y, band_at(part.x, part.y - top),
                     static_cast<std::size_t>(picture_->pitch / 4), part.w, part.h);
    return;
  }
  PixelsOnBand on_band(picture_, band_.data(), top);
  SDL_Rect clip{part.x, part.y, part.w, part.h};
  SDL_SetClipRect(picture_, &clip);
  textblend::blit_encoded(op.source, picture_, op.x, op.y);
}

bool PaintBatch::plain_under(std::size_t k, const KoArea& part, std::uint32_t& pixel) const {
  while (k-- > 0) {
    const Op& before = ops_[band_ops_[k]];
    const KoArea both = before.part.met(part);
    if (both.empty()) continue;
    if (before.kind != Kind::fill || !(both == part)) return false;
    pixel = before.pixel;
    return true;
  }
  // Under a clip nothing is known below the clear's fills.
  pixel = clear_;
  return areas_.empty();
}

const PaintBatch::LineOnFill& PaintBatch::line_on_fill(SDL_Surface* glyphs, std::uint32_t pixel) {
  const LineKey key{glyphs, pixel};
  auto found = line_index_.find(key);
  if (found != line_index_.end()) {
    lines_on_fills_.splice(lines_on_fills_.end(), lines_on_fills_, found->second);
    return found->second->second;
  }
  // Blended by the library onto the plain colour exactly as onto the band, in rows of the
  // picture's pitch lent to the picture for the blit.
  const int w = glyphs->w, h = glyphs->h;
  const std::size_t stride = static_cast<std::size_t>(picture_->pitch / 4);
  std::vector<std::uint32_t> rows(static_cast<std::size_t>(h) * stride);
  for (int y = 0; y < h; ++y) fill_pixels(rows.data() + y * stride, w, pixel);
  if (textblend::fits(glyphs, picture_)) {
    textblend::blend(glyphs, 0, 0, rows.data(), stride, w, h);
  } else {
    PixelsOnBand on_rows(picture_, rows.data(), 0);
    SDL_Rect clip{0, 0, w, h};
    SDL_SetClipRect(picture_, &clip);
    textblend::blit_encoded(glyphs, picture_, 0, 0);
  }
  LineOnFill line{glyphs, w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(w) * h)};
  for (int y = 0; y < h; ++y) {
    std::memcpy(line.pixels.data() + static_cast<std::size_t>(y) * w, rows.data() + y * stride,
                static_cast<std::size_t>(w) * 4);
  }
  lines_on_fills_.emplace_back(key, std::move(line));
  ++glyphs->refcount;
  line_index_.emplace(key, std::prev(lines_on_fills_.end()));
  line_pixels_ += static_cast<std::size_t>(w) * h;
  // The line just made always stays.
  while (lines_on_fills_.size() > 1 &&
         (lines_on_fills_.size() > max_lines_on_fills || line_pixels_ > max_fill_pixels)) {
    LineOnFill& oldest = lines_on_fills_.front().second;
    line_pixels_ -= static_cast<std::size_t>(oldest.w) * oldest.h;
    SDL_FreeSurface(oldest.glyphs);
    line_index_.erase(lines_on_fills_.front().first);
    lines_on_fills_.pop_front();
  }
  return lines_on_fills_.back().second;
}

void PaintBatch::send_band(int top, int rows) {
  const KoArea band{0, top, picture_->w, rows};
  if (areas_.empty()) {
    send_part(band, top);
    return;
  }
  for (const KoArea& area : areas_) send_part(area.met(band), top);
}

void PaintBatch::send_part(const KoArea& part, int top) {
  // Each row is read before it is written, and only what differs is written: a paint that
  // leaves most of the picture as it was (a moved cursor, a panel's clock) costs the reading,
  // and the window is handed only the rectangle around what changed.
  int left = part.x + part.w, right = part.x;
  int first_row = -1, last_row = -1;
  for (int y = part.y; y < part.y + part.h; ++y) {
    if (y + READ_AHEAD_ROWS < part.y + part.h) {
      read_row_ahead(picture_row(y + READ_AHEAD_ROWS) + part.x, part.w);
    }
    std::uint32_t* to = picture_row(y) + part.x;
    const std::uint32_t* from = band_at(part.x, y - top);
    int first = 0, end = 0;
    if (!differing_span(from, to, part.w, first, end)) continue;
    std::memcpy(to + first, from + first, static_cast<std::size_t>(end - first) * 4);
    left = std::min(left, part.x + first);
    right = std::max(right, part.x + end);
    if (first_row < 0) first_row = y;
    last_row = y;
  }
  if (first_row < 0) return;
  const KoArea changed{left, first_row, right - left, last_row - first_row + 1};
  changed_.add(changed);
  // A panel's batch draws over the last paint; a paint from its clear becomes the last.
  if (!from_clear_) drawn_over(changed);
}

std::uint32_t* PaintBatch::band_at(int x, int row) {
  return band_.data() +
         static_cast<std::size_t>(row) * static_cast<std::size_t>(picture_->pitch / 4) + x;
}

std::uint32_t* PaintBatch::picture_row(int y) const {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(picture_->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * picture_->pitch);
}

void PaintBatch::release_ops(std::vector<Op>& ops) {
  for (const Op& op : ops) {
    if (op.source) SDL_FreeSurface(op.source);
  }
  ops.clear();
}

void PaintBatch::release() {
  release_ops(ops_);
  areas_.clear();
  if (picture_) SDL_FreeSurface(picture_);
  picture_ = nullptr;
}
