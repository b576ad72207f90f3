#include "canvas/paint_batch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>

#include "canvas/canvas_testing.h"
#include "canvas/ko_canvas.h"

namespace {

const KoColor kBlack(0, 0, 0);
const KoColor kWhite(255, 255, 255);
const KoColor kPanel(30, 40, 50);
const KoColor kRed(200, 0, 0);

// Word for word, the top byte included: the window is handed the canvas's words as they are.
bool same_words(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y) {
    const auto* ra = static_cast<const Uint8*>(a->pixels) + y * a->pitch;
    const auto* rb = static_cast<const Uint8*>(b->pixels) + y * b->pitch;
    if (std::memcmp(ra, rb, static_cast<std::size_t>(a->w) * 4) != 0) return false;
  }
  return true;
}

// A window that is handed only the parts the canvas marks as drawn, as the game's is.
class Window {
 public:
  explicit Window(SDL_Surface* picture)
      : picture_(picture),
        shown_(SDL_ConvertSurface(picture, picture->format, 0), &SDL_FreeSurface) {}
  // Takes what was drawn and hands it on; the rectangle around it.
  KoArea show(KoCanvas& f) {
    const KoAreas parts = f.take_drawn_parts();
    for (const KoArea& part : parts.parts()) {
      for (int y = part.y; y < part.y + part.h; ++y) {
        std::memcpy(static_cast<Uint8*>(shown_->pixels) + y * shown_->pitch + part.x * 4,
                    static_cast<const Uint8*>(picture_->pixels) + y * picture_->pitch + part.x * 4,
                    static_cast<std::size_t>(part.w) * 4);
      }
    }
    return parts.whole();
  }
  SDL_Surface* shown() const { return shown_.get(); }

 private:
  SDL_Surface* picture_;
  SurfacePtr shown_;
};

// The same drawing on two canvases, one drawn at once and one in batches, each with a window.
struct SideBySide {
  explicit SideBySide(KoColor fill = kRed)
      : at_once_picture(make_picture(150, 120, fill)),
        batched_picture(make_picture(150, 120, fill)) {}
  SurfacePtr at_once_picture;
  SurfacePtr batched_picture;
  KoCanvas at_once{[this] { return at_once_picture.get(); }};
  KoCanvas batched{[this] { return batched_picture.get(); }};
  Window at_once_window{at_once_picture.get()};
  Window batched_window{batched_picture.get()};
};

bool holds(const KoArea& outer, const KoArea& inner) {
  return inner.empty() || outer.united(inner) == outer;
}

// A sheet in the canvas's own format with a few coloured cells, and one with an alpha channel
// like a loaded PNG, whose copies the batch cannot keep.
SurfacePtr make_sheet(Uint32 format) {
  SurfacePtr sheet = make_picture(48, 48, KoColor(0, 90, 0), format);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 48; ++x) set_pixel(sheet.get(), x, y, KoColor(x * 5, y * 5, 77));
  return sheet;
}

void row(KoCanvas& f, int x, int y, const std::string& text) {
  f.current_x = x;
  f.current_y = y;
  f.print(text);
}

// A paint like the board's: cells of sprites with outlines and labels running past them, a
// panel filled and printed on, rows reaching past the panel, the canvas's edges and the bands.
void board_like(KoCanvas& f, SDL_Surface* sheet) {
  f.cls();
  for (int i = 0; i < 6; ++i) {
    const int x = 40 + 37 * (i % 3), y = 8 + 45 * (i / 3);
    const bool unscaled = i % 3 == 0;
    f.paintpicture(sheet, x, y, 37, 45, 6 * (i % 2), 0, unscaled ? 37 : 12, unscaled ? 45 : 12);
    f.fore_color = i == 4 ? kWhite : kBlack;
    f.fill_style = 1;
    f.line_box(x, y, x + 36, y + 44);
    f.fill_style = 0;
    f.fore_color = kWhite;
    row(f, x + 1, y, i == 2 ? "Meadow grass" : "Field");
  }
  f.fore_color = kPanel;
  f.line_bf(0, 20, 39, 120);
  f.fore_color = kWhite;
  for (int i = 0; i < 6; ++i) row(f, 2, 20 + 17 * i, "Logs (" + std::to_string(i * 7) + ")");
  row(f, -5, 110, "Off the left");
  row(f, 150, 90, "Off the right and over the edge");
}

struct Script {
  const char* name;
  std::function<void(KoCanvas&, SDL_Surface* own, SDL_Surface* alpha)> paint;
};

