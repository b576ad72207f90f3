#pragma once
// KoCanvas: the form-like drawing object every part of the game paints through. It keeps the
// current colours, fill style, font and text position, and draws on whatever picture its
// surface-owner function gives at that moment: the host replaces its canvas at every resize,
// and the next drawing call simply lands on the new one.
//
// While the owner gives no picture at all (a host without a window), nothing is drawn, the
// size reads 0 by 0, and the text position still moves as if the text had been drawn.
#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "canvas/color.h"
#include "canvas/ko_area.h"
#include "canvas/mapped_font_file.h"
#include "canvas/paint_batch.h"
#include "canvas/recent_line_renders.h"
#include "retrokit/num.h"
#include "retrokit/value.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

// Raster operations of paintpicture, with the values Windows gives them.
inline constexpr std::int64_t KO_SRCCOPY = 0xCC0020;     // the piece replaces the pixels
inline constexpr std::int64_t KO_SRCAND = 0x8800C6;      // per channel, the darker of the two
inline constexpr std::int64_t KO_MERGEPAINT = 0xBB0226;  // per channel, the lighter of pixel
                                                         // and inverted piece

class KoCanvas {
 public:
  using SurfaceOwner = std::function<SDL_Surface*()>;

  explicit KoCanvas(SurfaceOwner get_surface);
  ~KoCanvas();
  KoCanvas(const KoCanvas&) = delete;
  KoCanvas& operator=(const KoCanvas&) = delete;

  // The picture drawn on now, asked anew on every use.
  SDL_Surface* surface() const;
  int scalewidth() const;
  int scaleheight() const;

  // The font for font_size and font_bold, loaded once per quarter-point size and weight.
  TTF_Font* _font();

  // Fills the whole picture with back_color and puts the text position at (0, 0).
  void cls();
  // Draws the value's text form at the text position, then moves to the start of the next
  // line. An empty text, a zero and no value at all draw nothing but still move.
  void print(const retrokit::Value& value = retrokit::Value());

  static KoColor _as_rgb(const KoColor& c) { return c; }
  KoColor invert_fill() const;

  // A filled box between two corners, both included, in any order; fore_color by default.
  void line_bf(const retrokit::Num& x1, const retrokit::Num& y1, const retrokit::Num& x2,
               const retrokit::Num& y2, std::optional<KoColor> color = std::nullopt);
  // A one-pixel outline of the same box, filled with fill_color first while fill_style is 0.
  void line_box(const retrokit::Num& x1, const retrokit::Num& y1, const retrokit::Num& x2,
                const retrokit::Num& y2, std::optional<KoColor> color = std::nullopt);

  // Copies the rectangle (sx, sy, sw, sh) of src, scaled to dw by dh, to (dx, dy) on the
  // current picture. The source rectangle must lie inside src; the destination is clipped.
  void paintpicture(SDL_Surface* src, const retrokit::Num& dx, const retrokit::Num& dy,
                    const retrokit::Num& dw, const retrokit::Num& dh, const retrokit::Num& sx,
                    const retrokit::Num& sy, const retrokit::Num& sw, const retrokit::Num& sh,
                    std::int64_t rop = KO_SRCCOPY);

  // A box filled in `fill` with one line of text over it in fore_color, the current font and at
  // the text position, as line_bf and print would draw them; the text position moves as
  // print moves it. The pixels come later: when something else is drawn where the strip lies,
  // or when what was drawn is taken to be shown. A later strip whose box covers this one
  // replaces it unseen, so of a run of messages only the banner of the last is rendered.
  void strip_later(const retrokit::Num& x1, const retrokit::Num& y1, const retrokit::Num& x2,
                   const retrokit::Num& y2, const KoColor& fill, const std::string& text);
  // Draws the strip still waiting, if any.
  void settle();

  // What was drawn since the last take, as one rectangle around all of it, and forgets it.
  // Every drawing call marks the pixels it touched, so the host shows only what changed and
  // shows nothing while nothing is drawn; a batch marks only the pixels it changed. A strip
  // still waiting, and a batch, are drawn first.
  KoArea take_drawn();
  // The same, as a few rectangles apart.
  KoAreas take_drawn_parts();
  bool drawn() const { return !_drawn.empty() || _strip.has_value() || _batch.recording(); }

