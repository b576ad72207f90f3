#include <gtest/gtest.h>

#include "canvas/canvas_testing.h"
#include "canvas/ko_canvas.h"
#include "retrokit/errors.h"

namespace {

const KoColor kBlack(0, 0, 0);
const KoColor kRed(255, 0, 0);
const KoColor kGreen(0, 255, 0);
const KoColor kBlue(0, 0, 255);
const KoColor kWhite(255, 255, 255);

// A sheet of 2 by 2 cells like the sprite sheet: a picture with an alpha channel, as loaded
// from a PNG, whose blending must not leak into the copies. Cell (0, 0) is a checker of red
// and green pixels; the rest is blue.
class PaintPictureTest : public ::testing::Test {
 protected:
  PaintPictureTest() {
    SDL_SetSurfaceBlendMode(sheet.get(), SDL_BLENDMODE_BLEND);
    SDL_FillRect(sheet.get(), nullptr, SDL_MapRGBA(sheet->format, 0, 0, 255, 128));
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 2; ++x) set_pixel(sheet.get(), x, y, (x + y) % 2 ? kGreen : kRed);
  }

  SurfacePtr sheet = make_picture(4, 4, kBlue, SDL_PIXELFORMAT_ARGB8888);
  SurfacePtr target = make_picture(32, 24);
  KoCanvas form{[this] { return target.get(); }};
};

TEST_F(PaintPictureTest, PlainCopyReplacesThePixels) {
  form.paintpicture(sheet.get(), 3, 4, 2, 2, 0, 0, 2, 2);
  EXPECT_EQ(pixel_at(target.get(), 3, 4), kRed);
  EXPECT_EQ(pixel_at(target.get(), 4, 4), kGreen);
  EXPECT_EQ(pixel_at(target.get(), 3, 5), kGreen);
  EXPECT_EQ(pixel_at(target.get(), 4, 5), kRed);
  // The half-transparent blue of the sheet comes over as it is, not blended with the black.
  form.paintpicture(sheet.get(), 20, 20, 2, 2, 2, 2, 2, 2);
  EXPECT_EQ(pixel_at(target.get(), 21, 21), kBlue);
  EXPECT_EQ(count_color(target.get(), kBlack), 32 * 24 - 8);
}

TEST_F(PaintPictureTest, ScalingPicksTheNearestPixel) {
  form.paintpicture(sheet.get(), 0, 0, 4, 4, 0, 0, 2, 2);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(pixel_at(target.get(), x, y), (x / 2 + y / 2) % 2 ? kGreen : kRed) << x << "," << y;
}

TEST_F(PaintPictureTest, OnePieceServesEveryPosition) {
  for (int i = 0; i < 100; ++i) form.paintpicture(sheet.get(), i % 30, i / 30, 3, 3, 0, 0, 2, 2);
  EXPECT_EQ(form._piece_cache_size(), 1u);
}

// An unscaled piece is the sheet's own region and shows later changes of the sheet; a scaled
// one was made once and is served from the cache unchanged.
TEST_F(PaintPictureTest, UnscaledPiecesShareTheSheetAndScaledOnesAreKept) {
  form.paintpicture(sheet.get(), 0, 0, 2, 2, 0, 0, 2, 2);
  form.paintpicture(sheet.get(), 10, 0, 4, 4, 0, 0, 2, 2);
  set_pixel(sheet.get(), 0, 0, kWhite);
  form.paintpicture(sheet.get(), 0, 10, 2, 2, 0, 0, 2, 2);
  form.paintpicture(sheet.get(), 10, 10, 4, 4, 0, 0, 2, 2);
  EXPECT_EQ(pixel_at(target.get(), 0, 10), kWhite);
  EXPECT_EQ(pixel_at(target.get(), 10, 10), kRed);
  EXPECT_EQ(form._piece_cache_size(), 2u);
}

TEST_F(PaintPictureTest, EmptyRectanglesDrawNothingAndCacheNothing) {
  const double cases[][4] = {
      {0, 2, 2, 2}, {2, 0, 2, 2}, {2, 2, 0, 2}, {2, 2, 2, -1}, {0.9, 2, 2, 2}};
  for (const auto& c : cases) form.paintpicture(sheet.get(), 0, 0, c[0], c[1], 0, 0, c[2], c[3]);
  EXPECT_EQ(form._piece_cache_size(), 0u);
  EXPECT_EQ(count_color(target.get(), kBlack), 32 * 24);
}

