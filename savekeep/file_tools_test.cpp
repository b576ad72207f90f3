// The file tools no command reaches: the line-end repair, the item list dump and the land dump.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/testing/headless_game.h"
#include "retrokit/text.h"
#include "savekeep/testing/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using Pieces = std::vector<std::string>;

class FileTools : public ::testing::Test {
 protected:
  // A path in the game's own folder, where the dumps are expected too. fixfile is given such a
  // full path, while loadplots takes the bare name.
  fs::path file(const std::string& name) { return fs::path(g->app) / name; }
  HeadlessGame g;
};

TEST_F(FileTools, LineEndsAreRepairedInPlace) {
  // The expected texts fix the rules: a lone CR, a lone LF and LF CR each become one CR LF, and an
  // unfinished last line gets one. Two LFs keep the empty line between them, but two CR LF pairs
  // shrink to one. Byte 0x81 turns into a question mark while 0x80 stays.
  const struct {
    std::string in, out;
  } cases[] = {
      {"X\r\nY\r\n", "X\r\nY\r\n"},
      {"X\nY", "X\r\nY\r\n"},
      {"X\rY\r", "X\r\nY\r\n"},
      {"X\r\n\r\nY", "X\r\nY\r\n"},
      {"X\n\nY", "X\r\n\r\nY\r\n"},
      {"X\r\n\nY", "X\r\n\r\nY\r\n"},
      {"X\n\rY", "X\r\nY\r\n"},
      {"\n\n", "\r\n\r\n"},
      {"", ""},
      {"\r\n\r\n", ""},
      {"a\x81z\x80", "a?z\x80\r\n"},
  };
  for (const auto& c : cases) {
    write_file(file("notes"), c.in);
    g->fixfile(file("notes").string());
    EXPECT_EQ(read_file(file("notes")), c.out) << c.in;
  }
  // The repaired text replaces the file from beside it; nothing is left behind, and a name
  // that is no file changes nothing.
  for (const auto& entry : fs::directory_iterator(g->app))
    EXPECT_NE(entry.path().extension(), ".tmp") << entry.path();
  g->fixfile(file("missing").string());
  EXPECT_FALSE(fs::exists(file("missing")));
  EXPECT_FALSE(fs::exists(file("temp")));
}

TEST_F(FileTools, TextsSplitAtCrLfAndLoneCr) {
  EXPECT_EQ(g->_ko_lines_cr(""), Pieces{});
  EXPECT_EQ(g->_ko_lines_cr("\r"), Pieces{""});
  // The lone CR ends X, then the CR LF ends an empty text. A closing break opens no further text,
  // which is why a single CR gives one empty piece and an empty string gives none.
  EXPECT_EQ(g->_ko_lines_cr("X\r\r\nY"), (Pieces{"X", "", "Y"}));
  EXPECT_EQ(g->_ko_lines_cr("X\nY"), Pieces{"X\nY"});
  EXPECT_EQ(g->_ko_lines_cr("X\r\n"), Pieces{"X"});
}

