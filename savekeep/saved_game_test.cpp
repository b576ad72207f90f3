// Saved games through the game object: what the player hears, what the file holds line by
// line, round trips, older revisions, refused names and files, and saves that fail part way.
#include "savekeep/saved_game.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "boardpaint/testing/drawn_board.h"
#include "choicepanel/virtual_keys.h"
#include "game/testing/headless_game.h"
#include "retrokit/text.h"
#include "savekeep/progress_settings.h"
#include "savekeep/testing/file_bytes.h"
#include "savekeep/testing/rich_game.h"

namespace {

namespace fs = std::filesystem;
using retrokit::cat;

// A number as the game speaks it: the same value reads the same, whole or real.
std::ostream& operator<<(std::ostream& o, const retrokit::Num& n) {
  return o << cat(n);
}

// Everything a saved game keeps, read straight from the game's tables (not through the saving
// code), so a record the saving code forgets shows up as a difference.
std::string kept_state(Game& g) {
  std::ostringstream o;
  o << g.players << '|';
  for (int p = 1; p <= g.players.whole_value(); ++p) o << g.player[p] << ',' << g.gold[p] << ';';
  o << g.plots << '|';
  for (int l = 1; l <= g.plots.whole_value(); ++l) {
    o << g.plot[l] << ',' << g.plotowner[l] << ',' << g.pa[l] << ',' << g.protected_[l] << ','
      << g.pop[l] << ',' << g.maxpop[l] << ',' << g.popfree[l] << ',' << g.idle[l] << ','
      << g.plottrees[l] << ',' << g.energy[l] << ',' << g.plotbonus[l] << ':';
    for (int x = 1; x <= 10; ++x) {
      for (int y = 1; y <= 10; ++y) o << cat(g.tile[l][x][y], "/", g.dirt[l][x][y], " ");
    }
  }
  o << g.items << '|';
  for (int r = 1; r <= g.items.whole_value(); ++r)
    o << g.item[r] << ',' << g.amount[r] << ',' << g.itemat[r] << ';';
  o << g.jobs << '|';
  for (int j = 1; j <= g.jobs.whole_value(); ++j)
  o << g.job[j] << g.jobdesc[j] << g.requires[j] << g.gives[j] << g.completed[j] << ';';
  o << g.tasks << '|';
  for (int t = 1; t <= g.tasks.whole_value(); ++t) {
    o << g.task[t] << ',' << g.taskplot[t] << ',' << g.taska[t] << ',' << g.taskb[t] << ','
      << g.taskc[t] << ',' << g.tasktime[t] << ',' << g.taskvar1[t] << ',' << g.taskvar2[t] << ','
      << g.taskvar3[t] << ';';
  }
  o << g.growthtick << '|' << g.selected << g.selecteda << g.selectedb << g.selectedc << '|'
    << g.reviewingpast << '|';
  for (int i = 1; i <= 999; ++i) o << g.review[i] << ';';
  o << g.score[1] << '|' << g.quest[1][1] << g.quest[1][2] << g.quest[1][3] << '|' << g.stage
    << '|';
  for (int k = 1; k <= 200; ++k) o << g.achievement[k] << ',' << g.achievement2[k] << ';';
  for (int i = 1; i <= 30; ++i) o << g.lastfood[1][i] << ',' << g.lastfood2[1][i] << ';';
  o << g.playseconds << '|' << g.totalfinished << '|' << g.rivalmode << '|' << g.rivals.size();
  return o.str();
}

std::string last_line(HeadlessGame& g) {
  return g.transcript().empty() ? "" : g.transcript().back();
}

class SavedGames : public ::testing::Test {
 protected:
  fs::path file(const std::string& name) { return fs::path(g->app) / name; }
  // The bytes a save of the game in memory would write now.
  std::string bytes_now(Game& game) { return write_saved_game(game._capture_game()); }
  // The temporary files a write left in the game folder.
  std::vector<std::string> temp_files() {
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(g->app)) {
      const std::string name = entry.path().filename().string();
      if (name.size() >= 4 && name.compare(name.size() - 4, 4, ".tmp") == 0) found.push_back(name);
    }
    return found;
  }

