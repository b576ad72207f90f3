// paintpicture and its piece cache. Every board redraw copies one sprite per cell, so a piece
// (the cut-out, scaled when the sizes differ) is prepared once and kept under a key that holds
// no destination position: one piece serves every cell that shows the same sprite.
#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "canvas/ko_canvas.h"
#include "retrokit/errors.h"

namespace {

std::uint32_t read_pixel(const SDL_Surface* s, int x, int y) {
  const int bpp = s->format->BytesPerPixel;
  const auto* p = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch + x * bpp;
  switch (bpp) {
    case 1:
      return *p;
    case 2: {
      std::uint16_t v;
      std::memcpy(&v, p, 2);
      return v;
    }
    case 3:
      if (SDL_BYTEORDER == SDL_BIG_ENDIAN) return (p[0] << 16) | (p[1] << 8) | p[2];
      return p[0] | (p[1] << 8) | (p[2] << 16);
    default: {
      std::uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
  }
}

void write_pixel(SDL_Surface* s, int x, int y, std::uint32_t v) {
  const int bpp = s->format->BytesPerPixel;
  auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * bpp;
  switch (bpp) {
    case 1:
      *p = static_cast<std::uint8_t>(v);
      break;
    case 2: {
      const auto w = static_cast<std::uint16_t>(v);
      std::memcpy(p, &w, 2);
      break;
    }
    case 3:
      if (SDL_BYTEORDER == SDL_BIG_ENDIAN) {
        p[0] = (v >> 16) & 255, p[1] = (v >> 8) & 255, p[2] = v & 255;
      } else {
        p[0] = v & 255, p[1] = (v >> 8) & 255, p[2] = (v >> 16) & 255;
      }
      break;
    default:
      std::memcpy(p, &v, 4);
  }
}

// Locks a picture for direct pixel access for as long as it lives.
class PixelLock {
 public:
  explicit PixelLock(SDL_Surface* s) : s_(s) {
    if (SDL_LockSurface(s_) != 0) {
      throw retrokit::Error(std::string("cannot reach the pixels: ") + SDL_GetError());
    }
  }
  ~PixelLock() { SDL_UnlockSurface(s_); }
  PixelLock(const PixelLock&) = delete;
  PixelLock& operator=(const PixelLock&) = delete;

 private:
  SDL_Surface* s_;
};

// Blits with the source's pixels replacing the target's, whatever blending the source has.
void copy_pixels(SDL_Surface* from, SDL_Rect* from_rect, SDL_Surface* to, SDL_Rect* to_rect,
                 bool scaled) {
  SDL_BlendMode mode;
  SDL_GetSurfaceBlendMode(from, &mode);
  SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
  const int rc = scaled ? SDL_BlitScaled(from, from_rect, to, to_rect)
                        : SDL_BlitSurface(from, from_rect, to, to_rect);
  SDL_SetSurfaceBlendMode(from, mode);
  if (rc != 0) throw retrokit::Error(std::string("cannot copy a picture: ") + SDL_GetError());
}

int whole_size(std::int64_t v, const char* what) {
  if (v > 1 << 30) throw retrokit::OverflowError(std::string(what) + " too large for a picture");
  return static_cast<int>(v);
}

}  // namespace

void KoCanvas::paintpicture(SDL_Surface* src, const retrokit::Num& dx, const retrokit::Num& dy,
                            const retrokit::Num& dw, const retrokit::Num& dh,
                            const retrokit::Num& sx, const retrokit::Num& sy,
                            const retrokit::Num& sw, const retrokit::Num& sh, std::int64_t rop) {
  const std::int64_t x = dx.trunc(), y = dy.trunc(), w = dw.trunc(), h = dh.trunc();
  const std::int64_t ax = sx.trunc(), ay = sy.trunc(), aw = sw.trunc(), ah = sh.trunc();
  if (aw <= 0 || ah <= 0 || w <= 0 || h <= 0) return;
  if (!src) throw retrokit::ValueError("paintpicture needs a picture to copy from");
  // Written so that no sum can overflow: ax and ay are known to be inside first.
  if (ax < 0 || ay < 0 || ax >= src->w || ay >= src->h || aw > src->w - ax || ah > src->h - ay) {
    throw retrokit::IndexError(
        "source rectangle (" + std::to_string(ax) + ", " + std::to_string(ay) + ", " +
        std::to_string(aw) + ", " + std::to_string(ah) + ") reaches outside the " +
        std::to_string(src->w) + " by " + std::to_string(src->h) + " picture");
  }
  const Piece& piece = cached_piece(
      src, static_cast<int>(ax), static_cast<int>(ay), static_cast<int>(aw), static_cast<int>(ah),
      whole_size(w, "destination width"), whole_size(h, "destination height"), rop);
  put_piece(piece, x, y, rop);
}

const KoCanvas::Piece& KoCanvas::cached_piece(SDL_Surface* src, int sx, int sy, int sw, int sh,
                                              int dw, int dh, std::int64_t rop) {
  const PieceKey key{src, sx, sy, sw, sh, dw, dh, rop};
  auto found = _piece_index.find(key);
  if (found != _piece_index.end()) {
    _piece_cache.splice(_piece_cache.end(), _piece_cache, found->second);
    return found->second->second;
  }
  Piece piece = prepare_piece(src, sx, sy, sw, sh, dw, dh, rop);
  _piece_cache.emplace_back(key, piece);
  _piece_index.emplace(key, std::prev(_piece_cache.end()));
  // The piece just made always stays, even with a capacity below one.
  while (_piece_cache.size() > std::max<std::size_t>(_piece_cache_max, 1)) {
    release_piece(_piece_cache.front().second);
    _piece_index.erase(_piece_cache.front().first);
    _piece_cache.pop_front();
  }
  return _piece_cache.back().second;
}

KoCanvas::Piece KoCanvas::prepare_piece(SDL_Surface* src, int sx, int sy, int sw, int sh, int dw,
                                        int dh, std::int64_t rop) {
  // Every entry holds a reference to its source, so the source's address (part of the key)
  // cannot be reused by another picture while the entry exists.
  if (dw == sw && dh == sh && rop != KO_MERGEPAINT) {
    ++src->refcount;
    return Piece{src, nullptr, sx, sy, sw, sh};
  }
  Uint32 format = src->format->format;
  if (SDL_ISPIXELFORMAT_INDEXED(format) || rop == KO_MERGEPAINT) format = SDL_PIXELFORMAT_ARGB8888;
  SDL_Surface* own = SDL_CreateRGBSurfaceWithFormat(0, dw, dh, 32, format);
  if (!own) throw retrokit::Error(std::string("cannot make a piece: ") + SDL_GetError());
  SDL_SetSurfaceBlendMode(own, SDL_BLENDMODE_NONE);
  try {
    SDL_Rect from{sx, sy, sw, sh};
    SDL_Rect to{0, 0, dw, dh};
    copy_pixels(src, &from, own, &to, dw != sw || dh != sh);
    if (rop == KO_MERGEPAINT) {
      PixelLock lock(own);
      for (int yy = 0; yy < dh; ++yy) {
        for (int xx = 0; xx < dw; ++xx)
          write_pixel(own, xx, yy, read_pixel(own, xx, yy) ^ 0xFFFFFF);
      }
    }
  } catch (...) {
    SDL_FreeSurface(own);
    throw;
  }
  ++src->refcount;
  return Piece{src, own, 0, 0, dw, dh};
}

void KoCanvas::release_piece(const Piece& piece) {
  if (piece.own) SDL_FreeSurface(piece.own);
  SDL_FreeSurface(piece.source);
}

void KoCanvas::put_piece(const Piece& piece, std::int64_t dx, std::int64_t dy, std::int64_t rop) {
  SDL_Surface* target = surface();
  if (!target) return;
  // Clip first, so every number handed on fits an int.
  if (dx >= target->w || dy >= target->h || dx <= -piece.w || dy <= -piece.h) return;
  const int x0 = static_cast<int>(std::max<std::int64_t>(dx, 0));
  const int y0 = static_cast<int>(std::max<std::int64_t>(dy, 0));
  const int x1 = static_cast<int>(std::min<std::int64_t>(dx + piece.w, target->w));
  const int y1 = static_cast<int>(std::min<std::int64_t>(dy + piece.h, target->h));
  const int off_x = piece.x + (x0 - static_cast<int>(dx));
  const int off_y = piece.y + (y0 - static_cast<int>(dy));
  SDL_Surface* from = piece.own ? piece.own : piece.source;
  settle_rows(y0, y1 - 1);
  const bool lighter = rop == KO_MERGEPAINT;
  each_clip_part(KoArea{x0, y0, x1 - x0, y1 - y0}, [&](const KoArea& part) {
    const int from_x = off_x + (part.x - x0);
    const int from_y = off_y + (part.y - y0);
    const bool straight = rop != KO_SRCAND && rop != KO_MERGEPAINT;
    if (batch_keeps(part)) {
      if (straight && _batch.can_copy(from)) {
        _batch.copy(from, from_x, from_y, part);
        return;
      }
      // The per-channel picks read the picture, and a copy the batch cannot keep must land
      // after what it kept.
      finish_batch();
    }
    mark_drawn(part.x, part.y, part.x + part.w, part.y + part.h);
    if (straight) {
      SDL_Rect from_rect{from_x, from_y, part.w, part.h};
      SDL_Rect to_rect{part.x, part.y, 0, 0};
      copy_pixels(from, &from_rect, target, &to_rect, false);
      return;
    }
    // The piece of MERGEPAINT is already inverted, so both are a per-channel pick.
    PixelLock lock_from(from);
    PixelLock lock_to(target);
    for (int y = part.y; y < part.y + part.h; ++y) {
      for (int x = part.x; x < part.x + part.w; ++x) {
        Uint8 pr, pg, pb, tr, tg, tb;
        SDL_GetRGB(read_pixel(from, from_x + x - part.x, from_y + y - part.y), from->format, &pr,
                   &pg, &pb);
        SDL_GetRGB(read_pixel(target, x, y), target->format, &tr, &tg, &tb);
        auto pick = [lighter](Uint8 a, Uint8 b) {
          return lighter ? std::max(a, b) : std::min(a, b);
        };
        write_pixel(target, x, y,
                    SDL_MapRGB(target->format, pick(tr, pr), pick(tg, pg), pick(tb, pb)));
      }
    }
  });
}