TEST_F(FileTools, TheItemDumpListsTheCatalogueResultCodesOnce) {
  g->jobslist();
  g->itemdump();
  const std::string dump = read_file(file("items.txt"));
  EXPECT_EQ(dump.substr(0, 33), "if z = 1 then tempm2$ = \"STICK\"\r\n");
  EXPECT_EQ(g->itemdumpcount, 143);
  std::vector<std::string> lines;
  std::istringstream in(dump);
  // getline cuts at the LF only, so the CR stays at the end of each line compared below.
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 143u);
  EXPECT_EQ(lines[1], "if z = 2 then tempm2$ = \"ROCK\"\r");
  EXPECT_EQ(lines[4], "if z = 5 then tempm2$ = \"MUSHROOM\"\r");
  EXPECT_EQ(lines[142], "if z = 143 then tempm2$ = \"QUESTORE15\"\r");
  EXPECT_EQ(dump.find("R.MUTTON"), std::string::npos);

  // Groups of a small catalogue: what each cut leaves.
  g->jobs = 4;
  // The star, the count and the chance are cut off, giving ARROWS and MUSHROOM, while D=3, plain
  // RANDOMFOOD and 75%T=0 add no line. In the next string t=0 and *RANDOMFOOD do add one. ARROWSx1
  // is a repeat and is left out, but arrows is listed because case counts.
  g->gives[1] = "[*ARROWSx0-2][10%MUSHROOM][D=3][RANDOMFOOD][75%T=0]";
  g->gives[2] = "[randomcash][t=0][*RANDOMFOOD][ARROWSx1][arrows]";
  g->gives[3] = "[R.MUTTON+HIDEx1][]xLEFTOVER";
  g->gives[4] = "";
  g->itemdump();
  EXPECT_EQ(read_file(file("items.txt")),
            "if z = 1 then tempm2$ = \"ARROWS\"\r\n"
            "if z = 2 then tempm2$ = \"MUSHROOM\"\r\n"
            "if z = 3 then tempm2$ = \"t=0\"\r\n"
            "if z = 4 then tempm2$ = \"RANDOMFOOD\"\r\n"
            "if z = 5 then tempm2$ = \"arrows\"\r\n"
            "if z = 6 then tempm2$ = \"\"\r\n");
  EXPECT_EQ(g->itemdumpcount, 6);
  // With no jobs the dump must still replace the old file with an empty one and reset the count
  // from 6 to 0.
  g->jobs = 0;
  g->itemdump();
  EXPECT_EQ(read_file(file("items.txt")), "");
  EXPECT_EQ(g->itemdumpcount, 0);
}

TEST_F(FileTools, BracketGroupsSplitAtTheirFirstClosingBracket) {
  using Split = std::pair<std::string, std::string>;
  // The first part loses its leading character, whatever it is, and the rest keeps its own bracket
  // for the next call. The é case shows that a whole character goes, not one byte; a text with no
  // closing bracket throws.
  EXPECT_EQ(g->_nextbracket("[ROCKx3-5][75%T=0]"), (Split{"ROCKx3-5", "[75%T=0]"}));
  EXPECT_EQ(g->_nextbracket("[STICKx2-3]"), (Split{"STICKx2-3", ""}));
  EXPECT_EQ(g->_nextbracket("]rest"), (Split{"", "rest"}));
  EXPECT_EQ(g->_nextbracket("éAB]"), (Split{"AB", ""}));
  EXPECT_THROW(g->_nextbracket("[ROCK"), retrokit::Error);
}

TEST_F(FileTools, TheLandDumpHoldsEveryLandRecord) {
  g->plots = 0;
  g->saveplots();
  EXPECT_EQ(read_file(file("plots.txt")), " 0 \r\n");
  g->jobslist();
  g->startusout();
  g->newplot_server(1, 0, "Second, with a comma", 2);
  g->tile[1][3][7] = 10.3;
  g->dirt[1][3][7] = -4;
  g->saveplots();
  std::vector<std::string> lines;
  std::istringstream in(read_file(file("plots.txt")));
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  // One line for the number of lands and 220 for each: 1 + 2 * 220 = 441. A record has 4 leading
  // lines, 100 cells of two lines, 6 numbers and 10 closing numbers.
  ASSERT_EQ(lines.size(), 441u);
  EXPECT_EQ(lines[0], " 2 \r");
  // Cell [3][7] is number 2 * 10 + 6 = 26 counted from 0, so its tile is at 4 + 2 * 26 = 56 in the
  // record and its dirt right after it. A number that is not negative has a space where the minus
  // sign would be.
  EXPECT_EQ(lines[1 + 56], " 10.3 \r");
  EXPECT_EQ(lines[1 + 57], "-4 \r");
  EXPECT_EQ(lines[1 + 210], " 0 \r");
  EXPECT_EQ(lines[1 + 219], " 1 \r");
  // The second record starts at 1 + 220.
  EXPECT_EQ(lines[221], "Second, with a comma\r");
}