const Script kScripts[] = {
    {"a board-like paint", [](KoCanvas& f, SDL_Surface* own, SDL_Surface*) { board_like(f, own); }},
    {"text over text and over a fill of another colour",
     [](KoCanvas& f, SDL_Surface*, SDL_Surface*) {
       f.cls();
       f.fore_color = kWhite;
       row(f, 10, 10, "First line");
       row(f, 14, 14, "Over the first");
       f.line_bf(0, 50, 60, 70, kRed);
       f.line_bf(30, 55, 90, 90, kPanel);
       row(f, 20, 52, "Half on red");
       row(f, 40, 60, "On the panel");
     }},
    {"a copy the batch cannot keep, then more",
     [](KoCanvas& f, SDL_Surface* own, SDL_Surface* alpha) {
       board_like(f, own);
       f.paintpicture(alpha, 60, 30, 30, 30, 0, 0, 24, 24);
       row(f, 62, 32, "After it");
       f.paintpicture(own, 0, 0, 24, 24, 0, 0, 24, 24, KO_SRCAND);
     }},
    {"a clip set in the middle, and a second clear",
     [](KoCanvas& f, SDL_Surface* own, SDL_Surface*) {
       board_like(f, own);
       f.set_clip({KoArea{10, 10, 50, 30}, KoArea{100, 60, 40, 40}});
       f.cls();
       row(f, 12, 12, "Clipped text");
       f.line_bf(90, 50, 149, 99, kPanel);
       f.clear_clip();
       f.back_color = kPanel;
       f.cls();
       row(f, 3, 40, "After the second clear");
     }},
    {"a banner waiting from before, drawn over",
     [](KoCanvas& f, SDL_Surface* own, SDL_Surface*) {
       board_like(f, own);
       f.current_x = 2;
       f.current_y = 0;
       f.font_size = 24;
       f.strip_later(0, 0, 149, 6, kBlack, "Task started.");
       f.font_size = 9;
       f.paintpicture(own, 0, 4, 24, 24, 0, 0, 24, 24);
     }},
    {"a paint under a clip, as the board repaints what changed",
     [](KoCanvas& f, SDL_Surface* own, SDL_Surface*) {
       f.set_clip({KoArea{0, 20, 40, 100}, KoArea{77, 53, 37, 45}, KoArea{140, 0, 10, 10}});
       board_like(f, own);
       f.clear_clip();
     }},
    {"a banner asked for before the clip, drawn whole in the middle of it",
     [](KoCanvas& f, SDL_Surface*, SDL_Surface*) {
       f.current_x = 2;
       f.current_y = 0;
       f.font_size = 24;
       f.strip_later(0, 0, 149, 6, kBlack, "Task started.");
       f.font_size = 9;
       f.set_clip({KoArea{0, 20, 40, 100}});
       f.cls();
       f.fore_color = kWhite;
       row(f, 2, 30, "Logs (3)");
       f.set_clip({KoArea{30, 0, 60, 60}});
       row(f, 32, 2, "Over the banner");
       f.clear_clip();
     }},
};

// Whatever is drawn, a batch leaves the words a paint drawn at once leaves, and marks as
// drawn all that a window needs to show them, inside what the paint at once marks.
TEST(PaintBatch, LeavesThePixelsOfAPaintDrawnAtOnce) {
  SurfacePtr own = make_sheet(SDL_PIXELFORMAT_RGB888);
  SurfacePtr alpha = make_sheet(SDL_PIXELFORMAT_ARGB8888);
  for (const Script& script : kScripts) {
    SideBySide pair;
    for (KoCanvas* f : {&pair.at_once, &pair.batched}) {
      f->back_color = kBlack;
      f->font_size = 9;
      f->take_drawn();
    }
    // Twice, so that the second paint finds its lines already kept on their fills.
    for (int round = 0; round < 2; ++round) {
      script.paint(pair.at_once, own.get(), alpha.get());
      {
        KoCanvas::Batch batch(pair.batched);
        script.paint(pair.batched, own.get(), alpha.get());
      }
      const KoArea at_once_drawn = pair.at_once_window.show(pair.at_once);
      EXPECT_TRUE(holds(at_once_drawn, pair.batched_window.show(pair.batched))) << script.name;
      EXPECT_TRUE(same_words(pair.at_once_picture.get(), pair.batched_picture.get()))
          << script.name;
      EXPECT_TRUE(same_words(pair.batched_window.shown(), pair.batched_picture.get()))
          << script.name;
    }
  }
}