  HeadlessGame g;
};

TEST_F(SavedGames, ARichGameComesBackEqualAndSavesTheSameBytesTwice) {
  make_rich_game(*g);
  g->savegame("my game");
  EXPECT_EQ(g.transcript().end()[-2], "SAY 0 Game saved.");
  EXPECT_EQ(last_line(g), "SOUND " + g->app + "/sounds/menu/gamesaved.wav");
  const std::string first = read_file(file("my game"));
  g->savegame("my game", true);
  EXPECT_EQ(read_file(file("my game")), first);

  HeadlessGame other(g->app);
  other->jobslist();
  other->cycletype = 13;  // the inventory open when the load starts
  other->cyclechoice = 4;
  other->cyclesearch = "ro";
  other->seed_market();
  const retrokit::Num market_rows = other->sales;
  other->_append_sale("ROCK", 5, 3, 2);  // a listing of the game before, naming its land 2
  other->loadgame("my game");
  EXPECT_EQ(other.transcript().end()[-2], "SAY 0 Game loaded.");
  EXPECT_EQ(last_line(other), "SOUND " + g->app + "/sounds/menu/gameloaded.wav");
  EXPECT_EQ(kept_state(*other), kept_state(*g));
  EXPECT_EQ(other->loadedversion, "2.8e");
  EXPECT_EQ(other->_t2sp_rev, 6);
  EXPECT_EQ(other->laststage, 3);
  EXPECT_EQ(other->cycletype, 0);
  EXPECT_EQ(other->cyclechoice, 0);
  EXPECT_EQ(other->cyclesearch, "");
  EXPECT_EQ(other->sales, market_rows);  // no listing outlives its game
  // The item store answers from the loaded rows, and the job sounds stay the catalogue's.
  EXPECT_EQ(other->hasitem(2, "LUMBER"), g->hasitem(2, "LUMBER"));
  EXPECT_EQ(other->takesound[1], g->takesound[1]);
  other->savegame("again", true);
  EXPECT_EQ(read_file(file("again")), first);
}

TEST_F(SavedGames, TheFileHoldsOneValueALineInTheOrderOfItsRecords) {
  make_rich_game(*g, 2, 2, 2);
  g->player[1] = "Line\r\nbreak";
  g->savegame("layout", true);
  const std::vector<std::string> lines = lines_of(read_file(file("layout")));
  const auto n = [](const retrokit::Num& v) { return static_cast<std::size_t>(v.whole_value()); };
  const std::size_t before_rivals = 1483 + 2 * n(g->players) + 211 * n(g->plots) + 3 * n(g->items) +
                                    5 * n(g->jobs) + 9 * n(g->tasks);
  ASSERT_EQ(lines.size(), before_rivals + 2);
  EXPECT_EQ(lines[0], "2.8e");
  EXPECT_EQ(lines[1], " 2 ");
  EXPECT_EQ(lines[2], "Line  break");  // a text never shifts the lines after it
  EXPECT_EQ(lines[3], " 1234 ");
  // Land 1 starts after the players; cell (3, 7) is the 27th cell, surface then underground.
  const std::size_t land1 = 1 + 1 + 2 * n(g->players) + 1;
  EXPECT_EQ(lines[land1], g->plot[1]);
  EXPECT_EQ(lines[land1 + 4 + 2 * 26], " 10.3 ");
  EXPECT_EQ(lines[land1 + 4 + 2 * 26 + 1], "-4 ");
  const std::size_t tag =
      before_rivals - 1 - (1 + 3 + n(g->plots) + 3 * n(g->tasks)) - (1 + 400 + 60) - 1 - 1;
  EXPECT_EQ(lines[tag], "T2SP6");
  EXPECT_EQ(lines[tag + 1], " 321 ");
  EXPECT_EQ(lines[tag + 3], "");                // the second quest slot is empty
  EXPECT_EQ(lines[before_rivals - 1], " 17 ");  // finished tasks, then the rivals' block
  EXPECT_EQ(lines[before_rivals], " 0 ");
  EXPECT_EQ(lines[before_rivals + 1], " 2 ");
}

