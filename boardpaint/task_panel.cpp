// The task panel: the strip right of the square board in display mode 2, one row for every
// running task slot of every land: the job's name, an orange bar of the time left (full at 15
// minutes and above) and the time as short text.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "canvas/zoom.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace {

const KoColor WHITE(255, 255, 255);

// Rows are 60 pixels apart from y 60: the job's name at the top, the bar and the time 20
// pixels below it.
double row_top(std::size_t i) {
  return 60 + 60 * static_cast<double>(i);
}

// What of the panel the bar and the time of row i can touch from x rightwards: from the bar's
// top down past the bar and the time's glyphs, which reach at most two line heights below
// where they start.
KoArea row_part(const TaskPanelRows& panel, std::size_t i, double x, int text_height) {
  const double top = row_top(i) + 20;
  const double bottom = row_top(i) + 20 + std::max(21, 2 * text_height);
  const KoArea part{static_cast<int>(std::floor(x)), static_cast<int>(top),
                    panel.width - static_cast<int>(std::floor(x)), static_cast<int>(bottom - top)};
  return part.met(panel.look.area);
}

// Where the panel printed now differs from the one printed before in the same place, when
// only bars and times changed: each such row from its bar or its time rightwards. None when a
// row's job changed or rows came or went: the rows below then mostly change too, and the panel
// is painted whole.
std::optional<std::vector<KoArea>> changed_times(const TaskPanelRows& before,
                                                 const TaskPanelRows& now, int text_height) {
  if (before.rows.size() != now.rows.size()) return std::nullopt;
  std::vector<KoArea> areas;
  for (std::size_t i = 0; i < now.rows.size(); ++i) {
    const TaskRow& was = before.rows[i];
    const TaskRow& is = now.rows[i];
    if (was.job != is.job) return std::nullopt;
    KoArea part;
    if (was.bar_end != is.bar_end) {
      part = row_part(now, i, now.left + 0.15 * now.side, text_height);
    } else if (was.time != is.time) {
      part = row_part(now, i, now.left + 0.4 * now.side, text_height);
    }
    if (!part.empty()) areas.push_back(part);
  }
  return areas;
}

}  // namespace

void DrawMixin::drawtasks() {
  _drawtasks(nullptr);
}

void DrawMixin::_drawtasks(const TaskPanelRows* worded) {
  Game& g = self();
  if (g.graphics != 2) return;
  KoCanvas& form = g.form;
  TaskPanelRows now = worded ? *worded : _task_panel_rows();
  // Part of a repaint of the board under its clip: the panel lands only there, and the canvas
  // sees whatever of it changed.
  if (form.clipped()) {
    _paint_tasks(now);
    return;
  }
  // Drawn on its own (every tick) over the panel it drew last, with nothing else drawn over it
  // since: when only bars and times changed, only they are painted again. The panel is read
  // and compared whole otherwise, about 1.8 MB at 1920 by 1000.
  std::optional<TaskPanelRows>& painted = g._board.task_rows;
  std::optional<std::vector<KoArea>> times;
  if (painted && !form.batch_open() && !form.watched_drawn_over(TASK_PANEL_WATCH) &&
      painted->same_place(now)) {
    times = changed_times(*painted, now, form.text_height());
  }
  std::optional<KoCanvas::ClipFor> clip;
  if (times) clip.emplace(form, std::move(*times));
  _paint_tasks(now);
  clip.reset();
  painted = std::move(now);
  form.watch(TASK_PANEL_WATCH, painted->look.area);
}

TaskPanelRows DrawMixin::_task_panel_rows() {
  Game& g = self();
  KoCanvas& form = g.form;
  TaskPanelRows panel;
  panel.width = form.scalewidth();
  panel.height = form.scaleheight();
  panel.side = cell_grid(panel.width, panel.height, true).x0;
  panel.left = panel.width - panel.side;
  panel.look =
      panel_look(form, KoArea{static_cast<int>(panel.left), 41,
                              panel.width - static_cast<int>(panel.left), panel.height - 41});

  const double full_bar = panel.side * 0.7;
  // On a canvas narrower than its height less the banner the panel lies right of the canvas,
  // and nothing of it is seen (a long task's bar would otherwise reach back over the board).
  const bool on_canvas = panel.side > 0;
  const std::int64_t slots = g.tasks.whole_value();
  for (std::int64_t i = 1; i <= slots; ++i) {
    const retrokit::Num seconds = g.tasktime[i];
    if (!(seconds > 0)) continue;
    const double top = row_top(panel.rows.size());
    // Rows below the canvas are never seen, and a late game has hundreds: they are only
    // counted, so that the text position ends where the last of them would have left it.
    if (!on_canvas || top >= panel.height) {
      std::int64_t unseen = 0;
      for (std::int64_t j = i; j <= slots; ++j) unseen += g.tasktime[j] > 0;
      panel.end_y = (top + 60 * static_cast<double>(unseen - 1)) + 20;
      break;
    }
    TaskRow row;
    row.job = retrokit::cat(g.job[g.task[i]], ":");
    double bar = panel.side * 0.7 / 900 * seconds.dbl();
    if (bar > full_bar) bar = full_bar;
    // The bar is filled to the pixel this falls in.
    row.bar_end = std::trunc(panel.left + 0.15 * panel.side + bar);
    row.time = g.saytime2(seconds);
    panel.rows.push_back(std::move(row));
  }
  return panel;
}

void DrawMixin::_paint_tasks(const TaskPanelRows& panel) {
  KoCanvas& form = self().form;
  // Drawn on its own, the panel is kept as a batch from its fill on.
  KoCanvas::Batch batch(form, panel.look.area);
  form.fore_color = form.back_color;
  form.line_bf(panel.left, 41, panel.width, panel.height);
  for (std::size_t i = 0; i < panel.rows.size(); ++i) {
    const TaskRow& row = panel.rows[i];
    const double top = row_top(i);
    form.current_x = panel.left + 0.07 * panel.side;
    form.current_y = top;
    form.fore_color = WHITE;
    form.print(row.job);

    form.fore_color = rgb(255, 100, 0);
    form.line_bf(panel.left + 0.15 * panel.side, top + 20, row.bar_end, top + 40);

    form.current_x = panel.left + 0.4 * panel.side;
    form.current_y = top + 20;
    form.fore_color = WHITE;
    form.print(row.time);
  }
  if (panel.end_y) {
    form.fore_color = WHITE;
    form.current_y = *panel.end_y;
    form.print();
  }
}
