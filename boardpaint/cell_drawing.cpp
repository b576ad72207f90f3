// Drawing one board cell: where it lies for the display mode, its look from the surface or
// underground tile table, and the painting of that look as a block or a sprite with its
// outline, cursor mark and label.
#include <SDL.h>

#include <optional>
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

// The look a table row gives a cell, and the fill colour the painting goes on with. A code
// that no row takes leaves no label, no sprite and the fill colour as it was.
// A cell not yet exposed is a black block labelled "Unknown"; the mode-1 cursor mark still
// takes the inverse of the colour its hidden kind gave.
CellLook look_of(Game& g, const TileLook* row, const retrokit::Num& z, const retrokit::Num& w,
                 bool unexposed, KoColor& fill) {
  CellLook look;
  if (row) {
    fill = row->fill;
    look.label = row->label;
    look.sprite_column = row->sprite.column;
    look.sprite_row = row->sprite.row;
  }
  if (unexposed) look.label = "Unknown";
  look.edge = BLACK;
  const bool cursor = z == g.selecteda && w == g.selectedb;
  if (cursor) look.edge = KoColor(255 - fill.r, 255 - fill.g, 255 - fill.b);
  if (unexposed) {
    fill = BLACK;
    look.sprite_column = look.sprite_row = -1;
  }
  if (g.graphics >= 2 && cursor) look.edge = WHITE;
  look.fill = fill;
  return look;
}

void paint_cell(Game& g, const CellRect& r, const CellLook& look) {
  KoCanvas& form = g.form;
  form.fill_color = look.fill;
  form.fore_color = look.edge;
  const double right = r.x + (r.w - 1);
  const double bottom = r.y + (r.h - 1);
  if (g.graphics == 1) form.line_box(r.x, r.y, right, bottom);
  if (g.graphics >= 2) {
    if (look.sprite_column == -1) {
      form.line_box(r.x, r.y, right, bottom);
    } else {
      if (g.data) {
        form.paintpicture(g.data.get(), r.x, r.y, r.w, r.h, look.sprite_column * SPRITE_SIDE,
                          look.sprite_row * SPRITE_SIDE, SPRITE_SIDE, SPRITE_SIDE);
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

namespace {

CellLook layer_look(Game& g, const retrokit::Num& z, const retrokit::Num& w, bool underground,
                    KoColor& fill) {
  if (!underground) return look_of(g, surface_look(g.tile[g.selected][z][w]), z, w, false, fill);
  const auto& board = g.dirt[g.selected];
  const retrokit::Num code = board[z][w];
  CellLook look = look_of(g, underground_look(code), z, w, code < 0, fill);
  // Only an exposed tunnel in the sprite modes joins its picture to the passages beside it.
  if (g.graphics >= 2 && code == 3) {
    const auto sprite = tunnel_sprite(joins_tunnel(board[z - 1][w]), joins_tunnel(board[z + 1][w]),
                                      joins_tunnel(board[z][w - 1]), joins_tunnel(board[z][w + 1]));
    if (sprite) {
      look.sprite_column = sprite->column;
      look.sprite_row = sprite->row;
    }
  }
  return look;
}

// Paints the cell; one drawn outside a paint of the board covers its left neighbour's label
// and runs its own over the next cell, which a whole paint would not leave so.
void paint_layer_cell(Game& g, const retrokit::Num& z, const retrokit::Num& w, bool underground) {
  g.form.start_reach();
  KoColor fill = g.form.fill_color;
  paint_cell(g, cell_rect(g, z, w), layer_look(g, z, w, underground, fill));
  g._board.stray(g.form.reach());
}

}  // namespace

std::optional<CellLook> DrawMixin::_cell_look(const retrokit::Num& z, const retrokit::Num& w,
                                              KoColor& fill) {
  Game& g = self();
  if (g.plots == 0 || g.graphics == 0) return std::nullopt;
  return layer_look(g, z, w, g.selectedc == 2, fill);
}

void DrawMixin::_paint_cell(const retrokit::Num& z, const retrokit::Num& w, const CellLook& look) {
  paint_cell(self(), cell_rect(self(), z, w), look);
}

void DrawMixin::drawtile(const retrokit::Num&, const retrokit::Num& z, const retrokit::Num& w) {
  Game& g = self();
  if (g.plots == 0 || g.graphics == 0) return;
  paint_layer_cell(g, z, w, g.selectedc == 2);
}

void DrawMixin::drawtile2(const retrokit::Num&, const retrokit::Num& z, const retrokit::Num& w) {
  Game& g = self();
  if (g.graphics == 0) return;
  paint_layer_cell(g, z, w, true);
}
