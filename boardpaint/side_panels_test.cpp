// The item and task panels beside the square board: each is compared with a picture drawn
// straight from the layout (positions, colours and texts), and leaves the canvas alone in
// every other display mode.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boardpaint/testing/drawn_board.h"

namespace {

const KoColor BACKGROUND(6, 6, 6);
const KoColor WHITE(255, 255, 255);
const KoColor ORANGE(255, 100, 0);

struct Text {
  int x, y;
  std::string text;
};
struct Bar {
  int x1, y1, x2, y2;
};

// The picture the layout asks for: background, then bars and texts in the order given.
class Expected {
 public:
  Expected(int w, int h)
      : picture_(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGB888)) {
    form_.back_color = BACKGROUND;
    form_.cls();
    form_.font_size = 12;
  }
  void text(const Text& t) {
    form_.fore_color = WHITE;
    form_.current_x = t.x;
    form_.current_y = t.y;
    form_.print(t.text);
  }
  void bar(const Bar& b) { form_.line_bf(b.x1, b.y1, b.x2, b.y2, ORANGE); }
  // Where the last text left the text position.
  retrokit::Num text_y() const { return form_.current_y; }
  SDL_Surface* picture() { return picture_.get(); }

 private:
  SurfacePtr picture_;
  KoCanvas form_{[this] { return picture_.get(); }};
};

// The first pixel, column by column, where the two pictures differ inside x1..x2.
std::string first_difference(SDL_Surface* got, SDL_Surface* want, int x1, int x2) {
  for (int x = x1; x <= x2; ++x) {
    for (int y = 0; y < got->h; ++y) {
      if (pixel_at(got, x, y) != pixel_at(want, x, y)) {
        return "at " + std::to_string(x) + "," + std::to_string(y);
      }
    }
  }
  return "";
}

void put_items(Game& g, const std::vector<std::pair<std::string, double>>& rows) {
  g.items = static_cast<int>(rows.size());
  for (int i = 1; i <= static_cast<int>(rows.size()); ++i) {
    g.item[i] = rows[i - 1].first;
    g.amount[i] = rows[i - 1].second;
    g.itemat[i] = 1 + i % 2;  // every land is listed
  }
}

TEST(ItemPanel, ListsEveryRowAboveZeroInOneColumnWhileTheyFit) {
  // 1000 by 640: square cells of 60, so a margin of 200 left of the board.
  DrawnBoard board(1000, 640);
  Game& g = board.game;
  g.form.font_size = 12;
  put_items(g, {{"LOG", 1}, {"ROCK", 0}, {"STICK", 3}, {"ROCK", -2}, {"ZZZ", 5}});
  g.drawitems();
  Expected want(1000, 640);
  want.text({50, 60, "log (1)"});
  want.text({50, 80, "sticks (3)"});
  want.text({50, 100, "0 (5)"});  // a code without words
  EXPECT_EQ(first_difference(board.canvas(), want.picture(), 0, 250), "");
  EXPECT_EQ(g.form.fore_color, WHITE);
}

TEST(ItemPanel, MoreRowsThanFitGoToASecondColumn) {
  // 1920 by 1000: margin 480; 46 lines fit a column, from y 60 to 960.
  DrawnBoard board(1920, 1000);
  Game& g = board.game;
  g.form.font_size = 12;
  std::vector<std::pair<std::string, double>> rows(47, {"STICK", 2});
  rows[46] = {"LOG", 1};
  put_items(g, rows);
  g.drawitems();
  Expected want(1920, 1000);
  for (int i = 0; i < 46; ++i) want.text({24, 60 + 20 * i, "sticks (2)"});
  want.text({264, 60, "log (1)"});
  EXPECT_EQ(first_difference(board.canvas(), want.picture(), 0, 479), "");
}

TEST(TaskPanel, EveryRunningSlotWithABarOfItsTimeLeft) {
  // 1000 by 640: the panel starts at x 800 and is 200 wide; a full bar is 140 long.
  DrawnBoard board(1000, 640);
  Game& g = board.game;
  g.form.font_size = 12;
  g.job[5] = "Dig a well";
  g.job[6] = "Plant wheat";
  g.tasks = 4;
  g.task[1] = 5, g.tasktime[1] = 450, g.taskplot[1] = 1;
  g.task[2] = 6, g.tasktime[2] = 0;  // a free slot takes no row
  g.task[3] = 6, g.tasktime[3] = 5000, g.taskplot[3] = 2;
  g.task[4] = 5, g.tasktime[4] = 0.5, g.taskplot[4] = 1;
  g.drawtasks();

  Expected want(1000, 640);
  want.text({814, 60, "Dig a well:"});
  want.bar({830, 80, 900, 100});
  want.text({880, 80, "7m 30s"});
  want.text({814, 120, "Plant wheat:"});
  want.bar({830, 140, 970, 160});  // full from 900 seconds up
  want.text({880, 140, "1h 23m 20s"});
  want.text({814, 180, "Dig a well:"});
  want.bar({830, 200, 830, 220});  // under a second: one column, and no time text
  EXPECT_EQ(first_difference(board.canvas(), want.picture(), 800, 999), "");
  EXPECT_EQ(board.at(900, 100), ORANGE);
  EXPECT_EQ(board.at(901, 100), BACKGROUND);
}

