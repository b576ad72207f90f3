#pragma once
// BoardMemory: what the board looked like when it was last painted whole, and what has been
// drawn over it since, so that the redraw a tick asks for repaints only what differs from a
// whole paint instead of the whole canvas. It forgets everything at the next whole paint; a
// clear of the canvas, another land, layer, display mode, sheet or canvas size makes it
// useless, and the next redraw is whole again. The game holds it; nothing here keeps state.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "canvas/color.h"
#include "canvas/ko_canvas.h"

struct SDL_Surface;

// Everything a board cell's paint depends on besides its place: the same look paints the
// same pixels.
struct CellLook {
  std::string label;
  int sprite_column = -1;
  int sprite_row = -1;
  KoColor fill;
  KoColor edge;
  bool operator==(const CellLook& o) const {
    return label == o.label && sprite_column == o.sprite_column && sprite_row == o.sprite_row &&
           fill == o.fill && edge == o.edge;
  }
  bool operator!=(const CellLook& o) const { return !(*this == o); }
};

// What the item panel printed, row by row, and in which size: the same rows on the same
// background paint the same pixels.
struct ItemRow {
  double x = 0;
  double y = 0;
  std::string text;
  bool operator==(const ItemRow& o) const { return x == o.x && y == o.y && text == o.text; }
};
// What every row of a side panel is printed with besides its own words: the panel, its
// background and the font.
struct PanelLook {
  KoArea area;
  KoColor back;
  double font_size = 0;
  bool font_bold = false;
  bool operator==(const PanelLook& o) const {
    return area == o.area && back == o.back && font_size == o.font_size && font_bold == o.font_bold;
  }
};

// The look of a panel in the area, printed on the canvas as it is now.
inline PanelLook panel_look(const KoCanvas& form, const KoArea& area) {
  return PanelLook{area, form.back_color, form.font_size.dbl(), form.font_bold};
}

struct ItemPanelRows {
  PanelLook look;  // the panel, left of the square board
  std::vector<ItemRow> rows;
  // Where the text position ends when rows run on below the canvas unprinted.
  std::optional<double> end_y;
  // Whether the two print the same pixels: the rows that are printed, in the same look.
  bool same_pixels(const ItemPanelRows& o) const { return look == o.look && rows == o.rows; }
};

// What the task panel prints for one running task: the same row on the same background paints
// the same pixels.
struct TaskRow {
  std::string job;     // the job's name and a colon
  double bar_end = 0;  // the right edge of the bar of the time left, as it is filled
  std::string time;
  bool operator==(const TaskRow& o) const {
    return job == o.job && bar_end == o.bar_end && time == o.time;
  }
};
// The task panel as it is printed: its place, the rows that fit on the canvas, one every 60
// pixels from y 60, and what the text position does after them.
struct TaskPanelRows {
  int width = 0;  // the canvas's size
  int height = 0;
  PanelLook look;  // the panel, right of the square board
  double left = 0;
  double side = 0;
  std::vector<TaskRow> rows;
  // When rows run on below the canvas unprinted, where the text position ends.
  std::optional<double> end_y;
  // Whether every row is printed in the same place, size and colours as in the other.
  bool same_place(const TaskPanelRows& o) const {
    return width == o.width && height == o.height && look == o.look && left == o.left &&
           side == o.side;
  }
};

// The canvas's watches over the side panels (KoCanvas::watch).
inline constexpr std::size_t TASK_PANEL_WATCH = 0;
inline constexpr std::size_t ITEM_PANEL_WATCH = 1;

struct BoardMemory {
  // What the whole paint depended on besides the cells and the panels.
  struct Frame {
    std::int64_t graphics = 0;
    std::int64_t land = 0;
    std::int64_t layer = 0;
    bool board_shown = false;
    int width = 0;
    int height = 0;
    KoColor back;
    const SDL_Surface* sheet = nullptr;
    std::uint64_t clears = 0;
    bool operator==(const Frame& o) const {
      return graphics == o.graphics && land == o.land && layer == o.layer &&
             board_shown == o.board_shown && width == o.width && height == o.height &&
             back == o.back && sheet == o.sheet && clears == o.clears;
    }
  };
  struct PaintedCell {
    CellLook look;
    // All the cell's paint reached, its label running past the cell included.
    KoArea area;
  };
  // The strays kept before the memory gives up and the next redraw is whole.
  static constexpr std::size_t kMostStrays = 64;

  bool valid = false;
  // Set while the board is painted whole or in part, when nothing drawn is a stray.
  bool painting = false;
  Frame frame;
  // Column by column, as they are painted: cell (z, w) at 10 * (z - 1) + (w - 1).
  std::array<PaintedCell, 100> cells;
  // All the item panel reached, rows running past it included (display mode 2).
  KoArea items;
  // The rows the panel last printed, whether in a paint of the board or on its own.
  ItemPanelRows item_rows;
  // The rows the task panel last printed whole, on its own or in a repaint of the board; the
  // canvas watches the panel for anything else drawn over it since.
  std::optional<TaskPanelRows> task_rows;
  // What was drawn since on the canvas that a whole paint would not leave as it is: a single
  // cell drawn over its neighbours' share, the banner over the board's top row, item rows
  // running past their panel.
  std::vector<KoArea> strays;

  // Notes a stray; too many and the memory is given up.
  void stray(const KoArea& area) {
    if (!valid || painting || area.empty()) return;
    for (const KoArea& held : strays) {
      if (held.united(area) == held) return;
    }
    if (strays.size() >= kMostStrays) {
      valid = false;
      strays.clear();
      return;
    }
    strays.push_back(area);
  }
};