  // While a clip is set, drawing lands only inside its rectangles, and only what lands there
  // counts as drawn: the board repaints what changed by running its whole paint under one.
  // A strip asked for before the clip was set is still drawn whole; one asked for under it
  // keeps the clip. An empty list draws nothing.
  void set_clip(std::vector<KoArea> areas);
  void clear_clip();
  bool clipped() const { return _clip.has_value(); }
  // Sets the clip while it lives, and lifts it however the drawing under it ends.
  class ClipFor {
   public:
    ClipFor(KoCanvas& canvas, std::vector<KoArea> areas) : canvas_(canvas) {
      canvas_.set_clip(std::move(areas));
    }
    ~ClipFor() { canvas_.clear_clip(); }
    ClipFor(const ClipFor&) = delete;
    ClipFor& operator=(const ClipFor&) = delete;

   private:
    KoCanvas& canvas_;
  };
  // Whether drawing goes on inside a batch's scope (a paint of the whole board).
  bool batch_open() const { return _batch_open; }
  // Watches an area from now on, as watch number `which`: a side panel that nothing else drew
  // over since it was last drawn repaints only what of it changed, or nothing.
  static constexpr std::size_t WATCHES = 2;
  void watch(std::size_t which, const KoArea& area);
  // Stops watch number `which`: its area counts as drawn over.
  void unwatch(std::size_t which);
  // Whether the area of watch number `which` may have been drawn over since it was set:
  // drawing was marked there, or a strip or a batch waits to be drawn (what they will change is
  // not known yet). True when the watch has no area.
  bool watched_drawn_over(std::size_t which) const;
  // The area watch number `which` watches, if any.
  std::optional<KoArea> watched_area(std::size_t which) const { return _watches.at(which).area; }
  // The height of a line of text in the current font, in pixels.
  int text_height();
  // Counts the fills of the whole picture: whatever was on the canvas before one is gone.
  std::uint64_t clears() const { return _clears; }
  // From start_reach on, the area that the drawing calls would touch without a clip, in the
  // picture, as one rectangle around all of it; what the board uses to learn how far a paint
  // reaches while only part of it lands.
  void start_reach() { _reach = KoArea{}; }
  KoArea reach() const { return _reach; }

  // While one lives, a clear of the whole picture starts a batch (PaintBatch): what is drawn
  // from it on lands on the picture when the batch ends, pixel for pixel as it would have
  // landed at once. Drawing that a batch cannot keep, and handing on what was drawn, end it
  // early. The board's whole paint runs in one.
  // Given an area, a fill that covers it starts a batch too, of the fill's rectangle: a side
  // panel drawn on its own. Inside another batch's scope, a scope does nothing.
  class Batch {
   public:
    explicit Batch(KoCanvas& canvas, std::optional<KoArea> area = std::nullopt)
        : canvas_(canvas), outer_(canvas._batch_open) {
      if (outer_) return;
      canvas_._batch_open = true;
      if (area && !area->empty()) canvas_._batch_area = area;
    }
    // Draws what is kept; a paint cut short by an error keeps what it had drawn.
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    // Draws what is kept.
    void finish() {
      if (!outer_) canvas_.finish_batch();
    }

   private:
    KoCanvas& canvas_;
    bool outer_;
  };

  // Pixel size of a font of the given points: points x 96 / 72, halves to even, at least 8.
  static int font_pixel_size(double points);
  std::size_t _piece_cache_size() const { return _piece_cache.size(); }
  PaintBatch& _paint_batch() { return _batch; }

  KoColor fore_color;
  KoColor back_color;
  KoColor fill_color;
  retrokit::Num fill_style = 0;
  retrokit::Num font_size = 8.25;
  bool font_bold = false;
  retrokit::Num current_x = 0;
  retrokit::Num current_y = 0;

 private:
  // A prepared piece: the rectangle (x, y, w, h) of `own` when the piece needed a picture of
  // its own (scaled or inverted), else of `source` itself. Holds a reference to both.
  struct Piece {
    SDL_Surface* source;
    SDL_Surface* own;
    int x, y, w, h;
  };
  using PieceKey = std::tuple<const SDL_Surface*, int, int, int, int, int, int, std::int64_t>;
  using PieceList = std::list<std::pair<PieceKey, Piece>>;

