// The rivals' block of saved games: rivals saved and loaded back with their seeds, so that
// they go on drawing as before; the block's lines in each revision; and damaged blocks
// refused with the game in memory untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "game/testing/headless_game.h"
#include "retrokit/text.h"
#include "savekeep/saved_game.h"
#include "savekeep/testing/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using retrokit::cat;
using retrokit::Num;

// Every field of a rival record, the ones a saved game leaves out included.
std::string whole_record(const Rival& r) {
  std::ostringstream o;
  o << cat(r.pid, "|", r.preset, "|", r.name, "|", r.think, "|", r.donate_clock, "|", r.produced,
           "|", r.seed, "|", r.finished, "|", r.raid_clock, "|", r.solo, "|", r.rot, "|",
           r.opening.size(), "|", r.project ? r.project->second : "none");
  for (const RivalTask& t : r.tasks) {
    o << cat(" [", t.job, ",", t.plot, ",", t.a, ",", t.b, ",", t.time, ",", t.role, ",",
             t.atk_type, ",", t.atk_target, "]");
  }
  return o.str();
}

std::string last_said(HeadlessGame& g) {
  for (auto line = g.transcript().rbegin(); line != g.transcript().rend(); ++line) {
    if (line->rfind("SAY ", 0) == 0) return *line;
  }
  return "";
}

class RivalBlock : public ::testing::Test {
 protected:
  RivalBlock() {
    g->jobslist();
    g->startusout();
  }

  fs::path file(const std::string& name) { return fs::path(g->app) / name; }

  // The lines of a save of the game as it stands, without rivals, cut before its rivals'
  // block: after the play seconds, and the finished-task count in the newest revision.
  std::vector<std::string> lines_before_block(int revision) {
    SavedGame s = g->_capture_game();
    s.rivals.rivals.clear();
    std::vector<std::string> lines = lines_of(write_saved_game(s));
    lines.resize(lines.size() - 2 - (revision == 6 ? 0 : 1));
    *std::find(lines.begin(), lines.end(), "T2SP6") = "T2SP" + std::to_string(revision);
    return lines;
  }

  // Loads a copy of the game saved now whose rivals' block is the one given.
  void load_with_block(int revision, const std::vector<std::string>& block) {
    std::vector<std::string> lines = lines_before_block(revision);
    lines.insert(lines.end(), block.begin(), block.end());
    write_file(file("block"), join_lines(lines));
    g->loadgame("block");
  }

  HeadlessGame g;
};

}  // namespace

TEST_F(RivalBlock, RivalsComeBackWithTheirTasksScoresAndSeedsAndDrawAsBefore) {
  g->init_rivals(4);
  ASSERT_EQ(g->rivals.size(), 5u);
  for (Rival& r : g->rivals) {
    const std::int64_t n = r.pid.whole_value();
    g->score[n] = 100 * n;
    r.produced = 7 * n;
    r.finished = n;
    r.raid_clock = -40 * n;
    for (int k = 0; k < n - 2; ++k) {
      RivalTask t;
      t.job = 10 * n + k;
      t.plot = n;
      t.a = k;
      t.b = 10 - k;
      t.time = 300 + k;
      t.role = k % 2 ? "builder" : "steward";
      t.atk_type = k % 3 == 2 ? 2 : 0;
      t.atk_target = k % 3 == 2 ? 1 : 0;
      r.tasks.push_back(t);
    }
    // What a save leaves out: the countdowns, the opening book and the working counters.
    r.think = 12;
    r.donate_clock = 300;
    r.solo = 1;
    r.rot = 2;
    r.project = std::pair<std::string, std::string>{"tile", "T=31"};
  }
  g->rivals[1].name = "  Odd, name";
  g->rivalmode = 4;
  g->savegame("rivals");
  ASSERT_EQ(last_said(g), "SAY 0 Game saved.");

  HeadlessGame other(g->app);
  other->jobslist();
  other->loadgame("rivals");
  ASSERT_EQ(last_said(other), "SAY 0 Game loaded.");
  // Writing changes nothing: the loaded game saves the same file.
  EXPECT_EQ(write_saved_game(other->_capture_game()), read_file(file("rivals")));
  EXPECT_EQ(other->rivalmode, 4);
  ASSERT_EQ(other->rivals.size(), g->rivals.size());
  for (std::size_t i = 0; i < g->rivals.size(); ++i) {
    Rival saved = g->rivals[i];
    saved.think = saved.donate_clock = saved.solo = saved.rot = 0;
    saved.opening.clear();
    saved.project.reset();
    Rival& loaded = other->rivals[i];
    EXPECT_EQ(whole_record(loaded), whole_record(saved));
    EXPECT_EQ(other->score[loaded.pid], g->score[saved.pid]);
    // The same seed: the same draws from here on.
    RivalRandom before = g->_rival_rng(g->rivals[i]);
    RivalRandom after = other->_rival_rng(loaded);
    EXPECT_EQ(after.real(), before.real());
    EXPECT_EQ(loaded.seed, g->rivals[i].seed);
  }
}

