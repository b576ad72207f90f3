// The rendered-line cache of the canvas: rendering a line of text costs far more than copying
// it, and a redraw prints the same labels and rows as the one before.
#include "canvas/recent_line_renders.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <iterator>

#include "retrokit/errors.h"

namespace {

std::size_t pixels_of(const SDL_Surface* s) {
  return static_cast<std::size_t>(s->w) * static_cast<std::size_t>(s->h);
}

}  // namespace

RecentLineRenders::~RecentLineRenders() {
  for (auto& entry : lines_) SDL_FreeSurface(entry.second);
}

SDL_Surface* RecentLineRenders::line(TTF_Font* font, const KoColor& ink, const std::string& text) {
  Key key{font, ink.r, ink.g, ink.b, text};
  auto found = index_.find(key);
  if (found != index_.end()) {
    lines_.splice(lines_.end(), lines_, found->second);
    return found->second->second;
  }
  const SDL_Color color{static_cast<Uint8>(ink.r), static_cast<Uint8>(ink.g),
                        static_cast<Uint8>(ink.b), 255};
  SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!rendered) throw retrokit::Error(std::string("cannot draw text: ") + TTF_GetError());
  // Blended by hand onto the canvas (canvas/text_blend.h), so not encoded in runs here.
  SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
  lines_.emplace_back(key, rendered);
  index_.emplace(std::move(key), std::prev(lines_.end()));
  pixels_ += pixels_of(rendered);
  // The line just made always stays, however small the bounds.
  while (lines_.size() > 1 && (lines_.size() > max_lines || pixels_ > max_pixels))
    forget_least_recent();
  return rendered;
}

void RecentLineRenders::forget_least_recent() {
  SDL_Surface* oldest = lines_.front().second;
  pixels_ -= pixels_of(oldest);
  index_.erase(lines_.front().first);
  lines_.pop_front();
  SDL_FreeSurface(oldest);
}
