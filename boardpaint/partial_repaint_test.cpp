// The redraw a tick asks for repaints only what changed: after any mix of growing cells, a
// cursor moved, messages, item counts changed and tasks started or ended, with or without
// their panel drawn, tasks counted down, whole redraws on either layer, the picture it leaves is
// the one a whole redraw leaves, pixel for pixel, in every display mode, on either layer and at any
// canvas size; and a frame in which a few cells grew repaints little more than those cells.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "boardpaint/testing/drawn_board.h"
#include "choicepanel/virtual_keys.h"
#include "retrokit/random.h"
#include "retrokit/text.h"

namespace {

std::vector<unsigned char> pixels_of(SDL_Surface* s) {
  const auto* p = static_cast<const unsigned char*>(s->pixels);
  return std::vector<unsigned char>(p, p + static_cast<std::size_t>(s->pitch) * s->h);
}

std::string first_difference(SDL_Surface* s, const std::vector<unsigned char>& want) {
  const auto got = pixels_of(s);
  for (int y = 0; y < s->h; ++y) {
    for (int x = 0; x < s->w; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * s->pitch + 4 * x;
      if (std::memcmp(&got[at], &want[at], 4) != 0) {
        return "first at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

// The picture a redraw leaves on a cleared canvas, where nothing can be left as it stood.
void paint_whole(Game& g) {
  g.form.cls();
  g._paintscreen();
  g.form.settle();
}

// Surface codes whose labels run from short to longer than a small cell.
const double SURFACE_CODES[] = {0, 0.1, 1, 2, 3, 4, 6, 10, 10.2, 13, 14.3};
// Underground codes: hidden (negative), dirt, exit, tunnels that join, ores.
const double UNDERGROUND_CODES[] = {-1, -5, 1, 2, 3, 3, 3, 5, 9, 13};

struct Mix : DrawnBoard {
  Mix(int w, int h, int graphics, int layer, std::uint64_t seed) : DrawnBoard(w, h) {
    game.graphics = graphics;
    game.selectedc = layer;
    rng.set_state(seed);
    game.items = 60;
    for (int i = 1; i <= 60; ++i) {
      game.item[i] = retrokit::cat("Goods of kind ", i);
      game.amount[i] = i % 7;
      game.itemat[i] = 1;
    }
    game.tasks = 30;
    game.task[1] = 1;
    game.job[1] = "Cutting trees";
    game.job[2] = "Digging a very long tunnel under the hill";
    for (int i = 1; i <= 30; i += 3) {
      game.task[i] = 1;
      game.tasktime[i] = 40 * i;
    }
    game.lastchat = "Game has begun.";
  }
  int pick(int n) { return static_cast<int>(rng.rnd() * n); }

  // One thing that happens between frames, chosen at random.
  void happen() {
    Game& g = game;
    switch (pick(9)) {
      case 0:
      case 1: {  // a cell grows or is dug
        const int z = 1 + pick(10), w = 1 + pick(10);
        if (g.selectedc == 2) {
          g.dirt[1][z][w] = UNDERGROUND_CODES[pick(std::size(UNDERGROUND_CODES))];
        } else {
          g.tile[1][z][w] = SURFACE_CODES[pick(std::size(SURFACE_CODES))];
        }
        break;
      }
      case 2: {  // the cursor moves and redraws the two cells
        const retrokit::Num a = g.selecteda, b = g.selectedb;
        g.selecteda = 1 + pick(10);
        g.selectedb = 1 + pick(10);
        g.drawtile(g.selected, a, b);
        g.drawtile(g.selected, g.selecteda, g.selectedb);
        break;
      }
      case 3:  // a message
        g.lastchat = retrokit::cat("Something happened, number ", pick(1000), ".");
        g._drawbanner();
        break;
      case 4: {  // a count changes, its panel drawn or not
        const int i = 1 + pick(60);
        g.amount[i] = pick(3) == 0 ? 0 : pick(100000);
        if (pick(2) == 0) g.item[i] = retrokit::cat("A much longer name for goods ", i);
        if (pick(2) == 0) g.drawitems();
        break;
      }
      case 5: {  // a task ends, or one starts in a free slot, its panel drawn or not
        const int i = 1 + pick(30);
        g.tasktime[i] = pick(3) == 0 ? 0 : 1 + pick(2000);
        g.task[i] = 1 + pick(2);
        if (pick(2) == 0) g.drawtasks();
        break;
      }
      case 6:  // the player redraws the board, maybe on the other layer
        if (pick(2) == 0) g.selectedc = 3 - g.selectedc.whole_value();
        g.drawscreen();
        break;
      case 7: {  // something covers part of a side panel, and the player redraws
        const int x = pick(2) == 0 ? pick(200) : g.form.scalewidth() - 1 - pick(200);
        g.form.line_bf(x, 50 + pick(300), x + 40, 400, KoColor(9, 200, 9));
        g.drawscreen();
        break;
      }
      default:  // the tasks count down
        for (int i = 1; i <= 30; i += 3) g.tasktime[i] = g.tasktime[i] - 1;
        g.drawtasks();
    }
  }

  retrokit::KoRandom rng;
};

TEST(PartialRepaint, LeavesWhatAWholeRedrawLeaves) {
  struct Case {
    int w, h, graphics, layer;
  } cases[] = {
      {1000, 640, 2, 1}, {1000, 640, 2, 2}, {777, 433, 2, 1}, {1000, 640, 1, 1}, {1001, 641, 3, 2},
      {777, 433, 1, 2},  {300, 200, 1, 1},  {300, 200, 3, 1}, {260, 300, 2, 1},  {1920, 1000, 2, 2},
  };
  for (const Case& c : cases) {
    for (std::uint64_t seed : {1u, 2u, 3u}) {
      Mix mix(c.w, c.h, c.graphics, c.layer, seed);
      Game& g = mix.game;
      g.drawscreen();
      for (int frame = 0; frame < 12; ++frame) {
        const int events = 1 + mix.pick(5);
        for (int e = 0; e < events; ++e) mix.happen();
        g.redraw_soon();
        g.finish_frame();
        const auto partial = pixels_of(mix.canvas());
        paint_whole(g);
        ASSERT_EQ(first_difference(mix.canvas(), partial), "")
            << c.w << "x" << c.h << " mode " << c.graphics << " layer " << c.layer << " seed "
            << seed << " frame " << frame;
      }
    }
  }
}

// A job started in a frame whose redraw is already due (the shown land grew at the tick) is a
// row the task panel has not drawn yet. The cursor's walk down the last column left labels
// over the panel; the frame repaints them, and with them the panel as a whole redraw shows it,
// never the new rows in that strip beside the old rows around it.
TEST(PartialRepaint, AJobStartedBeforeTheFrameIsNotDrawnInPart) {
  for (int width : {760, 1366}) {
    DrawnBoard board(width, 640);
    Game& g = board.game;
    g.jobslist();
    g.startusout();
    // Grass, and the last column tall grass with knight camps between: labels that run on
    // past the board's right edge.
    for (int z = 1; z <= 10; ++z) {
      for (int w = 1; w <= 10; ++w) g.tile[g.selected][z][w] = z < 10 ? 0 : w % 2 ? 0.1 : 50;
    }
    g.tile[g.selected][10][10] = 0.1;
    auto key = [&](int k) {
      g.form_keydown(k, MASK_NONE);
      board.host.present();
    };
    g.drawscreen();
    for (int i = 0; i < 5; ++i) key(VK_RIGHT);
    for (int i = 0; i < 4; ++i) key(VK_UP);
    // A first job on the tall grass at the top; the tick draws its row.
    for (int k : {VK_RETURN, VK_DOWN, VK_RETURN}) key(k);
    g.drawtasks();
    board.host.present();
    for (int i = 0; i < 9; ++i) key(VK_DOWN);
    key(VK_RETURN);
    key(VK_DOWN);
    g.redraw_soon();  // the land grew at this frame's tick
    board.host.transcript.clear();
    key(VK_RETURN);
    ASSERT_EQ(board.host.transcript.back(), "TITLE Task started.");
    ASSERT_EQ(g._task_panel_rows().rows.size(), 2u);
    const auto frame = pixels_of(board.canvas());
    paint_whole(g);
    EXPECT_EQ(first_difference(board.canvas(), frame), "") << width << " by 640";
  }
}

// Rows the store gains in a tick are not drawn there and then, once a row: the frame draws
// the panel once, as a whole redraw draws it.
TEST(PartialRepaint, RowsTheStoreGainsAreDrawnOnceAtTheFrame) {
  Mix mix(1920, 1000, 2, 1, 3);
  Game& g = mix.game;
  g.reindexitems();
  g.drawscreen();
  g.form.take_drawn();
  g.additem(1, "Goods of kind 61", 4);
  g.additem(1, "Goods of kind 0", 9);
  EXPECT_FALSE(g.form.drawn());
  g.finish_frame();
  const auto partial = pixels_of(mix.canvas());
  g.drawscreen();
  EXPECT_EQ(first_difference(mix.canvas(), partial), "");
}

TEST(PartialRepaint, AFewGrownCellsAreAllTheFrameRepaints) {
  Mix mix(1920, 1000, 2, 1, 7);
  Game& g = mix.game;
  g.drawscreen();
  g.form.take_drawn();
  // Cells are 96 pixels square from x 480.
  g.tile[1][6][3] = 2;
  g.tile[1][7][4] = 3;
  g.redraw_soon();
  g.finish_frame();
  // What was drawn, as one rectangle: the two cells, a label's run into the next column at
  // most.
  KoArea drawn = g.form.take_drawn();
  EXPECT_GE(drawn.x, 480 + 5 * 96);
  EXPECT_LE(drawn.x + drawn.w, 480 + 7 * 96 + 1);

  // A count that changed since the panel was printed brings the panel's row in.
  g.amount[3] = 12345;
  g.tile[1][6][3] = 0;
  g.redraw_soon();
  g.finish_frame();
  drawn = g.form.take_drawn();
  EXPECT_LT(drawn.x, 480);
  EXPECT_LE(drawn.x + drawn.w, 480 + 6 * 96 + 1);

  // Cleared canvases, another land or layer, or a new size: the next redraw is whole.
  g.form.cls();
  g.redraw_soon();
  g.finish_frame();
  const KoArea whole = g.form.take_drawn();
  EXPECT_EQ(whole.w * whole.h, 1920 * 1000);
}

// The task panel drawn on its own, as every tick draws it, paints again only the times and
// bars that changed; anything else drawn over it since makes it paint itself whole.
TEST(PartialRepaint, ATickPaintsOnlyTheTasksThatChanged) {
  Mix mix(1920, 1000, 2, 1, 5);
  Game& g = mix.game;
  // The panel lies right of x 1440 (cells of 96 from x 480); bars start at 1512, times at 1632.
  for (int i = 1; i <= 30; i += 3) g.tasktime[i] = 1000 + i;  // bars full
  g.drawscreen();
  g.form.take_drawn();
  for (int i = 1; i <= 30; i += 3) g.tasktime[i] = g.tasktime[i] - 1;
  g.drawtasks();
  KoArea drawn = g.form.take_drawn();
  EXPECT_GE(drawn.x, 1632);
  g.tasktime[7] = 500;  // its bar shrinks
  g.drawtasks();
  drawn = g.form.take_drawn();
  EXPECT_GE(drawn.x, 1512);
  EXPECT_GE(drawn.y, 60 + 2 * 60 + 20);
  EXPECT_LT(drawn.y + drawn.h, 60 + 4 * 60);

  // Drawn over by something else, the panel is painted whole again, as a whole redraw would.
  struct Over {
    const char* what;
    std::function<void(Game&)> draw;
  } overs[] = {
      {"a box", [](Game& g) { g.form.line_bf(1500, 100, 1900, 300, KoColor(9, 200, 9)); }},
      {"a clear", [](Game& g) { g.form.cls(); }},
      {"a text",
       [](Game& g) {
         g.form.current_x = 1650;
         g.form.current_y = 80;
         g.form.print("Drawn over the times");
       }},
  };
  for (const Over& over : overs) {
    over.draw(g);
    g.tasktime[4] = g.tasktime[4] - 1;
    g.drawtasks();
    g.form.settle();
    const auto partial = pixels_of(mix.canvas());
    paint_whole(g);
    const auto whole = pixels_of(mix.canvas());
    const KoArea panel{1440, 41, 480, 959};
    for (int y = panel.y; y < panel.y + panel.h; ++y) {
      const std::size_t at = static_cast<std::size_t>(y) * mix.canvas()->pitch + 4 * panel.x;
      ASSERT_EQ(std::memcmp(&partial[at], &whole[at], 4 * panel.w), 0) << over.what << " row " << y;
    }
  }
}

// A whole redraw leaves a side panel as it stands while the canvas still holds its rows: the
// board of another layer is drawn, the panels are not touched.
TEST(PartialRepaint, AWholeRedrawLeavesUnchangedPanelsAsTheyStand) {
  Mix mix(1920, 1000, 2, 1, 9);
  Game& g = mix.game;
  g.drawscreen();
  // Marks put straight on the picture, where the canvas cannot see them: the item panel lies
  // left of x 481, the task panel right of x 1440.
  SDL_Surface* picture = mix.canvas();
  auto pixel = [&](int x, int y) -> std::uint32_t& {
    return static_cast<std::uint32_t*>(picture->pixels)[y * picture->pitch / 4 + x];
  };
  const std::uint32_t mark = 0x00123456;
  pixel(10, 900) = mark;
  pixel(1900, 900) = mark;
  g.selectedc = 2;
  g.drawscreen();
  EXPECT_EQ(pixel(10, 900), mark);
  EXPECT_EQ(pixel(1900, 900), mark);
  // A changed count brings its panel in, and only its panel.
  g.amount[2] = 4321;
  g.drawscreen();
  EXPECT_NE(pixel(10, 900), mark);
  EXPECT_EQ(pixel(1900, 900), mark);
  // So does a task that ends.
  g.tasktime[1] = 0;
  g.drawscreen();
  EXPECT_NE(pixel(1900, 900), mark);
  const auto redrawn = pixels_of(picture);
  paint_whole(g);
  EXPECT_EQ(first_difference(picture, redrawn), "");
}

}  // namespace