TEST_F(PaintPictureTest, SourceOutsideTheSheetFailsAndDrawsNothing) {
  const int cases[][4] = {{-1, 0, 2, 2}, {0, -1, 2, 2}, {3, 0, 2, 2},
                          {0, 3, 2, 2},  {4, 0, 1, 1},  {0, 0, 5, 4}};
  for (const auto& c : cases) {
    EXPECT_THROW(form.paintpicture(sheet.get(), 0, 0, 2, 2, c[0], c[1], c[2], c[3]),
                 retrokit::IndexError);
  }
  EXPECT_THROW(form.paintpicture(sheet.get(), 0, 0, 2, 2, 0, 0, 2, 9.2e18), retrokit::IndexError);
  EXPECT_THROW(form.paintpicture(nullptr, 0, 0, 2, 2, 0, 0, 2, 2), retrokit::Error);
  EXPECT_EQ(form._piece_cache_size(), 0u);
  EXPECT_EQ(count_color(target.get(), kBlack), 32 * 24);
}

TEST_F(PaintPictureTest, DestinationIsClippedAtTheEdges) {
  form.paintpicture(sheet.get(), 30, 22, 4, 4, 0, 0, 2, 2);  // only its top-left 2 by 2 lands
  EXPECT_EQ(count_color(target.get(), kBlack), 32 * 24 - 4);
  EXPECT_EQ(pixel_at(target.get(), 31, 23), kRed);
  form.paintpicture(sheet.get(), -3, -3, 4, 4, 0, 0, 2, 2);
  EXPECT_EQ(pixel_at(target.get(), 0, 0), kRed);
  for (double far : {-1e15, 1e15})
    EXPECT_NO_THROW(form.paintpicture(sheet.get(), far, far, 4, 4, 0, 0, 2, 2));
  EXPECT_EQ(count_color(target.get(), kBlack), 32 * 24 - 5);
}

TEST_F(PaintPictureTest, LeastRecentlyUsedPieceLeavesFirst) {
  // 513 distinct scaled pieces of one-pixel cells; the first is used again before the last.
  SurfacePtr big = make_picture(32, 32, kBlue, SDL_PIXELFORMAT_ARGB8888);
  auto draw = [&](int n, int at) {
    form.paintpicture(big.get(), at, 0, 2, 2, n % 32, n / 32, 1, 1);
  };
  for (int n = 0; n < 512; ++n) draw(n, 0);
  draw(0, 0);
  draw(512, 0);
  EXPECT_EQ(form._piece_cache_size(), 512u);

  // Which pieces are still cached shows in whether they see a change of the picture.
  set_pixel(big.get(), 0, 0, kWhite);
  set_pixel(big.get(), 1, 0, kWhite);
  draw(0, 10);
  draw(1, 20);
  EXPECT_EQ(pixel_at(target.get(), 10, 0), kBlue);
  EXPECT_EQ(pixel_at(target.get(), 20, 0), kWhite);
}

TEST_F(PaintPictureTest, AndTakesTheDarkerAndMergePaintTheLighterOfTheInverse) {
  struct Case {
    std::int64_t rop;
    KoColor expected;
  };
  const Case cases[] = {
      {KO_SRCAND, {50, 150, 200}},
      {KO_MERGEPAINT, {205, 150, 200}},  // the piece inverted is (205, 55, 5)
      {KO_SRCCOPY, {50, 200, 250}},
  };
  set_pixel(sheet.get(), 3, 3, KoColor(50, 200, 250));
  for (const Case& c : cases) {
    SDL_FillRect(target.get(), nullptr, SDL_MapRGB(target->format, 100, 150, 200));
    form.paintpicture(sheet.get(), 5, 5, 1, 1, 3, 3, 1, 1, c.rop);
    EXPECT_EQ(pixel_at(target.get(), 5, 5), c.expected) << c.rop;
    EXPECT_EQ(pixel_at(target.get(), 6, 5), KoColor(100, 150, 200));
  }
}

TEST_F(PaintPictureTest, CachedPiecesKeepTheirSheetAliveAfterItsOwnerLetsGo) {
  form.paintpicture(sheet.get(), 0, 0, 2, 2, 0, 0, 2, 2);
  form.paintpicture(sheet.get(), 0, 0, 3, 3, 0, 0, 2, 2);
  sheet.reset();  // the canvas still holds the sheet; freeing it happens with the cache
  SurfacePtr other = make_picture(4, 4, kGreen, SDL_PIXELFORMAT_ARGB8888);
  form.paintpicture(other.get(), 0, 0, 2, 2, 0, 0, 2, 2);
  EXPECT_EQ(pixel_at(target.get(), 0, 0), kGreen);
}

}  // namespace