  Piece prepare_piece(SDL_Surface* src, int sx, int sy, int sw, int sh, int dw, int dh,
                      std::int64_t rop);
  const Piece& cached_piece(SDL_Surface* src, int sx, int sy, int sw, int sh, int dw, int dh,
                            std::int64_t rop);
  static void release_piece(const Piece& piece);
  void put_piece(const Piece& piece, std::int64_t dx, std::int64_t dy, std::int64_t rop);
  void fill_clipped(SDL_Surface* s, std::int64_t x1, std::int64_t y1, std::int64_t x2,
                    std::int64_t y2, const KoColor& color);
  // Adds the pixels from (x1, y1) up to but not including (x2, y2), already inside the
  // picture, to what was drawn.
  void mark_drawn(int x1, int y1, int x2, int y2);
  // Adds the area to what was drawn, and notes whether it meets the watched area.
  void add_drawn(const KoArea& area);
  // Whether drawing in the area could land anywhere: inside the picture and, under a clip,
  // inside one of its rectangles.
  bool can_land(const KoArea& area) const;
  // Whether the batch being kept takes drawing on the part; one that cannot is drawn first.
  bool batch_keeps(const KoArea& part);
  // Draws what the batch kept, marking as drawn what it changed.
  void finish_batch();
  // Blends rendered text onto the picture with its top left at (x, y), under the clip.
  void blit_text(SDL_Surface* target, SDL_Surface* glyphs, std::int64_t x, std::int64_t y);
  // The part of the rectangle (x, y, w, h) that lies in the picture.
  static KoArea in_picture(const SDL_Surface* s, std::int64_t x, std::int64_t y, std::int64_t w,
                           std::int64_t h);
  // Draws what lies inside the area (in the picture) once for every clip rectangle it meets,
  // with that part of it; with no clip, once with the whole area.
  template <typename Draw>
  void each_clip_part(const KoArea& area, Draw draw);
  // Before drawing on rows y1 to y2 (both included): a waiting strip that lies there is drawn
  // first, so everything lands in the order it was asked for.
  void settle_rows(std::int64_t y1, std::int64_t y2);

  // A strip waiting to be drawn: its box (corners in order, not yet clipped), the rows its
  // box and text can touch, and its text as print would draw it.
  struct Strip {
    std::int64_t x1, y1, x2, y2;
    std::int64_t top, bottom;
    KoColor fill, ink;
    TTF_Font* font;
    std::string text;
    std::int64_t text_x, text_y;
    std::optional<std::vector<KoArea>> clip;
  };
  std::optional<Strip> _strip;

  SurfaceOwner _get_surface;
  // The font files the fonts are read from, by path; they outlive the fonts.
  std::map<std::string, std::unique_ptr<MappedFontFile>> _font_files;
  std::map<std::pair<double, bool>, TTF_Font*> _font_cache;
  // Least recently used first; the index finds an entry by its key.
  PieceList _piece_cache;
  std::map<PieceKey, PieceList::iterator> _piece_index;
  KoAreas _drawn;
  struct Watch {
    std::optional<KoArea> area;
    bool drawn = false;
  };
  std::array<Watch, WATCHES> _watches;
  std::optional<std::vector<KoArea>> _clip;
  bool _batch_open = false;
  // The area a covering fill starts a batch on, until one does.
  std::optional<KoArea> _batch_area;
  PaintBatch _batch;
  KoArea _reach;
  std::uint64_t _clears = 0;

 public:
  std::size_t _piece_cache_max = 512;
  // Lines of text printed lately, kept rendered for the redraws that print them again.
  RecentLineRenders _recent_lines;
};

template <typename Draw>
void KoCanvas::each_clip_part(const KoArea& area, Draw draw) {
  if (area.empty()) return;
  _reach = _reach.united(area);
  if (!_clip) {
    draw(area);
    return;
  }
  // The clip's rectangles never overlap, so no pixel is blended twice.
  for (const KoArea& c : *_clip) {
    const KoArea part = area.met(c);
    if (!part.empty()) draw(part);
  }
}
