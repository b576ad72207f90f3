// The full redraw of the window picture and the banner strip it shares with every message.
#include <algorithm>
#include <optional>
#include <vector>

#include "canvas/zoom.h"
#include "game/game.h"

void DrawMixin::drawscreen() {
  _paintscreen();
  self().doevents();
}

void DrawMixin::redraw_soon() {
  self()._redraw_due = true;
}

void DrawMixin::finish_frame() {
  Game& g = self();
  if (g._redraw_due && !_repaint_changes()) _paintscreen();
  g._redraw_due = false;
  g.form.settle();
}

void DrawMixin::_paintscreen() {
  Game& g = self();
  KoCanvas& form = g.form;
  g._redraw_due = false;
  BoardMemory& memory = g._board;
  // A side panel whose rows the canvas still holds, in the same place, font and colours, is
  // left as it stands: the paint would cover it with the very same pixels, after reading
  // them all to learn so. Another land, layer or cursor cell mostly changes the board alone.
  bool keep_items = false;
  bool keep_tasks = false;
  std::optional<ItemPanelRows> items;
  std::optional<TaskPanelRows> tasks;
  if (g.graphics == 2 && !form.clipped() && !form.batch_open()) {
    items = _item_panel_rows();
    items->look.font_size = BOARD_TEXT_SIZE;  // as the paint prints them, after the banner
    keep_items = items->same_pixels(memory.item_rows) &&
                 form.watched_area(ITEM_PANEL_WATCH) == std::optional<KoArea>(items->look.area) &&
                 !form.watched_drawn_over(ITEM_PANEL_WATCH);
    if (memory.task_rows) {
      tasks = _task_panel_rows();
      tasks->look.font_size = BOARD_TEXT_SIZE;
      keep_tasks = tasks->same_place(*memory.task_rows) && tasks->rows == memory.task_rows->rows &&
                   form.watched_area(TASK_PANEL_WATCH) == std::optional<KoArea>(tasks->look.area) &&
                   !form.watched_drawn_over(TASK_PANEL_WATCH);
    }
  }
  memory.valid = false;
  memory.strays.clear();
  if (!keep_tasks) memory.task_rows.reset();
  std::optional<KoCanvas::ClipFor> clip;
  if (keep_items || keep_tasks) {
    // The banner's rows across the canvas, and the columns between the kept panels below it.
    const int width = form.scalewidth();
    const int height = form.scaleheight();
    const int from = keep_items ? memory.item_rows.look.area.x + memory.item_rows.look.area.w : 0;
    const int to = keep_tasks ? memory.task_rows->look.area.x : width;
    std::vector<KoArea> rest{KoArea{0, 0, width, 41}};
    if (to > from) rest.push_back(KoArea{from, 41, to - from, height - 41});
    clip.emplace(form, std::move(rest));
  }
  _paint_board(memory.cells, memory.items, items ? &*items : nullptr, tasks ? &*tasks : nullptr);
  clip.reset();
  memory.frame = _board_frame();
  memory.valid = true;
  // The panels' rows are the canvas's from here: the paint drew them in its batch, which ended
  // only now, or left them as they stood.
  if (g.graphics == 2) {
    form.watch(ITEM_PANEL_WATCH, memory.item_rows.look.area);
  } else {
    form.unwatch(ITEM_PANEL_WATCH);
  }
  if (memory.task_rows) {
    form.watch(TASK_PANEL_WATCH, memory.task_rows->look.area);
  } else {
    form.unwatch(TASK_PANEL_WATCH);
  }
}

void DrawMixin::_paint_board(std::array<BoardMemory::PaintedCell, 100>& cells, KoArea& items,
                             const ItemPanelRows* worded_items, const TaskPanelRows* worded_tasks) {
  Game& g = self();
  KoCanvas& form = g.form;
  struct Painting {
    BoardMemory& memory;
    explicit Painting(BoardMemory& m) : memory(m) { memory.painting = true; }
    ~Painting() { memory.painting = false; }
  } painting(g._board);
  KoCanvas::Batch batch(form);
  form.cls();
  _drawbanner();
  // Column by column: a label running past its cell is covered by the next column's cells.
  for (int z = 1; z <= 10; ++z) {
    for (int w = 1; w <= 10; ++w) {
      BoardMemory::PaintedCell& cell = cells[10 * (z - 1) + (w - 1)];
      KoColor fill = form.fill_color;
      const std::optional<CellLook> look = _cell_look(z, w, fill);
      cell.look = look.value_or(CellLook{});
      form.start_reach();
      if (look) _paint_cell(z, w, *look);
      cell.area = form.reach();
    }
  }
  items = KoArea{};
  if (g.graphics == 2) {
    form.start_reach();
    _drawitems(worded_items);
    items = form.reach();
    _drawtasks(worded_tasks);
  }
  batch.finish();
}

BoardMemory::Frame DrawMixin::_board_frame() {
  Game& g = self();
  BoardMemory::Frame frame;
  frame.graphics = g.graphics.trunc();
  frame.land = g.selected.trunc();
  frame.layer = g.selectedc.trunc();
  frame.board_shown = g.plots != 0 && g.graphics != 0;
  frame.width = g.form.scalewidth();
  frame.height = g.form.scaleheight();
  frame.back = g.form.back_color;
  frame.sheet = g.data.get();
  frame.clears = g.form.clears();
  return frame;
}

void DrawMixin::_drawbanner() {
  Game& g = self();
  g.form.fore_color = KoColor(255, 255, 255);
  g.form.current_x = 5;
  g.form.current_y = 0;
  g.form.font_size = 24;
  // Drawn when it is about to be seen: a banner that the next message covers before the next
  // frame never costs the rendering of its text.
  g.form.strip_later(0, 0, g.form.scalewidth(), BANNER_H, g.form.back_color, g.lastchat);
  // The strip's last row, and a text taller than the strip, lie over the board's top row.
  g._board.stray(
      KoArea{0, BANNER_H, g.form.scalewidth(), std::max(1, g.form.text_height() - BANNER_H)});
  // The cell labels and panel rows are printed in this size.
  g.form.font_size = BOARD_TEXT_SIZE;
}