// A world file: a players section of 88 lines a player read past, then one land record, whose
// owner and first cell are given.
std::string world_file(int players, const std::string& owner, const std::string& first_cell) {
  // T stands for a line of text and N for a number: 18 + 30 * 2 + 10 = 88 lines. The text has a
  // comma in it, so a reader that split lines at commas would fall out of step.
  std::string kinds = "TTTTTTTNNTTTNNNNNT";
  for (int meal = 0; meal < 30; ++meal) kinds += "TN";
  kinds += std::string(10, 'N');
  std::string world = retrokit::cat(" ", players, " \r\n");
  for (int p = 0; p < players; ++p) {
    for (char kind : kinds) world += kind == 'T' ? "a, text\r\n" : " 7 \r\n";
  }
  world += " 1 \r\nWorld, land\r\n" + owner + "\r\n-0.5 \r\n 1 \r\n";
  // first_cell must hold two whole lines, surface and then underground, or every later value
  // shifts.
  for (int cell = 0; cell < 100; ++cell) world += cell == 0 ? first_cell : " 2 \r\n 3 \r\n";
  world += " 3 \r\n 8 \r\n 5 \r\n 0 \r\n 1 \r\n 9 \r\n";
  for (int i = 0; i < 10; ++i) world += i < 5 ? " 0 \r\n" : " 1 \r\n";
  return world;
}

TEST_F(FileTools, AWorldFileBringsItsLandsAndNothingElse) {
  write_file(file("world"), world_file(2, " 2.7 ", " 10.3 \r\n-4 \r\n"));
  // Land 2 and the gold are set beforehand to show that loading one land leaves the next entry
  // alone and that the players section changes no player.
  g->plot[2] = "Kept";
  g->gold[1] = 40;
  g->loadplots("world");
  EXPECT_EQ(g->players, 2);
  EXPECT_EQ(g->plots, 1);
  EXPECT_EQ(g->plot[1], "World, land");
  // The owner 2.7 and the -0.5 after it are both rounded down, to 2 and -1; cutting off the
  // fraction would have made the second 0. The cell codes keep theirs, as 10.3 shows.
  EXPECT_EQ(g->plotowner[1], 2);
  EXPECT_EQ(g->pa[1], -1);
  EXPECT_EQ(g->tile[1][1][1], 10.3);
  EXPECT_EQ(g->dirt[1][1][1], -4);
  EXPECT_EQ(g->pop[1], 3);
  EXPECT_EQ(g->popfree[1], 3);  // no more idle workers than workers
  EXPECT_EQ(g->energy[1], 9);
  EXPECT_EQ(g->plot[2], "Kept");
  EXPECT_EQ(g->gold[1], 40);

  // What the game could not use is refused before anything changes: more lands than the tables
  // hold, player numbers past the 16 of the player tables, cell codes too large for the rules.
  for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
           {"too many lands", " 0 \r\n 1000 \r\n"},
           {"sixteen players", world_file(16, " 1 ", " 0 \r\n 0 \r\n")},
           {"owner 16", world_file(1, " 16 ", " 0 \r\n 0 \r\n")},
           {"surface code 2^53 + 2", world_file(1, " 1 ", " 9007199254740994 \r\n 0 \r\n")},
           {"underground code 1e+300", world_file(1, " 1 ", " 0 \r\n 1e+300 \r\n")}}) {
    write_file(file(name), bytes);
    EXPECT_THROW(g->loadplots(name), retrokit::Error) << name;
    // These are the values of the good load above, so a refusal that came after a partial change
    // would show here.
    EXPECT_EQ(g->plots, 1) << name;
    EXPECT_EQ(g->players, 2) << name;
    EXPECT_EQ(g->plotowner[1], 2) << name;
  }
  // An empty file has no players and no lands.
  write_file(file("empty"), "");
  g->loadplots("empty");
  EXPECT_EQ(g->players, 0);
  EXPECT_EQ(g->plots, 0);
  // Only the counts drop to 0; the old name stays in the table, so entries past plots may hold
  // stale lands.
  EXPECT_EQ(g->plot[1], "World, land");
}

}  // namespace
