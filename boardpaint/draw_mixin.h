#pragma once
// DrawMixin: the drawn board for sighted players. The banner strip with the last message, the
// 10 by 10 cells of the shown land on the shown layer in the display mode `graphics` (1
// coloured blocks, 2 sprites on square cells with the item and task panels beside them, 3
// sprites over the full width, 0 no board), and the exposure test of underground cells.
// Everything is drawn on the game's `form` from the game's own state; nothing is kept here.
#include <optional>

#include "boardpaint/board_memory.h"
#include "retrokit/num.h"

class Game;

class DrawMixin {
 public:
  // The size the banner leaves the text in, in which cell labels and panel rows are printed.
  static constexpr int BOARD_TEXT_SIZE = 12;

  // Redraws the whole canvas: banner, every cell column by column, the panels in mode 2; then
  // lets the host present the frame (which can fire the tick, and so a nested redraw).
  void drawscreen();
  // What the tick asks for instead of a redraw when it changes the board: the whole board is
  // redrawn once, just before the next frame is shown, however often it was asked.
  void redraw_soon();
  // Draws what is owed to the frame about to be shown: the redraw the tick asked for, and the
  // banner still waiting on the canvas. The host calls it before it shows the canvas.
  void finish_frame();
  // Draws cell (z, w) of the shown land on the shown layer. The land argument is not read:
  // the land drawn is always `selected`.
  void drawtile(const retrokit::Num& selected, const retrokit::Num& z, const retrokit::Num& w);
  // Draws the underground cell (z, w) of the shown land, whatever layer is shown.
  void drawtile2(const retrokit::Num& selected, const retrokit::Num& z, const retrokit::Num& w);
  // The item panel left of the square board (mode 2 only): every item row above 0, all lands.
  void drawitems();
  // The same, printing rows already worded (in the size the paint prints them), if given.
  void _drawitems(const ItemPanelRows* worded);
  // The task panel right of the square board (mode 2 only): every running task slot with a
  // bar of the time left.
  void drawtasks();
  // The same, printing rows already worded (in the size the paint prints them), if given.
  void _drawtasks(const TaskPanelRows* worded);
  // 1 when the underground cell (z, w) of the shown land or one of its four neighbours is a
  // mine exit or a tunnel, else 0. The land argument is not read; a cell off the board fails.
  retrokit::Num isexposed(const retrokit::Num& selected, const retrokit::Num& z,
                          const retrokit::Num& w) const;

  // The banner strip: the last message in white over the background, font size left at 12.
  void _drawbanner();
  // The full redraw without the frame it hands the host; the board memory starts anew.
  void _paintscreen();
  // Everything a full redraw draws, in its order, landing only inside the canvas's clip when
  // one is set: the clear, the banner, the cells column by column, the panels. Tells what each
  // cell looked like and reached, and what the item panel reached.
  // The side panels' rows, when the caller has worded them already, are printed as they are.
  void _paint_board(std::array<BoardMemory::PaintedCell, 100>& cells, KoArea& items,
                    const ItemPanelRows* worded_items = nullptr,
                    const TaskPanelRows* worded_tasks = nullptr);
  // The redraw a tick asked for, made by repainting only what differs from a whole paint:
  // cells whose look changed, what was drawn over the board since, a side panel whose rows
  // changed. False, with nothing drawn, when the board memory cannot tell (the next redraw is
  // then whole).
  bool _repaint_changes();
  // The look cell (z, w) of the shown layer would be painted with, going on from the fill
  // colour given (and leaving it as the painting would); none when no board is drawn.
  std::optional<CellLook> _cell_look(const retrokit::Num& z, const retrokit::Num& w, KoColor& fill);
  // Paints cell (z, w) of the shown layer in that look.
  void _paint_cell(const retrokit::Num& z, const retrokit::Num& w, const CellLook& look);
  // The rows the item panel prints now, worded but not drawn.
  ItemPanelRows _item_panel_rows();
  // The task panel as it is printed now, worded but not drawn.
  TaskPanelRows _task_panel_rows();
  // Paints the task panel with those rows, landing only inside the canvas's clip when one is
  // set.
  void _paint_tasks(const TaskPanelRows& panel);
  // What a whole paint depends on now besides the cells and the panels.
  BoardMemory::Frame _board_frame();

 protected:
  Game& self();
  const Game& self() const;
};
