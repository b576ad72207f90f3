// Copying areas between pictures of four bytes a pixel with streaming stores.
#include "canvas/picture_copy.h"

#include <SDL.h>

#include <cstdint>

#include "canvas/streamed_rows.h"

namespace {

// Rows read ahead of the one copied.
constexpr int READ_AHEAD_ROWS = 4;
// Rows at least this long the processor reads ahead of itself, and the library's copy, which
// streams them, is as fast; read ahead by hand as well, they were slower.
constexpr int LONG_ROW_BYTES = 4096;

std::uint32_t* row_of(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * s->pitch) +
         x;
}

}  // namespace

void copy_area(SDL_Surface* from, SDL_Surface* to, const KoArea& asked) {
  const KoArea area = asked.met(KoArea{0, 0, from->w, from->h}).met(KoArea{0, 0, to->w, to->h});
  if (area.empty()) return;
  if (from->format->format != to->format->format || from->format->BytesPerPixel != 4 ||
      SDL_MUSTLOCK(from) || SDL_MUSTLOCK(to) || area.w * 4 >= LONG_ROW_BYTES) {
    SDL_Rect part{area.x, area.y, area.w, area.h};
    SDL_Rect at = part;
    SDL_BlitSurface(from, &part, to, &at);
    return;
  }
  for (int y = area.y; y < area.y + area.h; ++y) {
    if (y + READ_AHEAD_ROWS < area.y + area.h) {
      read_row_ahead(row_of(from, area.x, y + READ_AHEAD_ROWS), area.w, ReadAhead::pass_through);
    }
    stream_row_copy(row_of(to, area.x, y), row_of(from, area.x, y), area.w);
  }
  stream_done();
}
