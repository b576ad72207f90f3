#pragma once
// Blending a rendered line of text (four bytes a pixel, its coverage in the top byte) onto the
// canvas by hand. The library's blit that the canvas always used encodes a line in runs for its
// target before the first blend, at twice the cost of the blend; most lines (a report's banner,
// a task's countdown) are drawn once or twice and then forgotten. Its plain blit leaves other
// words. The words left here are the very ones of the run-encoded blit, top byte included: a
// clear pixel is skipped, a solid one copied with its coverage, and a partly covered one mixed
// in 256ths with its top byte set.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

namespace textblend {

// Whether `line` can be blended onto `target` by hand: a plain line of the renderer's format,
// blended as it is, onto a picture of the canvas's format.
bool fits(const SDL_Surface* line, const SDL_Surface* target);

// Blends the w by h pixels of `line` from (from_x, from_y) onto the rows at `to`, `stride`
// pixels apart. The part must lie in the line.
void blend(const SDL_Surface* line, int from_x, int from_y, std::uint32_t* to, std::size_t stride,
           int w, int h);

// Blends `line` at (x, y) the library's own way, encoded in runs, for a line or picture that
// does not fit; the rectangle it touched, within the target's clip.
SDL_Rect blit_encoded(SDL_Surface* line, SDL_Surface* target, int x, int y);

}  // namespace textblend