// A paint that leaves the picture as it was hands the window nothing; one that changes a
// label hands on the rows of that label, not the picture.
TEST(PaintBatch, HandsTheWindowOnlyWhatChanged) {
  SurfacePtr own = make_sheet(SDL_PIXELFORMAT_RGB888);
  SurfacePtr picture = make_picture(150, 120, kRed);
  KoCanvas f{[&] { return picture.get(); }};
  Window window(picture.get());
  f.font_size = 9;
  auto paint = [&](const std::string& label) {
    KoCanvas::Batch batch(f);
    board_like(f, own.get());
    f.fore_color = kWhite;
    row(f, 41, 54, label);
  };
  paint("Barley");
  EXPECT_TRUE(window.show(f) == (KoArea{0, 0, 150, 120}));
  paint("Barley");
  EXPECT_TRUE(window.show(f).empty());
  EXPECT_FALSE(f.drawn());
  paint("Oats");
  const KoArea changed = window.show(f);
  EXPECT_FALSE(changed.empty());
  EXPECT_TRUE(holds(KoArea{41, 54, 40, 16}, changed));
  EXPECT_TRUE(same_words(window.shown(), picture.get()));
}

// A side panel drawn on its own is kept from the fill that covers its area, its rows copied
// from lines kept on the fill; a row running past the panel ends the batch first, and a
// scope inside a paint's own batch leaves that batch to its scope.
TEST(PaintBatch, APanelDrawnOnItsOwnLooksAsDrawnAtOnce) {
  SurfacePtr own = make_sheet(SDL_PIXELFORMAT_RGB888);
  const KoArea panel{100, 20, 50, 100};
  auto draw_panel = [&](KoCanvas& f, bool with_batch) {
    std::optional<KoCanvas::Batch> batch;
    if (with_batch) batch.emplace(f, panel);
    f.fore_color = kPanel;
    f.line_bf(100, 20, 150, 120);
    f.fore_color = kWhite;
    for (int i = 0; i < 4; ++i) row(f, 104, 24 + 20 * i, "Plough: " + std::to_string(i));
    f.line_bf(110, 110, 130, 115, kRed);
    row(f, 60, 100, "Runs onto the board");
    row(f, 104, 104, "After it");
  };
  for (bool inside_a_paint : {false, true}) {
    SideBySide pair;
    for (int round = 0; round < 2; ++round) {
      for (KoCanvas* f : {&pair.at_once, &pair.batched}) {
        f->font_size = 9;
        std::optional<KoCanvas::Batch> paint;
        if (inside_a_paint && f == &pair.batched) paint.emplace(*f);
        if (inside_a_paint) board_like(*f, own.get());
        draw_panel(*f, f == &pair.batched);
        if (inside_a_paint) row(*f, 20, 60, "Drawn after the panel");
      }
      const KoArea at_once_drawn = pair.at_once_window.show(pair.at_once);
      EXPECT_TRUE(holds(at_once_drawn, pair.batched_window.show(pair.batched))) << inside_a_paint;
      EXPECT_TRUE(same_words(pair.at_once_picture.get(), pair.batched_picture.get()))
          << inside_a_paint;
      EXPECT_TRUE(same_words(pair.batched_window.shown(), pair.batched_picture.get()))
          << inside_a_paint;
    }
  }
}

// A panel drawn again sends only what differs from the picture; whatever was drawn over it in
// between, at once, by a whole paint or by a clear, it draws over again.
TEST(PaintBatch, APanelDrawnAgainCoversWhatWasDrawnOverIt) {
  SurfacePtr own = make_sheet(SDL_PIXELFORMAT_RGB888);
  SideBySide pair;
  auto panel = [&](KoCanvas& f, int tick) {
    std::optional<KoCanvas::Batch> batch;
    if (&f == &pair.batched) batch.emplace(f, KoArea{100, 20, 50, 100});
    f.fore_color = kPanel;
    f.line_bf(100, 20, 150, 120);
    f.fore_color = kWhite;
    for (int i = 0; i < 4; ++i) {
      row(f, 102, 22 + 24 * i, i == 1 ? "0m " + std::to_string(tick) + "s" : "Plough");
    }
  };
  const std::function<void(KoCanvas&)> between[] = {
      [](KoCanvas&) {},
      [](KoCanvas& f) { f.line_bf(110, 30, 140, 60, kRed); },
      [&](KoCanvas& f) {
        std::optional<KoCanvas::Batch> paint;
        if (&f == &pair.batched) paint.emplace(f);
        board_like(f, own.get());
      },
      [](KoCanvas& f) {
        f.back_color = kPanel;
        f.cls();
        f.back_color = kBlack;
      },
  };
  int tick = 0;
  for (const auto& step : between) {
    for (KoCanvas* f : {&pair.at_once, &pair.batched}) {
      f->font_size = 9;
      step(*f);
      panel(*f, tick);
      panel(*f, tick);  // nothing changed: nothing sent again
    }
    ++tick;
    pair.batched_window.show(pair.batched);
    EXPECT_TRUE(same_words(pair.at_once_picture.get(), pair.batched_picture.get())) << tick;
    EXPECT_TRUE(same_words(pair.batched_window.shown(), pair.batched_picture.get())) << tick;
  }
}