// One file per older revision of the format, each holding the same small game: stage 3 at
// 60,000 seconds of play, score 42, three quests, a bonus tag, task arguments, achievement 7
// and one meal. The game in memory before each load holds other values, to tell which
// records the load took over and which it left.
struct Revision {
  const char* file;
  int blocks;  // the highest extension block the file holds
  int stage;   // after the load
  int playseconds;
  int t2sp_rev;  // 0: left as it was
};

class OlderRevisions : public ::testing::TestWithParam<Revision> {};

TEST_P(OlderRevisions, LoadWithTheDefaultsOfTheirRevision) {
  const Revision& rev = GetParam();
  HeadlessGame g;
  fs::copy_file(fs::path(TW_SAVEKEEP_TESTDATA) / "revisions" / rev.file,
                fs::path(g->app) / rev.file);
  g->_ensure_plot_arrays();
  g->score[1] = 777;
  g->quest[1][1] = "Quest in memory";
  g->plotbonus[1] = "[SECx1]";
  g->achievement[7] = 1;
  g->lastfood[1][1] = "MEAL IN MEMORY";
  g->totalfinished = 55;
  g->rivalmode = 3;
  g->loadgame(rev.file);
  ASSERT_EQ(g.transcript().end()[-2], "SAY 0 Game loaded.");
  EXPECT_EQ(g->plots, 1);
  EXPECT_EQ(g->plot[1], "Homestead");  // saved blank, named on loading
  EXPECT_EQ(g->score[1], rev.blocks >= 1 ? 42 : 777);
  EXPECT_EQ(g->quest[1][1], rev.blocks >= 1 ? "Quest: Gather rocks" : "Quest in memory");
  EXPECT_EQ(g->plotbonus[1], rev.blocks >= 1 ? "[FISHx3]" : "[SECx1]");
  EXPECT_EQ(g->taskvar3[1], rev.blocks >= 1 ? "LUMBER" : "");
  EXPECT_EQ(g->achievement[7], rev.blocks >= 2 ? 4 : 1);
  EXPECT_EQ(g->lastfood[1][1], rev.blocks >= 2 ? "APPLE" : "MEAL IN MEMORY");
  EXPECT_EQ(g->stage, rev.stage);
  EXPECT_EQ(g->laststage, rev.stage);
  EXPECT_EQ(g->playseconds, rev.playseconds);
  EXPECT_EQ(g->totalfinished, 55);  // only the newest revision keeps it
  EXPECT_EQ(g->rivalmode, rev.t2sp_rev ? 1 : 0);
  EXPECT_TRUE(g->rivals.empty());
  EXPECT_EQ(g->_t2sp_rev, rev.t2sp_rev);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, OlderRevisions,
    ::testing::Values(Revision{"untagged", 0, 1, 0, 0}, Revision{"T2SP1", 1, 1, 0, 0},
                      Revision{"T2SP2", 2, 3, 54000, 0}, Revision{"T2SP3", 3, 3, 60000, 0},
                      Revision{"T2SP4", 3, 3, 60000, 4}, Revision{"T2SP5", 3, 3, 60000, 5},
                      Revision{"unknown_tag", 0, 1, 0, 0}),
    [](const ::testing::TestParamInfo<Revision>& info) { return std::string(info.param.file); });

