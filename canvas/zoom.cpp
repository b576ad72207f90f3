#include "canvas/zoom.h"

#include <cmath>

CellGrid cell_grid(int cw, int ch, bool square_cells) {
  // All in doubles: no sum of the arguments can overflow, whatever the caller passes.
  const double th = (static_cast<double>(ch) - BANNER_H) / 10.0;
  if (!square_cells) return CellGrid{cw / 10.0, th, 0.0};
  return CellGrid{th, th, (cw - th * 10.0) / 2.0};
}

TileCenter tile_center(int cw, int ch, int graphics, int a, int b) {
  const CellGrid cell = cell_grid(cw, ch, graphics == 2);
  return TileCenter{cell.x0 + (a - 0.5) * cell.w, BANNER_H + (b - 0.5) * cell.h};
}

std::optional<ZoomRect> zoom_view_rect(int cw, int ch, int graphics, int a, int b, int level) {
  if (level <= 0 || level > ZOOM_MAX || cw < 20 || ch <= BANNER_H + 10) return std::nullopt;
  const double f = ZOOM_FACTORS[level];
  const double w = std::trunc(cw / f);
  const double h = std::trunc((static_cast<double>(ch) - BANNER_H) / f);
  if (w < 1 || h < 1) return std::nullopt;
  const TileCenter c = tile_center(cw, ch, graphics, a, b);
  // Kept in doubles until the rectangle is pulled inside the canvas, so a cell far off the
  // board gives a clamped rectangle rather than an integer overflow.
  double x = std::trunc(c.x - w / 2.0);
  double y = std::trunc(c.y - h / 2.0);
  if (x < 0) x = 0;
  if (x > cw - w) x = cw - w;
  if (y < BANNER_H) y = BANNER_H;
  if (y > ch - h) y = ch - h;
  return ZoomRect{static_cast<int>(x), static_cast<int>(y), static_cast<int>(w),
                  static_cast<int>(h)};
}
