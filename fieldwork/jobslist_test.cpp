// The job catalogue as the rest of the game sees it: the tables that jobslist fills. Other
// parts find rows by position and by exact name, so a slip in transcription is a broken key.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "game/testing/headless_game.h"

namespace {

std::string lower(std::string s) {
  // tolower is undefined for negative values other than EOF, which a plain char can hold, hence
  // the cast to unsigned char.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The groups of a bracket string, or a failure when anything stands outside "[...]" groups.
::testing::AssertionResult split_groups(const std::string& s, std::vector<std::string>& out) {
  // Callers reuse one vector for many strings, so groups from the previous call must go first. An
  // empty string then succeeds with no groups, as rows without results need.
  out.clear();
  std::size_t i = 0;
  while (i < s.size()) {
    if (s[i] != '[') return ::testing::AssertionFailure() << "text outside a group in " << s;
    const std::size_t close = s.find(']', i);
    if (close == std::string::npos) return ::testing::AssertionFailure() << "unclosed in " << s;
    // The brackets themselves are left out: for "[AXE]" at i = 0, close is 4 and the length 4 - 0
    // - 1 = 3.
    const std::string group = s.substr(i + 1, close - i - 1);
    // A second "[" before the close means that a bracket was lost, as in "[AXE[T=0]", which would
    // otherwise pass as one group.
    if (group.empty() || group.find('[') != std::string::npos)
      return ::testing::AssertionFailure() << "bad group in " << s;
    out.push_back(group);
    i = close + 1;
  }
  return ::testing::AssertionSuccess();
}

class Catalogue : public ::testing::Test {
 protected:
  // Each test gets a fresh game with the catalogue already built, quest rows included, so the
  // tests may count on 279 rows.
  void SetUp() override { g->jobslist(); }
  // Rows count from 1, which leaves 0 free to mean that no row has the name. With duplicates the
  // lowest position wins.
  int first_named(const std::string& name) {
    for (int j = 1; j <= g->jobs.whole_value(); ++j)
      if (g->job[j] == name) return j;
    return 0;
  }
  HeadlessGame g;
};

TEST_F(Catalogue, RowsStandAtTheirPositionsCharacterForCharacter) {
  EXPECT_EQ(g->jobs, 279);
  // A null completed text means the message is not compared for that row. The single sound stands
  // for both the start and the finish sound.
  struct Row {
    int pos;
    const char *name, *requires, *gives, *completed, *sound;
  };
  // The sample takes in the first and last rows, the last row of the online build (257) and
  // strings with chances, ranges, joined parts and several surface codes.
  const Row rows[] = {
      {1, "Collect sticks", "[T=2/4.1/14.3][TIMEx1]", "[STICKx2-3]", "Sticks have been collected.",
       "Csticks"},
      {15, "Chop apple tree into firewood", "[T=4.1][AXE][TIMEx3]", "[T=0][FIREWOODx6][99%*AXE]",
       "An apple tree has been cut into firewood", "Felltree"},
      {56, "Collect honey", "[CLOTH][S.KNIFE][CLAYPOT][T=7.1][TIMEx3]",
       "[T=7][*S.KNIFE][*CLOTH][HONEY][30%WAX][10%FLOWERS]",
       "Honey has been collected from the beehive.", "Choney"},
      {104, "Feed the dairy cow", "[T=8][STRAW][WHEAT][TIMEx5]",
       "[3%T=0+R.STEAKx2-3+HIDE][6%CALF][20%MANURE][T=8.1]", "Your dairy cow has been fed.",
       "Fdairycow"},
      {147, "Boat fishing", "[T=1][BOAT][NET][FISHPOLE][TIMEx4]",
       "[98%*BOAT+*NET+*FISHPOLE][R.FISHx4-6]", "The nets have hauled in fish.", "Boatfishing"},
      {152, "Construct a tavern",
       "[T=0][S.HAMMERx4][LUMBERx6][BRICKx2][GLASS][TIMEx7.5][CANDLEx4][SHINGLESx2]",
       "[T=40][*S.HAMMERx0-2]", "A tavern has been constructed.", "Ctavern"},
      {204, "Settle a new plot of land",
       "[T=30][ENERGYx50][LUMBERx4][BRICKx2][CART][HORSE][S.HAMMERx2][SHINGLESx2][TIMEx10]",
       "[LOSTPOP][PLOT]", "A storehouse has been built on a new plot of land.", "Settlenewplot"},
      {234, "Construct a city",
       "[STAGE=6][T=0][BRICKx40][LUMBERx30][GLASSx2][IRONx4][COPPERx2][BOILx4][S.HAMMERx10]"
       "[SHINGLESx20][FIREWOODx30][TIMEx30]",
       "[T=47][SCOREx45000]",
       "A city has been constructed.  Ovyet innovations have made city life anything but "
       "traditional Yeti living.  Shops line streets, horse drawn carriages move people around, "
       "and pipes heat homes with hot steam.",
       "Ccity"},
      {255, "Assisting someone in need", "[STAGE=99]", "", "A worker finished helping someone",
       "helpinghand2"},
      {257, "Set your perks and fault", "[T=30][ONLINE]", "", "", ""},
      {267, "Quest: Gambling ring", "[RUBY][EMERALD][TOPAZ][SAPHIRE][DIAMOND][TIMEx1]",
       "[90%RUBYx0-2][90%EMERALDx0-2][90%TOPAZx0-2][90%SAPHIREx0-2][90%DIAMONDx0-2][SCOREx2800]",
       nullptr, "QuestGambling"},
      {279, "Quest: Stocking ships (weapons)",
       "[STAGE=7][ARMORx10][SWORDx10][BOWx10][ARROWSx10][PIKEx10][L.ARMORx10][TIMEx1]",
       "[SCOREx42000]", nullptr, "QuestStock"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pos);
    EXPECT_EQ(g->job[r.pos], r.name);
    EXPECT_EQ(g->requires[r.pos], r.requires);
    EXPECT_EQ(g->gives[r.pos], r.gives);
    if (r.completed) {
      EXPECT_EQ(g->completed[r.pos], r.completed);
    }
    EXPECT_EQ(g->takesound[r.pos], r.sound);
    EXPECT_EQ(g->finishsound[r.pos], r.sound);
  }
  EXPECT_EQ(g->jobdesc[254],
            "To lend a helping hand and divide a job between 2 people, a worker will find the "
            "longest job you currently have running, and will cut its remaining time in half.  "
            "The helpful worker will perform the other half of job, meaning you have 2 workers "
            "sharing the work.  Make sure you already have a long job running before starting "
            "this job.");
  // jobslist raises the count before it writes, so the first row lands at 1 and the last at 279.
  // The entries on either side stay empty.
  EXPECT_EQ(g->job[280], "");
  EXPECT_EQ(g->job[0], "");
}

TEST_F(Catalogue, NamesAreDistinctAndTidy) {
  std::set<std::string> seen;
  for (int j = 1; j <= 279; ++j) {
    const std::string& n = g->job[j];
    SCOPED_TRACE(n);
    // insert reports false when the lowered name is already in the set, so two names differing
    // only in capitals fail as well.
    EXPECT_TRUE(seen.insert(lower(n)).second) << "name used twice, letter case ignored";
    EXPECT_GE(n.size(), 8u);
    EXPECT_LE(n.size(), 44u);
    EXPECT_NE(n.front(), ' ');
    EXPECT_NE(n.back(), ' ');
    EXPECT_EQ(n.find("  "), std::string::npos);
    // Comparing the two truth values checks both directions: a quest row without the prefix fails,
    // and so does an ordinary row with it. Rows 258 to 279 make the 22.
    EXPECT_EQ(n.rfind("Quest: ", 0) == 0, j >= 258) << "only the last 22 rows are quests";
    EXPECT_NE(g->jobdesc[j], "");
    EXPECT_NE(g->requires[j], "");
  }
}

TEST_F(Catalogue, OnlyTheRowsThatCannotRunLackResultsMessagesOrSounds) {
  // The row numbers are gathered and compared as whole sets, so a newly emptied field and a newly
  // filled one both show up, with the row named in the failure.
  std::set<int> no_gives, no_message, no_sound;
  for (int j = 1; j <= 279; ++j) {
    if (g->gives[j].empty()) no_gives.insert(j);
    if (g->completed[j].empty()) no_message.insert(j);
    if (g->takesound[j].empty()) no_sound.insert(j);
  }
  // These are "Check store", "Assisting someone in need" and "Set your perks and fault". The
  // second does have a message, so it is absent from the next set.
  EXPECT_EQ(no_gives, (std::set<int>{198, 255, 257}));
  EXPECT_EQ(no_message, (std::set<int>{198, 257}));
  EXPECT_EQ(no_sound, (std::set<int>{257}));
}

TEST_F(Catalogue, SoundNamesAreSharedOnlyWhereIntended) {
  std::map<std::string, std::vector<int>> rows_of;
  for (int j = 1; j <= 279; ++j) {
    EXPECT_EQ(g->takesound[j], g->finishsound[j]) << j;
    // Rows are visited in rising order, so each list is already sorted and can be compared
    // directly with the expected one.
    rows_of[g->takesound[j]].push_back(j);
  }
  // The 15 shared names cover 41 rows; the other 238 rows have a name each, and 238 + 15 = 253.
  // The empty name of row 257 counts as one of them.
  EXPECT_EQ(rows_of.size(), 253u);
  std::map<std::string, std::vector<int>> shared;
  for (const auto& [name, rows] : rows_of)
    if (rows.size() > 1) shared[name] = rows;
  // Adding a row that borrows an existing sound means extending this table, and the number of
  // distinct names above changes only when a new name comes in.
  const std::map<std::string, std::vector<int>> expected = {
      {"Felltree", {14, 15, 16}},
      {"Fertilizer", {26, 29, 33, 37, 40, 43, 46, 49, 52}},
      {"Mcopper", {61, 123}},
      {"Mtin", {62, 124}},
      {"Miron", {63, 125}},
      {"Mgolddust", {65, 126}},
      {"Msilver", {66, 127}},
      {"Mrubies", {118, 128}},
      {"Memeralds", {119, 129}},
      {"Mtopaz", {120, 130}},
      {"Msaphires", {121, 131}},
      {"Mdiamonds", {122, 132}},
      {"Sendpikeman", {180, 236}},
      {"Sendknight", {181, 237}},
      {"QuestStock", {275, 276, 277, 278, 279}},
  };
  EXPECT_EQ(shared, expected);
}

// Every group must be one of the forms the job engine reads; a stray blank, a comma for a
// point or a lost bracket would otherwise be read silently as an item code.
TEST_F(Catalogue, BracketStringsAreWellFormed) {
  // Digits with an optional decimal part; a sign or a comma does not fit.
  const std::string num = R"(\d+(\.\d+)?)";
  // An item code starts with a capital and may have one dotted suffix, as in S.KNIFE or L.ARMOR.
  const std::string code = R"([A-Z][A-Z0-9]*(\.[A-Z0-9]+)?)";
  // A requirement is one to three surface codes, one underground code, a stage, a time, or an item
  // with an optional whole count. The surface limit of three agrees with jobqualify, which splits
  // a T= group into at most three codes.
  const std::regex need("T=" + num + "(/" + num + "){0,2}|D=" + num + R"(|STAGE=\d+|TIMEx)" + num +
                        "|" + code + R"((x\d+)?)");
  // A result part may start with a star and may give a range, as in "*S.HAMMERx0-2". Unlike a
  // requirement it names a single surface code, the one the cell changes to.
  const std::regex part(R"(\*?()" + std::string("T=") + num + "|D=" + num + "|" + code +
                        R"((x\d+(-\d+)?)?))");
  const std::regex chance(R"((\d+)%(.*))");
  std::vector<std::string> groups;
  for (int j = 1; j <= 279; ++j) {
    SCOPED_TRACE(g->job[j]);
    // An assertion rather than an expectation, because after a failed split the vector holds just
    // the groups before the fault.
    ASSERT_TRUE(split_groups(g->requires[j], groups));
    int times = 0;
    for (const std::string& grp : groups) {
      EXPECT_TRUE(std::regex_match(grp, need)) << grp;
      if (grp.rfind("TIMEx", 0) == 0) ++times;
    }
    // takejob sets the time afresh at each TIMEx group, so with two of them the later would
    // replace the earlier. Rows such as 255 and 257 have none.
    EXPECT_LE(times, 1);
    ASSERT_TRUE(split_groups(g->gives[j], groups));
    // The group is copied because the chance is cut off its front below.
    for (std::string grp : groups) {
      std::smatch m;
      if (std::regex_match(grp, m, chance)) {
        const int pct = std::stoi(m[1]);
        EXPECT_TRUE(pct >= 1 && pct <= 99) << grp;
        // "3%T=0+R.STEAKx2-3+HIDE" yields the chance 3 and leaves "T=0+R.STEAKx2-3+HIDE", which
        // the loop splits at each plus into three parts.
        grp = m[2];
      }
      std::size_t from = 0;
      for (;;) {
        const std::size_t plus = grp.find('+', from);
        // When no plus is left, plus is npos and the length becomes huge; substr cuts it at the
        // end of the string, which gives the last part.
        const std::string p = grp.substr(from, plus - from);
        EXPECT_TRUE(std::regex_match(p, part)) << grp;
        if (plus == std::string::npos) break;
        from = plus + 1;
      }
    }
  }
}

TEST_F(Catalogue, RowsFoundByNameElsewhereAreWhereTheyBelong) {
  // Moving or renaming one of these rows in the catalogue fails here. A missing name shows as
  // position 0.
  const std::map<std::string, int> keys = {
      // job engine rules and menus
      {"Collect sticks", 1},
      {"Chop firewood", 18},
      {"Slaughter cow", 106},
      {"Feed the dairy cow", 104},
      {"Milk the dairy cow", 105},
      {"Construct a house", 68},
      {"Buy a new human worker", 69},
      {"Impregnate one of the human slaves", 70},
      {"Check store", 198},
      {"Set your perks and fault", 257},
      {"Assisting someone in need", 255},
      // land affairs
      {"Send supplies to another land", 203},
      {"Settle a new plot of land", 204},
      {"Send a pikeman to rob your rivals", 180},
      {"Send a knight to rob your rivals", 181},
      {"Send a saboteur to attack one of your rivals", 182},
      {"Send a slave to attack goblins", 235},
      {"Send a pikeman to attack goblins", 236},
      {"Send a knight to attack goblins", 237},
      // the rivals' opening list and farm plan
      {"Collect tall grass", 3},
      {"Braid twine", 4},
      {"Collect rocks", 2},
      {"Build a stone hoe", 23},
      {"Weave straw basket", 5},
      {"Till the ground", 24},
      {"Build a stone hammer", 20},
      {"Fashion a wooden shovel", 7},
      // the running-time rule of fault 6
      {"Feed the chickens", 84},
      {"Feed the sheep", 109},
      {"Feed your horses", 171},
      {"Feed the piglet", 239},
      {"Feed the pig", 240},
      {"Fortify the dairy cow with calcium", 211},
      {"Fortify the chickens with calcium", 212},
      {"Fortify the sheep with calcium", 214},
      {"Fortify your horses with calcium", 215},
      {"Fortify the piglet with calcium", 241},
      {"Fortify the pig with calcium", 242},
  };
  // first_named returns the lowest position, so an earlier row given the same name would be
  // noticed too.
  for (const auto& [name, pos] : keys) EXPECT_EQ(first_named(name), pos) << name;

  // The rivals plant by the prefix "Plant " and the seed's own group.
  const std::map<std::string, int> seeds = {
      {"POTATO", 28}, {"CORN", 32}, {"WHEAT", 25}, {"BARLEY", 45}, {"BEET", 51}};
  for (const auto& [seed, pos] : seeds) {
    // The search stops at the first row that fits, so the order of the catalogue decides when
    // several planting rows use one seed. The brackets around the seed demand the bare code:
    // "[CORN]" is found, "[CORNx2]" is not.
    int found = 0;
    for (int j = 1; j <= 279 && !found; ++j)
      if (g->job[j].rfind("Plant ", 0) == 0 &&
          g->requires[j].find("[" + seed + "]") != std::string::npos)
        found = j;
    EXPECT_EQ(found, pos) << seed;
  }
}

TEST(CatalogueBuild, QuestsOnlyOfflineAndRebuildsKeepWhatLiesBeyond) {
  HeadlessGame g;
  // Rows 250 to 257 lie inside both builds and must be overwritten; the marks from 258 on show how
  // far each build writes.
  for (int j = 250; j <= 300; ++j) g->job[j] = "loaded " + std::to_string(j);
  g->takesound[290] = "loaded sound";
  // A count left over from before must not be added to: jobslist sets it to 0 first, so 300 gives
  // 257 and not 557.
  g->jobs = 300;

  g->onlinesettings = 1;
  g->jobslist();
  EXPECT_EQ(g->jobs, 257);
  EXPECT_EQ(g->job[257], "Set your perks and fault");
  // The online build ends before the first quest row, so the old texts at 258 and 279 survive
  // although they now lie beyond the count.
  EXPECT_EQ(g->job[258], "loaded 258");
  EXPECT_EQ(g->job[279], "loaded 279");

  g->onlinesettings = 0;
  g->jobslist();
  // The same game object is built again offline: the quest rows replace the marks up to 279, and
  // 280 and above are still left alone.
  EXPECT_EQ(g->jobs, 279);
  EXPECT_EQ(g->job[258], "Quest: Evening feast");
  EXPECT_EQ(g->job[280], "loaded 280");
  EXPECT_EQ(g->takesound[290], "loaded sound");

  // A second build leaves every table as the first did.
  const auto snapshot = [&] {
    // Seven tables of 301 entries each, row 0 and the rows beyond the catalogue included, so a
    // stray write on either side would show.
    std::vector<std::string> all;
    for (int j = 0; j <= 300; ++j)
      for (const auto* t : {&g->job, &g->jobdesc, &g->requires, &g->gives, &g->completed,
                            &g->takesound, &g->finishsound})
        all.push_back((*t)[j]);
    return all;
  };
  const auto once = snapshot();
  g->jobslist();
  EXPECT_EQ(snapshot(), once);
  // The count is not part of the snapshot and is checked by itself.
  EXPECT_EQ(g->jobs, 279);
}

}  // namespace
