// The item panel: the strip left of the square board in display mode 2, listing every item
// row of every land whose amount is above 0, in the store's order (by item code).
#include <optional>

#include "canvas/zoom.h"
#include "game/game.h"
#include "retrokit/text.h"

void DrawMixin::drawitems() {
  _drawitems(nullptr);
}

void DrawMixin::_drawitems(const ItemPanelRows* worded) {
  Game& g = self();
  if (g.graphics != 2) return;
  KoCanvas& form = g.form;
  const int height = form.scaleheight();
  const double margin = cell_grid(form.scalewidth(), height, true).x0;
  // Drawn on its own, the panel is as a whole paint leaves it, bar rows running past it onto
  // the board, over whatever rows ran there before.
  const bool alone = !form.clipped() && !form.batch_open();
  const KoArea area{0, 41, static_cast<int>(margin) + 1, height - 41};
  {
    form.start_reach();
    struct Overrun {
      Game& g;
      int edge;
      ~Overrun() {
        const KoArea reach = g.form.reach();
        const int right = reach.x + reach.w;
        // A destructor must not throw: a stray that cannot be kept makes the next redraw whole.
        try {
          if (right > edge) g._board.stray(KoArea{edge, reach.y, right - edge, reach.h});
        } catch (...) {
          g._board.valid = false;
        }
      }
    } overrun{g, static_cast<int>(margin)};
    // Drawn on its own (a new item row), the panel is kept as a batch from its fill on.
    KoCanvas::Batch batch(form, area);
    form.fore_color = form.back_color;
    form.line_bf(0, 41, margin, height);

    std::optional<ItemPanelRows> own;
    const ItemPanelRows& panel = worded ? *worded : own.emplace(_item_panel_rows());
    form.fore_color = KoColor(255, 255, 255);
    for (const ItemRow& row : panel.rows) {
      form.current_x = row.x;
      form.current_y = row.y;
      form.print(row.text);
    }
    if (panel.end_y) {
      form.current_y = *panel.end_y;
      form.print();
    }
    g._board.item_rows = panel;
  }
  // The canvas holds these rows from here (their batch has ended) until something else draws
  // over the panel.
  if (alone) form.watch(ITEM_PANEL_WATCH, area);
}

ItemPanelRows DrawMixin::_item_panel_rows() {
  Game& g = self();
  KoCanvas& form = g.form;
  const int height = form.scaleheight();
  const double margin = cell_grid(form.scalewidth(), height, true).x0;
  ItemPanelRows panel;
  panel.look = panel_look(form, KoArea{0, 41, static_cast<int>(margin) + 1, height - 41});
  const std::int64_t rows = g.items.whole_value();
  std::int64_t listed = 0;
  for (std::int64_t i = 1; i <= rows; ++i) listed += g.amount[i] > 0;

  // Lines every 20 pixels from y 60; when they do not all fit, two narrower columns.
  const bool one_column = 60 + 20 * listed < height;
  double x = one_column ? 0.25 * margin : 0.05 * margin;
  bool second_column = false;
  double y = 0;
  std::int64_t printed = 0;
  for (std::int64_t i = 1; i <= rows; ++i) {
    if (!(g.amount[i] > 0)) continue;
    if (!one_column && !second_column && 60 + y + 20 >= height) {
      second_column = true;
      x = 0.55 * margin;
      y = 0;
    }
    // The second column runs on below the canvas: a late game's thousands of rows there are
    // never seen, so they are neither worded nor drawn. The text position still ends where
    // the last of them would have left it.
    if (60 + y >= height) {
      panel.end_y = 60 + y + 20 * static_cast<double>(listed - printed - 1);
      return panel;
    }
    panel.rows.push_back(ItemRow{
        x, 60 + y, retrokit::cat(g.itemname(g.item[i], g.amount[i]), " (", g.amount[i], ")")});
    y += 20;
    ++printed;
  }
  return panel;
}