TEST_F(SavedGames, ARevisionTwoStageSeedsThePlayTimeItBeginsAt) {
  make_rich_game(*g, 1, 1, 1);
  std::vector<std::string> lines = lines_of(bytes_now(*g));
  const auto tag = std::find(lines.begin(), lines.end(), "T2SP6") - lines.begin();
  const std::size_t stage_line = tag + 1 + 4 + 1 + 3 * g->tasks.whole_value();
  lines[tag] = "T2SP2";
  for (const auto& [stored, stage, seconds] :
       std::vector<std::tuple<int, int, int>>{{3, 3, 54000}, {0, 1, 0}, {9, 9, 162000}}) {
    lines[stage_line] = cat(" ", stored, " ");
    write_file(file("old"), join_lines(lines));
    g->loadgame("old");
    EXPECT_EQ(g->stage, stage) << stored;
    EXPECT_EQ(g->laststage, stage) << stored;
    EXPECT_EQ(g->playseconds, seconds) << stored;
  }
}

TEST_F(SavedGames, NumbersAreReadRoundedDownAndTileCodesAsWritten) {
  make_rich_game(*g, 1, 1, 1);
  std::vector<std::string> lines = lines_of(bytes_now(*g));
  const std::size_t land1 = 1 + 1 + 2 * g->players.whole_value() + 1;
  const std::size_t cell_3_7 = land1 + 4 + 2 * 26;
  lines[3] = "12.5";         // gold of player 1
  lines[5] = "-3.5";         // gold of player 2
  lines[cell_3_7] = "10,3";  // a decimal comma
  lines[cell_3_7 + 2] = " 10.3 ";
  write_file(file("numbers"), join_lines(lines));
  g->loadgame("numbers");
  ASSERT_EQ(g.transcript().end()[-2], "SAY 0 Game loaded.");
  EXPECT_EQ(g->gold[1], 12);
  EXPECT_EQ(g->gold[2], -4);
  EXPECT_EQ(g->tile[1][3][7], 10.3);
  EXPECT_EQ(g->tile[1][3][8], 10.3);
  EXPECT_EQ(g->dirt[1][3][7], -4);
}

// A name is used exactly as typed unless it could reach another folder or one of the program's
// own files; then saving fails and loading finds nothing, whether or not such a file exists.
TEST_F(SavedGames, RefusedNamesSaveNothingAndLoadNothing) {
  make_rich_game(*g, 1, 1, 1);
  write_file(fs::path(g->app).parent_path() / "outside", "2.8e\r\n");
  write_file(file("progress.ini"), " 0 \r\n");
  for (const std::string name :
       {"", "../outside", "sub/x", "back\\slash", "..", "a..b", "tab\there", "bell\x07",
        "c1\xC2\x85", ".", "progress.ini", "language.txt", "debuglog.txt", "crashlog.txt",
        "tidewrack2.lock", "lastsave.tmp", "items.txt", "plots.txt"}) {
    const std::string progress = read_file(file("progress.ini"));
    g->savegame(name);
    EXPECT_EQ(last_line(g), "SAY 0 Error saving game.") << name;
    EXPECT_EQ(read_file(file("progress.ini")), progress);
    g->loadgame(name);
    EXPECT_EQ(last_line(g), "SAY 0 File not found.") << name;
  }
  fs::remove(fs::path(g->app).parent_path() / "outside");
  for (const std::string name : {"My Game, 2nd try", " spaced ", "Émile's land", "v1.2"}) {
    g->savegame(name);
    EXPECT_EQ(g.transcript().end()[-2], "SAY 0 Game saved.") << name;
    EXPECT_TRUE(fs::is_regular_file(file(name))) << name;
  }
}

