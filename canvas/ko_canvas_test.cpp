/*
 * Checks a KoCanvas by drawing on small in-memory pictures and reading back pixels, text position,
 * or the area marked as drawn. The fixture's canvas asks a callback for its target at the time of
 * use, so a test can swap or remove the picture between calls. The later tests call take_drawn()
 * to separate the marks of one call from those of the next. The strip test runs the same steps on
 * two canvases, one drawing at once and one later, and settles both before comparing them.
 */
#include "canvas/ko_canvas.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "canvas/canvas_testing.h"
#include "retrokit/errors.h"

namespace {

// A picture made without a colour starts black, so the tests also read black as "not drawn on".
const KoColor kBlack(0, 0, 0);
const KoColor kRed(200, 0, 0);
const KoColor kBlue(0, 0, 180);

// Takes its bounds from `a` alone, so `b` must be at least as large; the strip test passes two
// pictures of 120 by 80.
bool same_pixels(SDL_Surface* a, SDL_Surface* b) {
  for (int y = 0; y < a->h; ++y)
    for (int x = 0; x < a->w; ++x)
      if (pixel_at(a, x, y) != pixel_at(b, x, y)) return false;
  return true;
}

class KoCanvasTest : public ::testing::Test {
 protected:
  SurfacePtr picture = make_picture(64, 48);
  // A plain pointer that does not follow `picture`: a test that replaces the picture must set this
  // again before it draws.
  SDL_Surface* current = picture.get();
  KoCanvas form{[this] { return current; }};
};

TEST(KoColorTest, NumbersReadAsWindowsColours) {
  struct Case {
    KoColor given;
    KoColor expected;
  };
  // Red is the lowest byte: 0x123456 gives 0x56 = 86, 0x34 = 52 and 0x12 = 18. All bits of -1 are
  // set, hence white. 65280.9 is cut to 65280 = 0x00FF00, pure green.
  const Case cases[] = {
      {255, {255, 0, 0}},
      {0x123456, {86, 52, 18}},
      {-1, {255, 255, 255}},
      {0x7F00FF00FFLL, {255, 0, 255}},  // bits above blue are ignored
      {retrokit::Num(65280.9), {0, 255, 0}},
      {{1, 2, 3}, {1, 2, 3}},
  };
  for (const Case& c : cases) EXPECT_EQ(KoCanvas::_as_rgb(c.given), c.expected);
  EXPECT_EQ(rgb(1.9, 2, retrokit::Num(3)), KoColor(1, 2, 3));
}

TEST_F(KoCanvasTest, InvertFillTakesEachChannelFrom255) {
  form.fill_color = rgb(6, 6, 6);
  EXPECT_EQ(form.invert_fill(), KoColor(249, 249, 249));
  form.fill_color = 0;
  EXPECT_EQ(form.invert_fill(), KoColor(255, 255, 255));
  // Reading the inverse must leave the stored colour as it was.
  EXPECT_EQ(form.fill_color, kBlack);
}

TEST_F(KoCanvasTest, LineBfFillsBothCornersInAnyOrder) {
  form.line_bf(10, 10, 5, 5, kRed);
  // Both corners belong to the box: 5 to 10 is 6 columns and 6 rows, so 36 pixels.
  EXPECT_EQ(count_color(current, kRed), 36);
  EXPECT_EQ(pixel_at(current, 5, 5), kRed);
  EXPECT_EQ(pixel_at(current, 10, 10), kRed);
  EXPECT_EQ(pixel_at(current, 11, 10), kBlack);

  // With no colour argument the box takes fore_color.
  form.fore_color = kBlue;
  form.line_bf(30.9, 30.2, 30, 30);  // reals cut toward zero; equal corners are one pixel
  EXPECT_EQ(count_color(current, kBlue), 1);
  EXPECT_EQ(pixel_at(current, 30, 30), kBlue);

  form.line_bf(0, 0, 0, 0, 0x00FF00);  // a packed colour: green is the middle byte
  EXPECT_EQ(pixel_at(current, 0, 0), KoColor(0, 255, 0));

  // Rows filled in whole 64-byte stretches and rows with pixels over at both ends are filled
  // in different ways; both stop exactly at the corners.
  const KoColor grey(90, 90, 90);
  form.line_bf(0, 40, 15, 41, grey);
  form.line_bf(3, 44, 41, 46, grey);
  // Columns 0 to 15 over 2 rows give 32 pixels; columns 3 to 41 are 39 wide, over 3 rows 117.
  EXPECT_EQ(count_color(current, grey), 16 * 2 + 39 * 3);
  EXPECT_EQ(pixel_at(current, 16, 40), kBlack);
  EXPECT_EQ(pixel_at(current, 2, 45), kBlack);
  EXPECT_EQ(pixel_at(current, 3, 45), grey);
  EXPECT_EQ(pixel_at(current, 41, 46), grey);
  EXPECT_EQ(pixel_at(current, 42, 46), kBlack);
}

TEST_F(KoCanvasTest, BoxesOutsideThePictureAreClipped) {
  // 1e15 does not fit a 32-bit int, so the corner has to be limited before it is narrowed. What
  // remains is columns 0 to 63 of rows 0 to 2.
  form.line_bf(-100, -100, 1e15, 2, kRed);
  EXPECT_EQ(count_color(current, kRed), 64 * 3);
  form.line_bf(1e15, 1e15, 2e15, 2e15, kBlue);
  form.line_box(-5, -5, -1, -1, kBlue);
  EXPECT_EQ(count_color(current, kBlue), 0);
}

TEST_F(KoCanvasTest, LineBoxFillsOnlyWhileFillStyleIsZero) {
  form.fill_color = kBlue;
  form.line_box(2, 2, 6, 6, kRed);
  // 25 pixels less the 3 by 3 inside leave 16 for the outline and 9 for the fill.
  EXPECT_EQ(count_color(current, kRed), 16);  // the 5 by 5 ring
  EXPECT_EQ(count_color(current, kBlue), 9);
  EXPECT_EQ(pixel_at(current, 4, 4), kBlue);

  form.fill_style = 1;
  form.line_box(20, 20, 24, 24, kRed);
  EXPECT_EQ(pixel_at(current, 22, 22), kBlack);
  // The second outline adds its own 16, while its inside stays black.
  EXPECT_EQ(count_color(current, kRed), 32);
}

TEST_F(KoCanvasTest, ColourOutsideTheRangeFailsAndDrawsNothing) {
  // rgb() itself accepts a channel outside 0 to 255; the error comes from the call that draws with
  // it.
  EXPECT_THROW(form.line_bf(0, 0, 10, 10, rgb(256, 0, 0)), retrokit::Error);
  form.fore_color = rgb(0, -1, 0);
  EXPECT_THROW(form.line_box(0, 0, 10, 10), retrokit::Error);
  form.fore_color = kRed;
  // Here the outline colour is good and only the fill is bad. Both must be checked before the
  // first pixel, or a red ring would be left behind and the count of black below would fail.
  form.fill_color = rgb(0, 0, 300);
  EXPECT_THROW(form.line_box(0, 0, 10, 10), retrokit::Error);
  form.back_color = rgb(999, 0, 0);
  EXPECT_THROW(form.cls(), retrokit::Error);
  EXPECT_EQ(count_color(current, kBlack), 64 * 48);
}

TEST_F(KoCanvasTest, ClsFillsWithBackColourAndRewindsTheText) {
  form.back_color = rgb(6, 6, 6);
  form.current_x = 12;
  form.current_y = 30;
  form.cls();
  EXPECT_EQ(count_color(current, KoColor(6, 6, 6)), 64 * 48);
  EXPECT_EQ(form.current_x, 0);
  EXPECT_EQ(form.current_y, 0);
}

TEST_F(KoCanvasTest, PrintDrawsAtTheCutPositionAndMovesDownALine) {
  picture = make_picture(200, 80);
  current = picture.get();
  form.fore_color = rgb(255, 255, 255);
  form.current_x = 10.7;
  form.current_y = 20.9;
  form.print("Hm");
  const int skip = TTF_FontLineSkip(form._font());
  ASSERT_GT(skip, 0);
  // The position is cut to 20 before the line height is added, so the fraction .9 does not carry
  // into the next line.
  EXPECT_EQ(form.current_y, 20 + skip);
  EXPECT_EQ(form.current_x, 0);

  // Counts the pixels the text changed and holds each to the line's own box, from column 10 and
  // within one line height of row 20.
  int inked = 0;
  for (int y = 0; y < 80; ++y) {
    for (int x = 0; x < 200; ++x) {
      if (pixel_at(current, x, y) == kBlack) continue;
      ++inked;
      EXPECT_GE(x, 10);
      EXPECT_GE(y, 20);
      EXPECT_LT(y, 20 + skip);
    }
  }
  // Without this the bounds above would also hold for a print that drew nothing.
  EXPECT_GT(inked, 10);

  // An empty text draws nothing and still moves one line down from the whole part.
  form.current_x = 33;
  form.current_y = 5.5;
  form.print();
  EXPECT_EQ(form.current_y, 5 + skip);
  EXPECT_EQ(form.current_x, 0);
  // The black count still matches the ink of the first print, so the empty one changed no pixel.
  EXPECT_EQ(count_color(current, kBlack), 200 * 80 - inked);
}

TEST_F(KoCanvasTest, PrintedValuesTakeTheirTextFormAndZeroCountsAsEmpty) {
  form.fore_color = rgb(255, 255, 255);
  // Prints one value at a fixed place on a fresh picture and returns which pixels got ink, so two
  // values can be compared by their look alone.
  auto drawn = [&](const retrokit::Value& v) {
    SurfacePtr p = make_picture(64, 48);
    current = p.get();
    form.current_x = 2;
    form.current_y = 2;
    form.print(v);
    std::vector<bool> ink;
    for (int y = 0; y < 48; ++y)
      for (int x = 0; x < 64; ++x) ink.push_back(pixel_at(p.get(), x, y) != kBlack);
    // `p` is freed on return, so the canvas must be pointed back at the fixture's picture first.
    current = picture.get();
    return ink;
  };
  const std::vector<bool> blank(64 * 48, false);
  EXPECT_EQ(drawn(0), blank);
  EXPECT_EQ(drawn(0.0), blank);
  EXPECT_EQ(drawn(""), blank);
  EXPECT_EQ(drawn(2.0), drawn("2"));  // a real without fraction prints as a whole number
  // Rules out that the two drawings above were equal only because both were blank.
  EXPECT_NE(drawn(2.0), blank);
}

TEST_F(KoCanvasTest, TextOffThePictureIsCutOff) {
  form.fore_color = rgb(255, 255, 255);
  // 63 is the last column, where only the text's left edge can show; the other two lie far beyond
  // the range of an int.
  for (double x : {-1e12, 63.0, 1e12}) {
    form.current_x = x;
    form.current_y = 10;
    EXPECT_NO_THROW(form.print("Wide text that runs far past the right edge"));
  }
  // Column 62 is just left of the text begun at 63, and the text begun at -1e12 ends long before
  // it.
  for (int y = 0; y < 48; ++y) EXPECT_EQ(pixel_at(current, 62, y), kBlack);
}

TEST(FontSizeTest, PointsBecomePixelsRoundingHalvesToEven) {
  // Pixels are points times 4/3, with 8 as the least: 5 points would be 6.67 and -3 is negative,
  // so both give 8. 7.875 gives 10.5 and 9.375 gives 12.5, halves that go to the even 10 and 12.
  const std::pair<double, int> cases[] = {{5, 8},   {6, 8},      {8.25, 11},  {10, 13}, {12, 16},
                                          {24, 32}, {7.875, 10}, {9.375, 12}, {-3, 8}};
  for (auto [points, px] : cases) EXPECT_EQ(KoCanvas::font_pixel_size(points), px) << points;
  EXPECT_THROW(KoCanvas::font_pixel_size(1e300), retrokit::Error);
}

TEST_F(KoCanvasTest, FontsAreSharedByQuarterPointAndWeight) {
  // 7.875 lies midway between the quarters 7.75 and 8.0 and must share the font of 8.0. Converted
  // directly the two would differ, 10 pixels against 11, so the size is brought to a quarter point
  // first.
  form.font_size = 7.875;
  TTF_Font* first = form._font();
  form.font_size = 8.0;
  EXPECT_EQ(form._font(), first);
  form.font_bold = true;
  TTF_Font* bold = form._font();
  EXPECT_NE(bold, first);
  // The style name may be null, which a std::string cannot be built from.
  const std::string face = TTF_FontFaceStyleName(bold) ? TTF_FontFaceStyleName(bold) : "";
  // Bold may come from a bold face or from the style flag set on a regular one; either will do.
  EXPECT_TRUE((TTF_GetFontStyle(bold) & TTF_STYLE_BOLD) || face.find("Bold") != std::string::npos)
      << face;
  form.font_size = 24;
  EXPECT_NE(form._font(), bold);
}

TEST_F(KoCanvasTest, DrawingFollowsTheOwnersCurrentPicture) {
  SurfacePtr resized = make_picture(100, 70);
  current = resized.get();
  EXPECT_EQ(form.scalewidth(), 100);
  EXPECT_EQ(form.scaleheight(), 70);
  // This box lies wholly outside the fixture's 64 by 48 picture, so it appears only if clipping
  // uses the new size.
  form.line_bf(90, 60, 99, 69, kRed);
  EXPECT_EQ(count_color(resized.get(), kRed), 100);
  EXPECT_EQ(count_color(picture.get(), kRed), 0);
}

TEST_F(KoCanvasTest, WithoutAPictureNothingIsDrawnButTheTextStillMoves) {
  current = nullptr;
  EXPECT_EQ(form.scalewidth(), 0);
  EXPECT_EQ(form.scaleheight(), 0);
  form.cls();
  form.line_bf(0, 0, 5, 5);
  form.line_box(0, 0, 5, 5);
  form.current_y = 3;
  form.print("Still counted");
  EXPECT_EQ(form.current_y, 3 + TTF_FontLineSkip(form._font()));
}

// The host shows only what drawing marked: each call marks exactly what it touched, clipped
// to the picture, and reading the picture's size or drawing off it marks nothing.
TEST_F(KoCanvasTest, EveryDrawingCallMarksWhatItTouched) {
  SurfacePtr sheet = make_picture(4, 4, kBlue);
  struct Case {
    const char* call;
    std::function<void()> draw;
    // Left, top, width and height; an empty area means the call marks nothing.
    KoArea marked;
  };
  // Corners are inclusive here too: 10,8 to 5,5 marks 6 by 4 from 5,5. The sheet painted at column
  // 62 is 4 wide, but only 2 columns are left in the picture.
  const Case cases[] = {
      {"size read", [&] { form.scalewidth(); }, {}},
      {"cls", [&] { form.cls(); }, {0, 0, 64, 48}},
      {"line_bf", [&] { form.line_bf(10, 8, 5, 5, kRed); }, {5, 5, 6, 4}},
      {"line_bf clipped", [&] { form.line_bf(60, 40, 99, 99, kRed); }, {60, 40, 4, 8}},
      {"line_bf off the picture", [&] { form.line_bf(70, 0, 80, 5, kRed); }, {}},
      {"line_box", [&] { form.line_box(1, 2, 3, 4, kRed); }, {1, 2, 3, 3}},
      {"paintpicture",
       [&] { form.paintpicture(sheet.get(), 62, 3, 4, 4, 0, 0, 4, 4); },
       {62, 3, 2, 4}},
      {"empty print", [&] { form.print(""); }, {}},
  };
  for (const Case& c : cases) {
    // Drops the marks of the case before, so that the next take holds this call's alone.
    form.take_drawn();
    c.draw();
    EXPECT_EQ(form.drawn(), !c.marked.empty()) << c.call;
    const KoArea got = form.take_drawn();
    EXPECT_TRUE(got == c.marked) << c.call << ": " << got.x << "," << got.y << " " << got.w << "x"
                                 << got.h;
    EXPECT_FALSE(form.drawn()) << c.call << ": a take forgets";
  }

  // Text marks where its glyphs landed; two calls mark one rectangle around both.
  form.current_x = 2;
  form.current_y = 30;
  form.print("Hi");
  const KoArea text = form.take_drawn();
  EXPECT_EQ(text.x, 2);
  EXPECT_EQ(text.y, 30);
  EXPECT_GT(text.w, 0);
  form.line_bf(0, 0, 0, 0, kRed);
  form.line_bf(9, 9, 9, 9, kRed);
  // The mark spans both single pixels, 0,0 and 9,9, and so covers 10 by 10 although only two
  // pixels were drawn.
  EXPECT_TRUE(form.take_drawn() == (KoArea{0, 0, 10, 10}));
}

// A strip drawn later looks exactly as the box and the text drawn at once, whatever is drawn
// after it: what lands on its rows waits for it, and only a strip that covers it whole, or a
// clear, makes it never drawn. A line never drawn is never rendered either.
TEST(KoCanvasStrip, LooksAsTheBoxAndTextDrawnAtOnceWhateverFollows) {
  SurfacePtr sheet = make_picture(8, 8, kBlue);
  struct Step {
    const char* name;
    std::function<void(KoCanvas&)> draw;
  };
  // The strip's corners are inclusive, so it covers rows 0 to 40: a fill from row 40 meets it and
  // one from row 41 does not. The narrower strip covers only part of the width, so the first must
  // still show beside it.
  const Step after[] = {
      {"nothing", [](KoCanvas&) {}},
      {"a fill on its last row", [](KoCanvas& f) { f.line_bf(0, 40, 99, 50, kRed); }},
      {"a fill below it", [](KoCanvas& f) { f.line_bf(0, 41, 99, 50, kRed); }},
      {"text over it",
       [](KoCanvas& f) {
         f.current_x = 20;
         f.current_y = 10;
         f.print("Over");
       }},
      {"a picture over it",
       [&](KoCanvas& f) { f.paintpicture(sheet.get(), 3, 35, 8, 8, 0, 0, 8, 8); }},
      {"a clear", [](KoCanvas& f) { f.cls(); }},
      {"a narrower strip", [](KoCanvas& f) { f.strip_later(0, 0, 50, 40, kBlue, "Part"); }},
  };
  for (const Step& step : after) {
    SurfacePtr now_picture = make_picture(120, 80);
    SurfacePtr later_picture = make_picture(120, 80);
    KoCanvas now{[&] { return now_picture.get(); }};
    KoCanvas later{[&] { return later_picture.get(); }};
    for (KoCanvas* f : {&now, &later}) {
      f->fore_color = KoColor(255, 255, 255);
      f->font_size = 24;
      f->current_x = 5;
      f->current_y = 0;
    }
    now.line_bf(0, 0, 120, 40, kBlack);
    now.print("Task started.");
    later.strip_later(0, 0, 120, 40, kBlack, "Task started.");
    // The text position moves when the strip is asked for, not when it is drawn, so callers can go
    // on from it at once.
    EXPECT_EQ(later.current_y, now.current_y) << step.name;
    EXPECT_EQ(later.current_x, 0) << step.name;
    step.draw(now);
    step.draw(later);
    // A strip may still be waiting on either canvas, as the narrower one does on both, so the raw
    // pixels can be compared only after settling.
    now.settle();
    later.settle();
    EXPECT_TRUE(same_pixels(now_picture.get(), later_picture.get())) << step.name;
  }

  // Ten messages in a row, each covering the last: one line rendered, the last one.
  SurfacePtr picture = make_picture(120, 80);
  KoCanvas form{[&] { return picture.get(); }};
  form.fore_color = KoColor(255, 255, 255);
  for (int i = 0; i < 10; ++i) {
    form.current_x = 5;
    form.current_y = 0;
    form.strip_later(0, 0, 120, 40, kBlack, "Report " + std::to_string(i));
  }
  EXPECT_TRUE(form.drawn());
  // A waiting strip already counts as drawn, yet none of the ten lines has been rendered.
  EXPECT_EQ(form._recent_lines.size(), 0u);
  // Taking the area is what draws the waiting strip: rows 0 to 40 make 41, and the width is
  // clipped to 120. One rendered line is kept afterwards.
  EXPECT_TRUE(form.take_drawn() == (KoArea{0, 0, 120, 41}));
  EXPECT_EQ(form._recent_lines.size(), 1u);
}

}  // namespace