// A whole paint that keeps what the last one kept leaves the bands nothing was drawn on since
// as they stand, and hands the window nothing; whatever was drawn between the two, at once,
// by a batch under a clip or by a panel's batch, it draws over again.
TEST(PaintBatch, AWholePaintAgainRedrawsWhatWasDrawnSince) {
  SurfacePtr own = make_sheet(SDL_PIXELFORMAT_RGB888);
  struct Between {
    const char* what;
    std::function<void(KoCanvas&, bool batched)> draw;
  };
  const Between cases[] = {
      {"nothing", [](KoCanvas&, bool) {}},
      {"a fill at once", [](KoCanvas& f, bool) { f.line_bf(45, 50, 140, 70, kRed); }},
      {"a label at once",
       [](KoCanvas& f, bool) {
         f.fore_color = kRed;
         row(f, 78, 60, "Stray");
       }},
      {"a panel's batch over the cells",
       [](KoCanvas& f, bool batched) {
         std::optional<KoCanvas::Batch> batch;
         if (batched) batch.emplace(f, KoArea{60, 40, 80, 40});
         f.fore_color = kPanel;
         f.line_bf(60, 40, 139, 79);
         f.fore_color = kWhite;
         row(f, 62, 42, "Panel row");
       }},
      {"a repaint under a clip with another label",
       [&](KoCanvas& f, bool batched) {
         f.set_clip({KoArea{77, 53, 37, 45}});
         {
           std::optional<KoCanvas::Batch> batch;
           if (batched) batch.emplace(f);
           board_like(f, own.get());
           f.fore_color = kRed;
           row(f, 78, 60, "Other");
         }
         f.clear_clip();
       }},
  };
  for (const Between& c : cases) {
    SideBySide pair;
    for (KoCanvas* f : {&pair.at_once, &pair.batched}) {
      f->back_color = kBlack;
      f->font_size = 9;
    }
    auto paint = [&](KoCanvas& f, const std::string& label) {
      std::optional<KoCanvas::Batch> batch;
      if (&f == &pair.batched) batch.emplace(f);
      board_like(f, own.get());
      f.fore_color = kWhite;
      row(f, 41, 54, label);
    };
    for (KoCanvas* f : {&pair.at_once, &pair.batched}) paint(*f, "Barley");
    pair.at_once_window.show(pair.at_once);
    pair.batched_window.show(pair.batched);
    for (KoCanvas* f : {&pair.at_once, &pair.batched}) c.draw(*f, f == &pair.batched);
    pair.batched_window.show(pair.batched);
    for (KoCanvas* f : {&pair.at_once, &pair.batched}) paint(*f, "Barley");
    const KoArea sent = pair.batched_window.show(pair.batched);
    if (std::string(c.what) == "nothing") {
      EXPECT_TRUE(sent.empty());
    }
    EXPECT_TRUE(same_words(pair.at_once_picture.get(), pair.batched_picture.get())) << c.what;
    EXPECT_TRUE(same_words(pair.batched_window.shown(), pair.batched_picture.get())) << c.what;
  }
}

// Lines kept on their fills are forgotten past the bounds, oldest first, and a paint that
// needs them again makes them anew with the same pixels.
TEST(PaintBatch, KeepsBoundedLinesOnFills) {
  SideBySide pair(KoColor(0, 0, 0));
  pair.batched._paint_batch().max_lines_on_fills = 5;
  for (int paint = 0; paint < 3; ++paint) {
    auto rows = [paint](KoCanvas& f) {
      f.font_size = 9;
      f.cls();
      f.fore_color = kWhite;
      for (int i = 0; i < 8; ++i) row(f, 3, 3 + 14 * i, "Row " + std::to_string(i + paint));
    };
    rows(pair.at_once);
    {
      KoCanvas::Batch batch(pair.batched);
      rows(pair.batched);
    }
    EXPECT_LE(pair.batched._paint_batch()._lines_on_fills(), 5u);
    EXPECT_TRUE(same_words(pair.at_once_picture.get(), pair.batched_picture.get())) << paint;
  }
}

}  // namespace