// The program under test is no tidewrack2, yet its own file is as much the program's: a save
// under its name, in any letter case, is refused whether or not the file is in the folder.
TEST_F(SavedGames, TheRunningProgramsNameSavesNothing) {
  make_rich_game(*g, 1, 1, 1);
  const std::string program = fs::read_symlink("/proc/self/exe").filename().string();
  for (const std::string& name : {program, retrokit::ucase(program)}) {
    g->savegame(name);
    EXPECT_EQ(last_line(g), "SAY 0 Error saving game.") << name;
    EXPECT_FALSE(fs::exists(file(name))) << name;
  }
}

// Each damaged copy of a good save is refused, and the game in memory is left exactly as it
// was, down to its open menu.
TEST_F(SavedGames, DamagedFilesAreRefusedWithNothingChanged) {
  make_rich_game(*g, 2, 2, 2);
  const std::vector<std::string> good = lines_of(bytes_now(*g));
  const std::size_t land1 = 1 + 1 + 2 * g->players.whole_value() + 1;
  const std::size_t lands_count = land1 - 1;
  const auto tag = std::find(good.begin(), good.end(), "T2SP6") - good.begin();
  const std::size_t cursor = tag - 999 - 1 - 4;  // selected, selecteda, selectedb, selectedc
  const std::size_t growthtick = cursor - 5;
  const std::size_t tasks_count = growthtick - 6 * g->tasks.whole_value() - 1;
  const std::size_t first_task = tasks_count + 1;
  const std::size_t running_task = first_task + 6;  // slot 2 runs
  struct Damage {
    const char* what;
    std::function<void(std::vector<std::string>&)> apply;
  };
  const std::vector<Damage> damages = {
      {"empty file", [](auto& l) { l.clear(); }},
      {"ends inside the lands", [&](auto& l) { l.resize(land1 + 100); }},
      {"ends inside the review log", [&](auto& l) { l.resize(tag - 5); }},
      {"ends inside the achievements", [&](auto& l) { l.resize(tag + 100); }},
      {"ends before the rival mode", [](auto& l) { l.pop_back(); }},
      {"a thousand lands", [&](auto& l) { l[lands_count] = " 1000 "; }},
      {"a negative land count", [&](auto& l) { l[lands_count] = "-1 "; }},
      {"ten thousand task slots", [&](auto& l) { l[tasks_count] = " 10000 "; }},
      {"cursor on no land", [&](auto& l) { l[cursor] = " 0 "; }},
      {"cursor beyond the lands", [&](auto& l) { l[cursor] = " 900 "; }},
      {"cursor column 11", [&](auto& l) { l[cursor + 1] = " 11 "; }},
      {"cursor row 0", [&](auto& l) { l[cursor + 2] = " 0 "; }},
      {"cursor layer 3", [&](auto& l) { l[cursor + 3] = " 3 "; }},
      {"task on column 11", [&](auto& l) { l[running_task + 2] = " 11 "; }},
      {"task on layer -1", [&](auto& l) { l[running_task + 4] = "-1 "; }},
      {"task on no land", [&](auto& l) { l[running_task + 1] = " 9 "; }},
      {"task of no job", [&](auto& l) { l[running_task] = " 5000 "; }},
      {"a tile code too large", [&](auto& l) { l[land1 + 4] = "1e999"; }},
      {"gold too large", [](auto& l) { l[3] = "1e999"; }},
      {"gold past any whole number", [](auto& l) { l[3] = " 99999999999999999999 "; }},
      {"a rival record", [](auto& l) { l.end()[-2] = " 1 "; }},
      // Player numbers outside the player tables, which hold players 0 to 15.
      {"sixteen players",
       [](auto& l) {
         l[1] = " 16 ";
         for (int p = 3; p <= 16; ++p) l.insert(l.begin() + 2 * p, {"Rival", " 0 "});
       }},
      {"a land of player 16", [&](auto& l) { l[land1 + 1] = " 16 "; }},
      {"a land of player -1", [&](auto& l) { l[land1 + 1] = "-1 "; }},
      // Cell codes past the largest the rules can work with, 2^53 either way.
      {"surface code 1e+300", [&](auto& l) { l[land1 + 4] = " 1e+300 "; }},
      {"surface code 2^53 + 2", [&](auto& l) { l[land1 + 4] = " 9007199254740994 "; }},
      {"underground code -1e16", [&](auto& l) { l[land1 + 5] = "-1E+16"; }},
      // Lines that hold no number where a number stands.
      {"gold in words", [](auto& l) { l[3] = "plenty"; }},
      {"a land count in words", [&](auto& l) { l[lands_count] = "two"; }},
      {"an empty number line", [&](auto& l) { l[growthtick] = ""; }},
      {"gold of inf", [](auto& l) { l[3] = " inf "; }},
      {"a tile code of nan", [&](auto& l) { l[land1 + 4] = "nan"; }},
      {"a text file", [](auto& l) { l.assign(3000, "It was a dark and stormy night."); }},
      {"a UTF-16 copy",
       [](auto& l) {
         std::string wide = "\xFF\xFE";
         for (char c : join_lines(l)) wide += {c, '\0'};
         l = {wide};
       }},
      {"cut inside the tag line", [&](auto& l) { l.resize(tag + 1), l[tag] = "T2S"; }},
  };
  g->cycletype = 13;
  g->cyclechoice = 2;
  const std::string before = kept_state(*g);
  const std::string bytes_before = bytes_now(*g);
  for (const Damage& d : damages) {
    std::vector<std::string> lines = good;
    d.apply(lines);
    write_file(file("damaged"), join_lines(lines));
    g->loadgame("damaged");
    EXPECT_EQ(last_line(g), "SAY 0 Error loading game.") << d.what;
    EXPECT_EQ(kept_state(*g), before) << d.what;
    EXPECT_EQ(bytes_now(*g), bytes_before) << d.what;
    EXPECT_EQ(g->cycletype, 13) << d.what;
  }
  // A free slot's cell is not looked at; a file ending right after the review log is of the
  // oldest layout, not cut short.
  std::vector<std::string> lines = good;
  lines[first_task + 2] = " 99 ";
  lines.resize(tag);
  write_file(file("oldest"), join_lines(lines));
  g->loadgame("oldest");
  EXPECT_EQ(g.transcript().end()[-2], "SAY 0 Game loaded.");
}

