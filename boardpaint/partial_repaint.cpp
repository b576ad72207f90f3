// The redraw a tick asks for, made from the board memory: the whole paint runs again, but
// lands only where the canvas differs from what a whole paint would leave, so a late game's
// growing land costs the few cells that grew rather than the whole canvas.
#include <optional>
#include <vector>

#include "game/game.h"

namespace {

// Past this many areas to repaint, a whole paint is as quick.
constexpr std::size_t kMostAreas = 80;

bool holds(const KoArea& outer, const KoArea& inner) {
  return inner.empty() || outer.united(inner) == outer;
}

}  // namespace

bool DrawMixin::_repaint_changes() {
  Game& g = self();
  BoardMemory& memory = g._board;
  if (!memory.valid || !(memory.frame == _board_frame())) return false;

  // What differs from a whole paint: what was drawn over the board since, every cell whose
  // look changed (as far as its old paint reached; the new reach is known once painted), and
  // a side panel when its rows are not the ones it printed last: counts change without the
  // item panel, and a job started between ticks without the task panel.
  std::vector<KoArea> areas = memory.strays;
  std::array<bool, 100> changed{};
  KoColor fill = g.form.fill_color;
  for (int z = 1; z <= 10; ++z) {
    for (int w = 1; w <= 10; ++w) {
      const int i = 10 * (z - 1) + (w - 1);
      const CellLook look = _cell_look(z, w, fill).value_or(CellLook{});
      changed[i] = look != memory.cells[i].look;
      if (changed[i]) areas.push_back(memory.cells[i].area);
    }
  }
  std::optional<ItemPanelRows> rows;
  if (g.graphics == 2) {
    // The rows as the paint would print them, in the size the banner leaves.
    // Where the text position ends below the canvas (the count of the rows never seen) is no
    // pixel of it: a late game's growth changes that count on most ticks.
    rows = _item_panel_rows();
    rows->look.font_size = BOARD_TEXT_SIZE;
    if (!rows->same_pixels(memory.item_rows)) areas.push_back(memory.items);
  }
  if (areas.size() > kMostAreas) return false;
  // A task panel printing other rows is painted whole: a label's strip over it, painted alone
  // with the new rows, would stand torn among the old ones until the next tick.
  std::optional<TaskPanelRows> tasks;
  bool tasks_whole = false;
  if (g.graphics == 2) {
    tasks = _task_panel_rows();
    tasks->look.font_size = BOARD_TEXT_SIZE;
    const std::optional<TaskPanelRows>& printed = memory.task_rows;
    tasks_whole = !printed || !printed->same_place(*tasks) || !(printed->rows == tasks->rows);
    if (tasks_whole) areas.push_back(tasks->look.area);
  }
  const ItemPanelRows* worded = rows ? &*rows : nullptr;
  const TaskPanelRows* worded_tasks = tasks ? &*tasks : nullptr;

  std::array<BoardMemory::PaintedCell, 100> cells;
  KoArea items;
  {
    KoCanvas::ClipFor clip(g.form, areas);
    _paint_board(cells, items, worded, worded_tasks);
  }
  // A new label or item row that reaches past what the old one did is painted there too.
  std::vector<KoArea> further;
  for (int i = 0; i < 100; ++i) {
    if (changed[i] && !holds(memory.cells[i].area, cells[i].area)) further.push_back(cells[i].area);
  }
  if (!holds(memory.items, items)) further.push_back(items);
  if (!further.empty()) {
    std::array<BoardMemory::PaintedCell, 100> again;
    KoArea items_again;
    KoCanvas::ClipFor clip(g.form, further);
    _paint_board(again, items_again, worded, worded_tasks);
  }
  // The task panel painted whole holds these rows and nothing else, as after a whole paint:
  // the next tick paints again only what of it changes.
  if (tasks_whole) {
    memory.task_rows = std::move(tasks);
    g.form.watch(TASK_PANEL_WATCH, memory.task_rows->look.area);
  }

  for (int i = 0; i < 100; ++i) {
    if (changed[i]) memory.cells[i] = cells[i];
  }
  memory.items = items;
  memory.strays.clear();
  memory.frame = _board_frame();
  return true;
}
