// The tile tables: which row takes a code (exactly or by its kind), and what that row gives.
#include "boardpaint/tile_looks.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>

#include "canvas/pixel_testing.h"
#include "fieldwork/job_catalogue_data.h"
#include "retrokit/numbers.h"

namespace {

struct Look {
  double code;
  const char* label;  // nullptr: no row takes the code
  KoColor fill;
  int column, row;
};

void expect_look(const TileLook* got, const Look& want, const char* layer) {
  if (!want.label) {
    EXPECT_EQ(got, nullptr) << layer << " " << want.code << " is " << (got ? got->label : "");
    return;
  }
  ASSERT_NE(got, nullptr) << layer << " " << want.code;
  EXPECT_EQ(std::string(got->label), want.label) << layer << " " << want.code;
  EXPECT_EQ(got->fill, want.fill) << layer << " " << want.code;
  EXPECT_EQ(got->sprite.column, want.column) << layer << " " << want.code;
  EXPECT_EQ(got->sprite.row, want.row) << layer << " " << want.code;
}

TEST(TileLooks, SurfaceCodesTakeTheirExactRowOrTheRowOfTheirKind) {
  const KoColor grass(80, 220, 80), cotton(200, 200, 200), dusk(50, 50, 70),
      building(200, 180, 100);
  const Look cases[] = {
      {0, "Grass", grass, 0, 0},
      {0.1, "Tall grass", grass, 1, 0},
      {0.05, nullptr, {}, 0, 0},
      {1.3, "Water", {30, 30, 240}, 2, 0},
      {4, "Apple tree", {120, 50, 20}, 5, 0},
      {4.1, "Apple tree", {120, 50, 20}, 0, 1},
      {4.2, nullptr, {}, 0, 0},
      {7.1, "Beehive", {180, 180, 0}, 3, 1},
      {10, "Cotton", cotton, 0, 2},
      {10.3, "Cotton", cotton, 2, 3},
      // What adding 0.1 to 10.2 gives is not the 10.3 of the table.
      {10.2 + 0.1, nullptr, {}, 0, 0},
      {10.5, nullptr, {}, 0, 0},
      {12.5, "Sheep", dusk, 2, 2},
      {15.9, "Goblins", {180, 20, 20}, 4, 2},
      {17, "Grapes", dusk, 1, 2},
      {21.3, "Corn", {220, 220, 0}, 5, 6},
      {22.5, nullptr, {}, 0, 0},
      {24.2, "Pig", {200, 120, 120}, 2, 8},
      {29.9, nullptr, {}, 0, 0},
      {31.5, "House", building, 1, 10},
      {44, "Walls", {155, 100, 100}, 2, 12},
      {48, "Tudor house", building, 0, 9},
      {50.9, "Knight camp", {255, 140, 90}, 2, 9},
      {51, nullptr, {}, 0, 0},
      {-0.5, nullptr, {}, 0, 0},
  };
  for (const Look& c : cases) expect_look(surface_look(c.code), c, "surface");
  // A whole number and a real of the same value are the same code.
  EXPECT_EQ(surface_look(retrokit::Num(10)), surface_look(retrokit::Num(10.0)));
}

TEST(TileLooks, UndergroundCodesTakeTheRowOfTheirKindRoundedDownWithoutSign) {
  const Look cases[] = {
      {0.5, "Unknown", {0, 0, 0}, 0, 13},
      {1, "Dirt", {100, 70, 40}, 1, 13},
      {-0.5, "Dirt", {100, 70, 40}, 1, 13},
      {-2.5, "Tunnel", {200, 140, 80}, -1, -1},
      {3.5, "Tunnel", {200, 140, 80}, -1, -1},
      {-5, "Coal", {25, 25, 25}, 2, 16},
      {6.1, "Copper", {190, 120, 70}, 3, 16},
      {-5.1, "Copper", {190, 120, 70}, 3, 16},
      {15, "Limestone", {150, 200, 150}, 1, 16},
      {16, "Salt", {200, 200, 200}, 2, 17},
      {17, "Silver", {200, 200, 220}, 0, 17},
      {-18, "Storage cache", {200, 80, 100}, 2, 18},
      {18.5, "Storage cache", {200, 80, 100}, 2, 18},
      {-18.5, nullptr, {}, 0, 0},
      {19, nullptr, {}, 0, 0},
      {25.3, nullptr, {}, 0, 0},
  };
  for (const Look& c : cases) expect_look(underground_look(c.code), c, "underground");
}

// Every code the catalogue's results put on a cell is drawn from a row of its layer's table,
// so the board shows what a job made.
TEST(TileLooks, EveryCellCodeAJobSetsHasARow) {
  const std::regex cell_result(R"(([TD])=([-0-9.]+(?:/[-0-9.]+)*))");
  int codes = 0;
  for (const JobRecord& row : JOB_CATALOGUE) {
    const std::string gives = row.gives;
    for (std::sregex_iterator m(gives.begin(), gives.end(), cell_result), end; m != end; ++m) {
      std::istringstream alternatives((*m)[2].str());
      for (std::string code; std::getline(alternatives, code, '/'); ++codes) {
        const retrokit::Num n = retrokit::val(code);
        EXPECT_NE((*m)[1] == "T" ? surface_look(n) : underground_look(n), nullptr)
            << row.job << ": " << (*m)[0];
      }
    }
  }
  EXPECT_GT(codes, 100);
}

}  // namespace
