// The task panel: the strip right of the square board in display mode 2, one row for every
// running task slot of every land: the job's name, an orange bar of the time left (full at 15
// minutes and above) and the time as short text.
#include "canvas/zoom.h"
#include "game/game.h"
#include "retrokit/text.h"

void DrawMixin::drawtasks() {
  Game& g = self();
  if (g.graphics != 2) return;
  KoCanvas& form = g.form;
  const int width = form.scalewidth();
  const int height = form.scaleheight();
  const double side = cell_grid(width, height, true).x0;
  const double left = width - side;
  // Drawn on its own (every tick), the panel is kept as a batch from its fill on.
  KoCanvas::Batch batch(
      form, KoArea{static_cast<int>(left), 41, width - static_cast<int>(left), height - 41});
  form.fore_color = form.back_color;
  form.line_bf(left, 41, width, height);

  const KoColor white(255, 255, 255);
  const double full_bar = side * 0.7;
  // On a canvas narrower than its height less the banner the panel lies right of the canvas,
  // and nothing of it is seen (a long task's bar would otherwise reach back over the board).
  const bool on_canvas = side > 0;
  const std::int64_t slots = g.tasks.whole_value();
  double r = 0;
  for (std::int64_t i = 1; i <= slots; ++i) {
    const retrokit::Num seconds = g.tasktime[i];
    if (!(seconds > 0)) continue;
    // Rows below the canvas are never seen, and a late game has hundreds: they are only
    // counted, so that the text position ends where the last of them would have left it.
    if (!on_canvas || 60 + r >= height) {
      std::int64_t unseen = 0;
      for (std::int64_t j = i; j <= slots; ++j) unseen += g.tasktime[j] > 0;
      form.fore_color = white;
      form.current_y = (60 + r + 60 * static_cast<double>(unseen - 1)) + 20;
      form.print();
      return;
    }
    form.current_x = left + 0.07 * side;
    form.current_y = 60 + r;
    form.fore_color = white;
    form.print(retrokit::cat(g.job[g.task[i]], ":"));

    form.fore_color = rgb(255, 100, 0);
    double bar = side * 0.7 / 900 * seconds.dbl();
    if (bar > full_bar) bar = full_bar;
    form.line_bf(left + 0.15 * side, 80 + r, left + 0.15 * side + bar, 100 + r);

    form.current_x = left + 0.4 * side;
    form.current_y = (60 + r) + 20;
    form.fore_color = white;
    form.print(g.saytime2(seconds));
    r += 60;
  }
}