// The save is made to fail after a number of bytes (a limit on the size of files the process
// may write): the old file stays whole and the player hears of it. With room enough for the
// whole file the save goes through.
TEST_F(SavedGames, ASaveCutShortLeavesTheOldFileWhole) {
  make_rich_game(*g, 3, 4, 4);
  g->savegame("keep", true);
  const std::string old_bytes = read_file(file("keep"));
  g->gold[1] = 99;
  const std::string new_bytes = bytes_now(*g);
  for (const std::size_t limit : {std::size_t{0}, std::size_t{1}, std::size_t{4096},
                                  new_bytes.size() - 1, new_bytes.size()}) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::signal(SIGXFSZ, SIG_IGN);
      const rlimit cap{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
      setrlimit(RLIMIT_FSIZE, &cap);
      g->savegame("keep");
      const bool refused = g.transcript().back() == "SAY 0 Error saving game.";
      _exit(refused ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << limit;
    const bool whole = limit >= new_bytes.size();
    EXPECT_EQ(WEXITSTATUS(status), whole ? 0 : 1) << limit;
    EXPECT_EQ(read_file(file("keep")), whole ? new_bytes : old_bytes) << limit;
    EXPECT_EQ(temp_files(), std::vector<std::string>{}) << limit;
  }
}

// A link planted at the name a save once wrote through (the file's name with ".tmp" added) is
// passed over: the file it points to, outside the game folder, is neither written nor made,
// and the save lands all the same, whichever file it is.
TEST_F(SavedGames, ALinkPlantedBesideAFileIsNeverWrittenThrough) {
  make_rich_game(*g, 2, 3, 3);
  const fs::path outside = fs::path(g->app).string() + "-outside";
  const struct {
    std::string name;
    std::function<void()> save;
    std::function<std::string()> bytes;
  } files[] = {
      {"farm", [&] { g->savegame("farm"); }, [&] { return bytes_now(*g); }},
      {"lastsave", [&] { g->autosave(); }, [&] { return bytes_now(*g); }},
      {"progress.ini", [&] { g->saveprogress(); },
       [&] { return write_settings(g->_capture_settings()); }},
  };
  for (const auto& f : files) {
    for (const bool target_there : {true, false}) {
      const std::string what = f.name + (target_there ? ", to a file" : ", to nothing");
      fs::remove(outside);
      if (target_there) write_file(outside, "not the game's");
      fs::create_symlink(outside, file(f.name + ".tmp"));
      g->gold[1] += 1;
      f.save();
      g->_disk_writer.finish();
      EXPECT_TRUE(read_file(file(f.name)) == f.bytes()) << what;
      EXPECT_EQ(fs::exists(outside), target_there) << what;
      if (target_there) {
        EXPECT_TRUE(read_file(outside) == "not the game's") << what;
      }
      fs::remove(file(f.name + ".tmp"));
      EXPECT_EQ(temp_files(), std::vector<std::string>{}) << what;
    }
  }
  EXPECT_EQ(last_line(g), "SOUND " + g->app + "/sounds/menu/gamesaved.wav");
  fs::remove(outside);
}

TEST_F(SavedGames, AFileThatCannotBeReplacedIsASaveErrorButAFailedSoundIsNot) {
  make_rich_game(*g, 1, 1, 1);
  fs::create_directory(file("folder"));
  g->savegame("folder");
  EXPECT_EQ(last_line(g), "SAY 0 Error saving game.");

  class BrokenSpeaker : public RecordingOutput {
   public:
    using RecordingOutput::RecordingOutput;
    SoundPlay play_sound(const std::string&, const std::string&, double, double) override {
      throw std::runtime_error("no sound device");
    }
  };
  g->set_audio_output(std::make_unique<BrokenSpeaker>(g.transcript()));
  g->savegame("saved anyway");
  EXPECT_EQ(last_line(g), "SAY 0 Game saved.");
  EXPECT_TRUE(fs::is_regular_file(file("saved anyway")));
  g->loadgame("saved anyway");
  EXPECT_EQ(last_line(g), "SAY 0 Game loaded.");
  EXPECT_EQ(g->cycletype, 0);
}

TEST_F(SavedGames, TheAutomaticSaveIsSilentAndOnlyWhileAGameRuns) {
  g->autosave();
  g->_disk_writer.finish();
  EXPECT_FALSE(fs::exists(file("lastsave")));
  make_rich_game(*g, 1, 1, 1);
  g->onlinesettings = 1;
  g->autosave();
  g->_disk_writer.finish();
  EXPECT_FALSE(fs::exists(file("lastsave")));
  g->onlinesettings = 0;
  g.transcript().clear();
  g->autosave();
  g->_disk_writer.finish();
  EXPECT_EQ(read_file(file("lastsave")), bytes_now(*g));
  fs::remove(file("lastsave"));
  fs::create_directory(file("lastsave"));
  g->autosave();
  g->_disk_writer.finish();
  EXPECT_TRUE(g.transcript().empty());
}

TEST_F(SavedGames, TheChooserOffersWhatSavingWroteButNoCutShortSave) {
  make_rich_game(*g, 1, 1, 1);
  g->savegame("chosen", true);
  write_file(file("lastsave.tmp"), "2.8e\r\n");
  write_file(file("lastsave.x7k2q9.tmp"), "2.8e\r\n");
  std::vector<std::string> offered;
  for (const auto& entry : g->list_savefiles()) offered.push_back(entry.name);
  EXPECT_EQ(offered, std::vector<std::string>{"chosen"});
}

}  // namespace

