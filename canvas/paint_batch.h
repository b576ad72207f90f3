#pragma once
// PaintBatch: a whole paint of the canvas kept as the list of what it draws from its clear on,
// then drawn band by band in a strip of rows that stays in the processor's cache, each band
// compared with the picture and sent where it differs. Drawn straight onto the picture, the
// clear sent the whole picture to memory and every sprite, label and panel row then waited
// for its lines to come back; here every pixel of the picture is read once, and written once
// if it changed, at the end. The pixels are the ones the same drawing would have left on the
// picture, in the order it was asked for.
#include <cstdint>
#include <list>
#include <map>
#include <utility>
#include <vector>

#include "canvas/ko_area.h"

struct SDL_Surface;

class PaintBatch {
 public:
  PaintBatch() = default;
  ~PaintBatch();
  PaintBatch(const PaintBatch&) = delete;
  PaintBatch& operator=(const PaintBatch&) = delete;

  // Starts a batch on the picture, cleared to `pixel`; what was kept before is dropped, as the
  // clear covers it. False, with nothing kept, for a picture that is not of four bytes a pixel
  // or whose pixels must be locked.
  bool start(SDL_Surface* picture, std::uint32_t pixel);
  // Starts a batch on areas apart (a clip's) that the first fills kept will cover whole (the
  // clear under the clip, a panel's fill): only they are sent to the picture, and the batch
  // keeps only what lands inside them. `from_clear` when it begins with the clear under the
  // clip (a paint of the board), not with a panel's fill.
  bool start_clipped(SDL_Surface* picture, const std::vector<KoArea>& areas, bool from_clear);
  bool recording() const { return picture_ != nullptr; }
  // Whether the batch can keep drawing on the part: under a clip, only inside its areas.
  bool covers(const KoArea& part) const;

  // What the canvas draws, kept to be drawn at the end; `part` lies inside the picture.
  void fill(const KoArea& part, std::uint32_t pixel);
  // Whether copy can keep a copy from this source: one of the picture's own pixel format, and
  // not the picture itself.
  bool can_copy(const SDL_Surface* from) const;
  // The source's pixels from (from_x, from_y) replace those of the part.
  void copy(SDL_Surface* from, int from_x, int from_y, const KoArea& part);
  // Rendered text blended with its top left at (x, y), landing only inside the part.
  void text(SDL_Surface* glyphs, int x, int y, const KoArea& part);

  // Draws what was kept onto the picture, and ends the batch. A paint from its clear on that
  // keeps in a band what the last one kept there, under the same clip, leaves the band as it
  // stands when nothing was drawn there since: the same drawing leaves the same pixels.
  void finish();
  // The part of the picture was drawn on since, other than by a paint from its clear.
  void drawn_over(const KoArea& part);
  // The parts of the picture that the batches finished since the last take changed: all that
  // a window showing the picture before them needs to be handed.
  KoAreas take_changed() { return std::exchange(changed_, KoAreas{}); }

  // Rows of a band: at 1920 pixels across, 240 KB, which the cache holds beside the sprites.
  static constexpr int BAND_ROWS = 32;

 private:
  enum class Kind { fill, copy, text };
  struct Op {
    Kind kind;
    KoArea part;
    std::uint32_t pixel;
    SDL_Surface* source;  // held until the batch is drawn
    int x, y;             // the source's pixel for the part's top left, or the text's position
    // The same drawing: the same source (held, so no other takes its address) at the same place.
    bool operator==(const Op& o) const {
      return kind == o.kind && part == o.part && pixel == o.pixel && source == o.source &&
             x == o.x && y == o.y;
    }
  };

  // A line of text as it lies blended on one plain colour, kept rendered: a panel row lands on
  // its panel's fill, and copying it is many times cheaper than blending its edges anew.
  struct LineOnFill {
    SDL_Surface* glyphs;  // held, so that no other line takes its address while kept
    int w, h;
    std::vector<std::uint32_t> pixels;
  };
  using LineKey = std::pair<const SDL_Surface*, std::uint32_t>;
  using LinesOnFills = std::list<std::pair<LineKey, LineOnFill>>;

  void draw_band(int top, int rows);
  // The clear, on the band's pixels that no fill or copy of the band replaces.
  void clear_band(int top, int rows);
  void send_band(int top, int rows);
  // Writes the pixels of the part (in the band) that differ from the picture's.
  void send_part(const KoArea& part, int top);
  std::uint32_t* picture_row(int y) const;
  // Pixel x of the band's row (0 for the band's top).
  std::uint32_t* band_at(int x, int row);
  // Text op k of the band, blended onto its part, which lies in the band.
  void blend_text(std::size_t k, const KoArea& part, int top);
  // The pixel under all of the part before op k of the band, when it is one plain colour.
  bool plain_under(std::size_t k, const KoArea& part, std::uint32_t& pixel) const;
  const LineOnFill& line_on_fill(SDL_Surface* glyphs, std::uint32_t pixel);
  void release();
  static void release_ops(std::vector<Op>& ops);
  // The ops of `ops` that reach the band, in order, into `out`.
  static void ops_in_band(const std::vector<Op>& ops, const KoArea& band,
                          std::vector<std::size_t>& out);
  // Whether the band's ops (band_ops_) are the last paint's there, with nothing drawn since.
  bool band_as_last(const KoArea& band);
  // This paint, from its clear on, is the last from here.
  void keep_as_last();

  SDL_Surface* picture_ = nullptr;
  bool from_clear_ = false;
  std::uint32_t clear_ = 0;
  // The areas sent to the picture; none for the whole picture.
  std::vector<KoArea> areas_;
  std::vector<Op> ops_;
  // BAND_ROWS rows of the picture's pitch, reused from batch to batch.
  std::vector<std::uint32_t> band_;
  // The ops that reach the band being drawn, in the order they were asked for.
  std::vector<std::size_t> band_ops_;
  std::vector<int> cuts_;
  std::vector<std::pair<int, int>> covered_;
  KoAreas changed_;
  // The last paint from its clear on: its picture, clear and clip, what it drew (its sources
  // held, so that no other source takes their addresses), and what was drawn inside its clip
  // since (past MAX_DRAWN_PARTS parts, the whole picture counts as drawn on).
  struct LastPaint {
    SDL_Surface* picture = nullptr;  // held
    int w = 0, h = 0, pitch = 0;
    std::uint32_t clear = 0;
    std::vector<KoArea> areas;
    std::vector<Op> ops;
    std::vector<KoArea> drawn;
    bool all_drawn = false;
  };
  static constexpr std::size_t MAX_DRAWN_PARTS = 64;
  LastPaint last_;
  std::vector<std::size_t> last_band_ops_;
  // Least recently used first; forgotten past max_lines_on_fills lines or max_fill_pixels.
  LinesOnFills lines_on_fills_;
  std::map<LineKey, LinesOnFills::iterator> line_index_;
  std::size_t line_pixels_ = 0;

 public:
  std::size_t max_lines_on_fills = 512;
  // About 8 MB; the two side panels of a frame hold some 400,000 pixels of rows at 1920 by
  // 1000, and near 900,000 on a screen twice as tall.
  std::size_t max_fill_pixels = std::size_t{2} << 20;
  std::size_t _lines_on_fills() const { return lines_on_fills_.size(); }
};
