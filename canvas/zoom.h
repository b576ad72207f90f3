#pragma once
// Board geometry and zoom. The board of 10 by 10 cells fills the canvas below the banner
// strip; the zoom only chooses which rectangle of the canvas the window shows, scaled up, so
// the board itself is always drawn unmagnified.
#include <array>
#include <optional>

// Height of the banner strip at the top of the canvas that shows the last message.
inline constexpr int BANNER_H = 40;
// Magnification by zoom level; level 0 is no zoom.
inline constexpr std::array<double, 6> ZOOM_FACTORS = {1.0, 1.5, 2.2, 3.2, 4.7, 7.0};
inline constexpr int ZOOM_MAX = static_cast<int>(ZOOM_FACTORS.size()) - 1;

// The cells of a cw by ch canvas: each w by h, the first column starting at x0. Square cells
// (display mode 2) have the side of the row height and stand centred across the width; else
// the cells stretch over the whole width. Nothing is rounded, and nothing is bounded: on a
// canvas taller than it is wide the square board reaches past both edges (x0 below 0).
struct CellGrid {
  double w;
  double h;
  double x0;
};
CellGrid cell_grid(int cw, int ch, bool square_cells);

struct TileCenter {
  double x;
  double y;
};

struct ZoomRect {
  int x;
  int y;
  int w;
  int h;
  friend bool operator==(const ZoomRect& a, const ZoomRect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
  }
};

// Pixel centre of cell (a, b) of a cw by ch canvas. Display mode 2 has square cells and the
// board centred across the width; every other mode stretches the cells over the whole width.
TileCenter tile_center(int cw, int ch, int graphics, int a, int b);

// The canvas rectangle to show at the zoom level around cell (a, b): inside the canvas and
// below the banner strip. None at level 0 or past ZOOM_MAX, and on a canvas too small to zoom
// (narrower than 20 pixels, or no more than 10 pixels of board below the banner).
std::optional<ZoomRect> zoom_view_rect(int cw, int ch, int graphics, int a, int b, int level);