// Codes that no tile row names, as crop growth leaves on a cell whose crop is gone, and the
// largest codes the rules can work with load. The board draws them in every display mode on
// both layers, the cursor speaks every cell, the job and cell lists open on them, the land
// grows on, and the game saves back to the same bytes.
TEST(CellCodes, CodesNoTileRowNamesLoadAndTheGamePlaysOnThem) {
  DrawnBoard board(1000, 640);
  Game& g = board.game;
  g.setupsapi();
  g.jobslist();
  g.startusout();
  const retrokit::Num largest = std::int64_t{1} << 53;
  const std::vector<retrokit::Num> surface = {13.1, 0.2, 4.2,  22.1, 24.3, 25,      51,
                                              99.9, -3,  -0.5, 12.7, 1e15, largest, -largest};
  const std::vector<retrokit::Num> under = {-19, 6.2, 19,   25.3,    -18.5,
                                            0.5, 3.3, 1e15, largest, -largest};
  const auto code_at = [](const std::vector<retrokit::Num>& codes, int x, int y) {
    return codes[static_cast<std::size_t>(x * 10 + y) % codes.size()];
  };
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      g.tile[1][x][y] = code_at(surface, x, y);
      g.dirt[1][x][y] = code_at(under, x, y);
    }
  }
  const fs::path folder(g.app);
  const std::vector<std::string>& said = board.host.transcript;
  const auto heard = [&said](const std::string& line) {
    return std::find(said.begin(), said.end(), "SAY 0 " + line) != said.end();
  };
  g.savegame("odd", true);
  g.plots = 0;
  g.loadgame("odd");
  ASSERT_TRUE(heard("Game loaded."));
  for (int x = 1; x <= 10; ++x) {
    for (int y = 1; y <= 10; ++y) {
      ASSERT_EQ(g.tile[1][x][y], code_at(surface, x, y)) << x << "," << y;
      ASSERT_EQ(g.dirt[1][x][y], code_at(under, x, y)) << x << "," << y;
    }
  }
  g.savegame("again", true);
  EXPECT_EQ(read_file(folder / "again"), read_file(folder / "odd"));

  const auto press = [&g](int key) { g.form_keydown(key, MASK_NONE); };
  for (int mode = 1; mode <= 3; ++mode) {
    g.graphics = mode;
    for (int layer = 1; layer <= 2; ++layer) {
      g.selectedc = layer;
      g.selecteda = 1;
      g.selectedb = 1;
      g.drawscreen();
      // Row by row, there and back: every cell is spoken, drawn and offered its jobs.
      for (int y = 1; y <= 10; ++y) {
        for (int step = 1; step <= 10; ++step) {
          press(VK_RETURN);
          ASSERT_EQ(g.cycletype, 10) << "no job list on " << cat(g.selecteda, ",", g.selectedb);
          press(VK_ESCAPE);
          if (step < 10) press(y % 2 ? VK_RIGHT : VK_LEFT);
        }
        press(VK_DOWN);
      }
      const std::vector<int> lists = layer == 1
                                         ? std::vector<int>{'W', 'A', 'H', 'B', 'R', 'L', 'D', 'G'}
                                         : std::vector<int>{'O', 'G'};
      for (int key : lists) {
        press(key);
        ASSERT_EQ(g.cycletype, 15) << "no cell list for " << static_cast<char>(key);
        press(VK_ESCAPE);
      }
      press(VK_OEM_3);
    }
  }
  EXPECT_TRUE(heard("B 3 0."));  // -0.5 on the surface, named as no tile
  for (int tick = 0; tick < 600; ++tick) g.timer1_timer();
  g.savegame("played", true);
  HeadlessGame other(g.app);
  other->loadgame("played");
  EXPECT_EQ(other.transcript().end()[-2], "SAY 0 Game loaded.");
}