// A late game lists far more than fits beside the board. Each canvas is compared with a
// picture of every row drawn where the layout puts it, visible or not.
TEST(SidePanels, ALateGamesPanelsShowEveryRowThatFitsWhereTheLayoutPutsIt) {
  struct Case {
    int w, h;
    int items, tasks;
  } cases[] = {{1920, 1000, 130, 70}, {1366, 688, 80, 40}, {1000, 640, 20, 3}};
  for (const Case& c : cases) {
    DrawnBoard board(c.w, c.h);
    Game& g = board.game;
    g.form.font_size = 12;
    std::vector<std::pair<std::string, double>> rows;
    for (int i = 0; i < c.items; ++i) {
      // Every seventh row is empty and takes no line.
      rows.push_back({i % 3 == 0 ? "LOG" : "STICK", i % 7 == 3 ? 0 : i % 5 + 1});
    }
    put_items(g, rows);
    g.job[5] = "Dig a well";
    g.job[6] = "Plant wheat";
    // Running tasks in every third slot, with times from seconds to hours.
    g.tasks = 3 * c.tasks;
    for (int k = 1; k <= c.tasks; ++k) {
      g.task[3 * k] = 5 + k % 2;
      g.tasktime[3 * k] = 37 * k * k;
    }
    const double margin = (c.w - c.h + 40) / 2.0;
    Expected want(c.w, c.h);
    const int listed = c.items - (c.items + 3) / 7;
    const bool one_column = 60 + 20 * listed < c.h;
    int line = 0;
    int second = 0;
    for (const auto& [code, amount] : rows) {
      if (!(amount > 0)) continue;
      const std::string text =
          (code == "LOG" ? (amount == 1 ? "log" : "logs") : (amount == 1 ? "stick" : "sticks")) +
          std::string(" (") + std::to_string(static_cast<int>(amount)) + ")";
      if (one_column) {
        want.text({static_cast<int>(0.25 * margin), 60 + 20 * line++, text});
      } else if (second == 0 && 60 + 20 * line + 20 < c.h) {
        want.text({static_cast<int>(0.05 * margin), 60 + 20 * line++, text});
      } else {
        want.text({static_cast<int>(0.55 * margin), 60 + 20 * second++, text});
      }
    }
    g.drawitems();
    // The text position ends where the last line, seen or not, left it.
    EXPECT_EQ(g.form.current_y, want.text_y()) << c.w << " by " << c.h;
    const double left = c.w - margin;
    int r = 0;
    for (int k = 1; k <= c.tasks; ++k, r += 60) {
      const int seconds = 37 * k * k;
      const double bar = std::min(margin * 0.7 / 900 * seconds, margin * 0.7);
      want.text(
          {static_cast<int>(left + 0.07 * margin), 60 + r, k % 2 ? "Plant wheat:" : "Dig a well:"});
      want.bar({static_cast<int>(left + 0.15 * margin), 80 + r,
                static_cast<int>(left + 0.15 * margin + bar), 100 + r});
      want.text({static_cast<int>(left + 0.4 * margin), 80 + r, g.saytime2(seconds)});
    }
    g.drawtasks();
    EXPECT_EQ(g.form.current_y, want.text_y()) << c.w << " by " << c.h;
    EXPECT_EQ(first_difference(board.canvas(), want.picture(), 0, c.w - 1), "")
        << c.w << " by " << c.h;
  }
}

TEST(TaskPanel, NothingOfItIsSeenOnACanvasNarrowerThanItsHeightLessTheBanner) {
  // 700 by 1000: the square board is 960 wide, so the panel would start right of the canvas.
  DrawnBoard board(700, 1000);
  Game& g = board.game;
  g.job[5] = "Dig a well";
  g.tasks = 2;
  g.task[1] = 5, g.tasktime[1] = 5000;
  g.task[2] = 5, g.tasktime[2] = 30;
  g.drawtasks();
  EXPECT_EQ(count_color(board.canvas(), BACKGROUND), 700 * 1000);
}

TEST(SidePanels, OnlyDisplayModeTwoHasThem) {
  for (int mode : {0, 1, 3}) {
    DrawnBoard board(1000, 640);
    Game& g = board.game;
    put_items(g, {{"LOG", 1}});
    g.tasks = 1;
    g.task[1] = 1;
    g.tasktime[1] = 60;
    g.graphics = mode;
    g.form.fore_color = KoColor(1, 2, 3);
    g.form.current_y = 77;
    g.drawitems();
    g.drawtasks();
    EXPECT_EQ(count_color(board.canvas(), BACKGROUND), 1000 * 640) << "mode " << mode;
    EXPECT_EQ(g.form.fore_color, KoColor(1, 2, 3));
    EXPECT_EQ(g.form.current_y, 77);
  }
}

}  // namespace
