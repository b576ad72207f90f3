// Drawing one board cell: where it lies for the display mode, its look from the surface or
// underground tile table, and the painting of that look as a block or a sprite with its
// outline, cursor mark and label.
#include <SDL.h>

#include <string>

#include "boardpaint/tile_looks.h"
#include "canvas/zoom.h"
#include "game/game.h"

namespace {

constexpr int SPRITE_SIDE = 72;
const KoColor BLACK(0, 0, 0);
const KoColor WHITE(255, 255, 255);

// The cell's rectangle on the canvas, in real pixels; the canvas cuts them when it draws.
struct CellRect {
  double x;
  double y;
  double w;
  double h;
};

CellRect cell_rect(Game& g, const retrokit::Num& z, const retrokit::Num& w) {
  const CellGrid cell = cell_grid(g.form.scalewidth(), g.form.scaleheight(), g.graphics == 2);
  return CellRect{(z.dbl() - 1) * cell.w + cell.x0, BANNER_H + (w.dbl() - 1) * cell.h, cell.w,
                  cell.h};
}

// What the table lookup leaves for the painting, besides the fill colour it sets on the
// canvas. A code that no row takes leaves no label, no sprite and the fill colour as it was.
struct CellLook {
  std::string label;
  SpriteCell sprite{-1, -1};
};

CellLook take_row(Game& g, const TileLook* row) {
  CellLook look;
  if (!row) return look;
  g.form.fill_color = row->fill;
  look.label = row->label;
  look.sprite = row->sprite;
  return look;
}

// A cell not yet exposed is a black block labelled "Unknown"; the mode-1 cursor mark still
// takes the inverse of the colour its hidden kind gave.
void paint_cell(Game& g, const CellRect& r, CellLook look, const retrokit::Num& z,
                const retrokit::Num& w, bool unexposed) {
  KoCanvas& form = g.form;
  if (unexposed) look.label = "Unknown";
  form.fore_color = BLACK;
  const bool cursor = z == g.selecteda && w == g.selectedb;
  if (cursor) form.fore_color = form.invert_fill();
  if (unexposed) {
    form.fill_color = BLACK;
    look.sprite = SpriteCell{-1, -1};
  }
  const double right = r.x + (r.w - 1);
  const double bottom = r.y + (r.h - 1);
  if (g.graphics == 1) form.line_box(r.x, r.y, right, bottom);
  if (g.graphics >= 2) {
    if (cursor) form.fore_color = WHITE;
    if (look.sprite.column == -1) {
      form.line_box(r.x, r.y, right, bottom);
    } else {
      if (g.data) {
        form.paintpicture(g.data.get(), r.x, r.y, r.w, r.h, look.sprite.column * SPRITE_SIDE,
                          look.sprite.row * SPRITE_SIDE, SPRITE_SIDE, SPRITE_SIDE);
      } else {
        // Before start-up has loaded a sheet, the blank sheet's black stands in.
        form.line_bf(r.x, r.y, right, bottom, BLACK);
      }
      form.fill_style = 1;
      form.line_box(r.x, r.y, right, bottom);
      form.fill_style = 0;
    }
  }
  form.current_x = r.x + 1;
  form.current_y = r.y;
  form.print(look.label);
}

}  // namespace

void DrawMixin::drawtile(const retrokit::Num&, const retrokit::Num& z, const retrokit::Num& w) {
  Game& g = self();
  if (g.plots == 0 || g.graphics == 0) return;
  if (g.selectedc == 2) {
    drawtile2(g.selected, z, w);
    return;
  }
  const CellRect rect = cell_rect(g, z, w);
  const CellLook look = take_row(g, surface_look(g.tile[g.selected][z][w]));
  paint_cell(g, rect, look, z, w, false);
}

void DrawMixin::drawtile2(const retrokit::Num&, const retrokit::Num& z, const retrokit::Num& w) {
  Game& g = self();
  if (g.graphics == 0) return;
  const CellRect rect = cell_rect(g, z, w);
  const auto& board = g.dirt[g.selected];
  const retrokit::Num code = board[z][w];
  CellLook look = take_row(g, underground_look(code));
  // Only an exposed tunnel in the sprite modes joins its picture to the passages beside it.
  if (g.graphics >= 2 && code == 3) {
    const auto sprite = tunnel_sprite(joins_tunnel(board[z - 1][w]), joins_tunnel(board[z + 1][w]),
                                      joins_tunnel(board[z][w - 1]), joins_tunnel(board[z][w + 1]));
    if (sprite) look.sprite = *sprite;
  }
  paint_cell(g, rect, look, z, w, code < 0);
}
