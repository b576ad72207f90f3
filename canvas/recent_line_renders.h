#pragma once
// RecentLineRenders: the lines of text the canvas drew lately, already rendered, so that a
// cell label, a panel row or the banner drawn again on the next redraw is copied rather than
// rendered anew. A line is remembered by its font, colour and text; the least recently drawn
// line is forgotten as soon as more than max_lines lines or max_pixels pixels are held.
#include <cstddef>
#include <list>
#include <map>
#include <string>
#include <tuple>

#include "canvas/color.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

class RecentLineRenders {
 public:
  RecentLineRenders() = default;
  ~RecentLineRenders();
  RecentLineRenders(const RecentLineRenders&) = delete;
  RecentLineRenders& operator=(const RecentLineRenders&) = delete;

  // The text rendered anti-aliased in the font and colour, ready to blend onto a picture.
  // The picture belongs to the cache and stays valid until the next call.
  SDL_Surface* line(TTF_Font* font, const KoColor& ink, const std::string& text);

  std::size_t size() const { return lines_.size(); }
  std::size_t pixels() const { return pixels_; }

  std::size_t max_lines = 512;
  // About 16 MB of rendered text at four bytes a pixel.
  std::size_t max_pixels = std::size_t{4} << 20;

 private:
  using Key = std::tuple<TTF_Font*, int, int, int, std::string>;
  using Lines = std::list<std::pair<Key, SDL_Surface*>>;

  void forget_least_recent();

  // Least recently drawn first; the index finds a line by its key.
  Lines lines_;
  std::map<Key, Lines::iterator> index_;
  std::size_t pixels_ = 0;
};