TEST_F(RivalBlock, EachRevisionHasItsOwnLinesAndOlderOnesReadAsNewRivals) {
  // The newest layout, as written after the finished-task count.
  g->init_rivals(1);
  Rival& r = g->rivals[0];
  r.name = "Lola";
  r.seed = 12345;
  r.produced = 2.5;
  r.finished = 3;
  r.raid_clock = 27000;
  g->score[2] = 90;
  // A knight sent from C4 of land 2 against land 1, eight minutes from its end.
  r.tasks = {RivalTask{181, 2, 3, 4, 480, "laborer", 2, 1}};
  const std::vector<std::string> lines = lines_of(write_saved_game(g->_capture_game()));
  EXPECT_EQ(
      std::vector<std::string>(lines.end() - 20, lines.end()),
      (std::vector<std::string>{" 0 ",   " 1 ",     " 1 ",   " 2 ",     "casual", "Lola",  " 90 ",
                                " 2.5 ", " 12345 ", " 3 ",   " 27000 ", " 1 ",    " 181 ", " 2 ",
                                " 3 ",   " 4 ",     " 480 ", "laborer", " 2 ",    " 1 "}));
  g->rivals.clear();

  struct Case {
    int revision;
    std::vector<std::string> block;
    const char* loaded;
  };
  const Case cases[] = {
      {6,
       {" 1 ", " 9 ", " 2 ", "casual", "Lola", " 90 ", " 2.5 ", " 12345 ", " 3 ", " 27000 ", " 1 ",
        " 181 ", " 2 ", " 3 ", " 4 ", " 480 ", "builder", " 2 ", " 1 "},
       "2|casual|Lola|0|0|2|12345|3|27000|0|0|0|none [181,2,3,4,480,builder,2,1]"},
      {5,
       {" 2 ",      " 9 ",          " 2 ", "Casual", "Lola", " 90 ",  "-0.5",    " 12345 ",
        " 1 ",      " 181 ",        " 2 ", " 3 ",    " 4 ",  " 480 ", "builder", " 3 ",
        " regular", "  Ann, of Ek", " 5 ", " 0 ",    " 7 ",  " 0 "},
       "2|regular|Lola|0|0|-1|12345|0|16200|0|0|0|none [181,2,3,4,480,builder,0,0]"},
      {4,
       {" 1 ", " 9 ", " 2 ", "", "Lola", " 90 ", " 4 ", " 12345 ", " 1 ", " 181 ", " 2 ", " 3 ",
        " 4 ", " 480 "},
       "2|regular|Lola|0|0|4|12345|0|16200|0|0|0|none [181,2,3,4,480,laborer,0,0]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.revision);
    load_with_block(c.revision, c.block);
    ASSERT_EQ(last_said(g), "SAY 0 Game loaded.");
    EXPECT_EQ(g->_t2sp_rev, c.revision);
    EXPECT_EQ(g->rivalmode, 9);  // stored as read
    ASSERT_FALSE(g->rivals.empty());
    EXPECT_EQ(whole_record(g->rivals[0]), c.loaded);
    EXPECT_EQ(g->score[2], 90);
  }
  // The second rival of the revision 5 block: its name as written, a preset with a blank in
  // front of it read as "regular", and no tasks.
  load_with_block(5, cases[1].block);
  ASSERT_EQ(g->rivals.size(), 2u);
  EXPECT_EQ(whole_record(g->rivals[1]), "3|regular|  Ann, of Ek|0|0|0|7|0|16200|0|0|0|none");
  EXPECT_EQ(g->score[3], 5);
}

TEST_F(RivalBlock, DamagedBlocksAreRefusedWithNothingChanged) {
  // rival: pid, preset, name, score, produced, seed, finished, raid clock, task count; then a
  // task: job, land, column, row, time, role, raid unit, raid target.
  const auto rival = [](const char* pid, const char* tasks = " 0 ") {
    return std::vector<std::string>{pid,   "regular", "Lola",    " 9 ", " 0 ",
                                    " 5 ", " 0 ",     " 16200 ", tasks};
  };
  const auto task = [](const char* job, const char* land, const char* a, const char* b) {
    return std::vector<std::string>{job, land, a, b, " 60 ", "laborer", " 0 ", " 0 "};
  };
  // A knight's or pikeman's raid from land 1 against a land.
  const auto raid = [](const char* unit, const char* target) {
    return std::vector<std::string>{" 181 ", " 1 ", " 3 ", " 4 ", " 60 ", "laborer", unit, target};
  };
  const auto join = [](std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  const std::vector<std::string> head = {" 1 ", " 2 "};
  const std::vector<std::string> two = {" 2 ", " 2 "};
  struct Damage {
    const char* what;
    std::vector<std::string> block;
  };
  const Damage damages[] = {
      {"fifteen rivals", join({{" 15 ", " 2 "}, rival(" 2 ")})},
      {"a negative rival count", {"-1 ", " 2 "}},
      {"the player's own number", join({head, rival(" 1 ")})},
      {"player number 16", join({head, rival(" 16 ")})},
      {"two rivals on one number", join({two, rival(" 3 "), rival(" 3 ")})},
      {"a negative task count", join({head, rival(" 2 ", "-1 ")})},
      {"ten thousand tasks", join({head, rival(" 2 ", " 10000 ")})},
      {"a task of job 0", join({head, rival(" 2 ", " 1 "), task(" 0 ", " 1 ", " 1 ", " 1 ")})},
      {"a task of a job past the catalogue",
       join({head, rival(" 2 ", " 1 "), task(" 280 ", " 1 ", " 1 ", " 1 ")})},
      {"a task on no land", join({head, rival(" 2 ", " 1 "), task(" 5 ", " 4 ", " 1 ", " 1 ")})},
      {"a task on column 11", join({head, rival(" 2 ", " 1 "), task(" 5 ", " 1 ", " 11 ", " 1 ")})},
      {"a task on row -1", join({head, rival(" 2 ", " 1 "), task(" 5 ", " 1 ", " 1 ", "-1 ")})},
      {"a score beyond any number",
       join({head, {" 2 ", "regular", "Lola", "1e999", " 0 ", " 5 ", " 0 ", " 16200 ", " 0 "}})},
      {"a seed past any whole number", join({head,
                                             {" 2 ", "regular", "Lola", " 9 ", " 0 ",
                                              " 99999999999999999999 ", " 0 ", " 16200 ", " 0 "}})},
      {"a file ending inside a task", join({head, rival(" 2 ", " 1 "), {" 5 ", " 1 "}})},
      {"a raid of a unit no raid has", join({head, rival(" 2 ", " 1 "), raid(" 3 ", " 1 ")})},
      {"a raid on no land", join({head, rival(" 2 ", " 1 "), raid(" 2 ", " 4 ")})},
      {"a raid on land 0", join({head, rival(" 2 ", " 1 "), raid(" 1 ", " 0 ")})},
      {"a rival mode of nan", {" 0 ", "nan"}},
      {"a score of inf",
       join({head, {" 2 ", "regular", "Lola", "inf", " 0 ", " 5 ", " 0 ", " 16200 ", " 0 "}})},
      {"a task count in words", join({head, rival(" 2 ", "none")})},
  };
  g->init_rivals(2);
  g->rivals[0].tasks.push_back(RivalTask{});
  g->rivals[0].tasks[0].job = 1;
  g->rivals[0].tasks[0].plot = 2;
  const auto all_rivals = [&] {
    std::string all;
    for (const Rival& r : g->rivals) all += whole_record(r) + "\n";
    return all;
  };
  const std::string before = all_rivals();
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.what);
    std::vector<std::string> lines = lines_before_block(6);
    lines.insert(lines.end(), d.block.begin(), d.block.end());
    write_file(file("damaged"), join_lines(lines));
    g->loadgame("damaged");
    EXPECT_EQ(last_said(g), "SAY 0 Error loading game.");
    EXPECT_EQ(all_rivals(), before);
    EXPECT_EQ(g->rivalmode, 2);
  }
  // The same block with every number in range loads.
  std::vector<std::string> lines = lines_before_block(6);
  const auto good = join({two, rival(" 2 ", " 2 "), task(" 279 ", " 1 ", " 10 ", " 0 "),
                          raid(" 1 ", " 1 "), rival(" 15 ")});
  lines.insert(lines.end(), good.begin(), good.end());
  write_file(file("good"), join_lines(lines));
  g->loadgame("good");
  EXPECT_EQ(last_said(g), "SAY 0 Game loaded.");
  EXPECT_EQ(g->rivals.size(), 2u);
}

// A file that ends where its rivals' block would begin was saved before there were rivals:
// it loads without them.
TEST_F(RivalBlock, AFileEndingBeforeItsBlockLoadsWithoutRivals) {
  for (int revision : {4, 5, 6}) {
    SCOPED_TRACE(revision);
    g->init_rivals(2);
    load_with_block(revision, {});
    EXPECT_EQ(last_said(g), "SAY 0 Game loaded.");
    EXPECT_TRUE(g->rivals.empty());
    EXPECT_EQ(g->rivalmode, 0);
    EXPECT_EQ(g->_t2sp_rev, revision);
  }
}
