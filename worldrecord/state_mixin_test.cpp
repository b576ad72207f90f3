/*
 * Pins down what init_state leaves in a StateMixin: table sizes, zero or empty start values, and
 * IndexError for an index outside a table. Every test gets its own object from fresh_state, so
 * writes in one cannot reach another. The flat tables are walked through lists of member pointers
 * and the single attributes through lists of addresses, while the boards are indexed level by
 * level. The last test runs init_state again on a changed object to show that it resets sizes as
 * well as values.
 */
#include "worldrecord/state_mixin.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using retrokit::IndexError;
using retrokit::Num;

namespace {

// init_state has to run before a table is read, since it gives the tables their sizes.
std::unique_ptr<StateMixin> fresh_state() {
  auto s = std::make_unique<StateMixin>();
  s->init_state();
  return s;
}

// The pointer to member lets one loop reach each table in whichever object it is applied to. size
// counts index 0 too, so 201 means the valid indexes are 0 to 200.
struct NumTableCase {
  const char* name;
  StateMixin::NumTable StateMixin::*table;
  std::size_t size;
};

// Text tables need a row type of their own because a pointer to member fixes the element type of
// the table it names.
struct TextTableCase {
  const char* name;
  StateMixin::TextTable StateMixin::*table;
  std::size_t size;
};

}  // namespace

TEST(StateTables, NumberTablesHaveTheirSizesAndStartAtWholeZero) {
  const NumTableCase cases[] = {
      {"achievement", &StateMixin::achievement, 201},
      {"gold", &StateMixin::gold, 1000},
      {"perk1", &StateMixin::perk1, 2},
      {"perk2", &StateMixin::perk2, 2},
      {"fault", &StateMixin::fault, 2},
      {"score", &StateMixin::score, 2},
      {"plotowner", &StateMixin::plotowner, 1000},
      {"pa", &StateMixin::pa, 1000},
      {"protected_", &StateMixin::protected_, 1000},
      {"pop", &StateMixin::pop, 1000},
      {"maxpop", &StateMixin::maxpop, 1000},
      {"popfree", &StateMixin::popfree, 1000},
      {"idle", &StateMixin::idle, 1000},
      {"plottrees", &StateMixin::plottrees, 1000},
      {"energy", &StateMixin::energy, 1000},
      {"amount", &StateMixin::amount, 100000},
      {"itemat", &StateMixin::itemat, 100000},
      {"task", &StateMixin::task, 10000},
      {"taskplot", &StateMixin::taskplot, 10000},
      {"taska", &StateMixin::taska, 10000},
      {"taskb", &StateMixin::taskb, 10000},
      {"taskc", &StateMixin::taskc, 10000},
      {"tasktime", &StateMixin::tasktime, 10000},
      {"salea", &StateMixin::salea, 100},
      {"saleb", &StateMixin::saleb, 100},
      {"saleprice", &StateMixin::saleprice, 100},
      {"stock", &StateMixin::stock, 100},
      {"mallprice", &StateMixin::mallprice, 1000},
      {"landsafe", &StateMixin::landsafe, 10000},
  };
  auto s = fresh_state();
  for (const auto& c : cases) {
    // The loop shares its assertions between all rows, so the trace is what names the table in a
    // failure message. A failed ASSERT leaves the whole test, and the rows after it go unchecked.
    SCOPED_TRACE(c.name);
    const auto& t = (*s).*c.table;
    ASSERT_EQ(t.size(), c.size);
    for (const Num& n : t) {
      ASSERT_TRUE(n.is_whole());
      ASSERT_EQ(n, Num(0));
    }
    // The size is the first index past the end: gold has 1000 entries, so 999 is the last and 1000
    // throws.
    EXPECT_THROW(t[static_cast<std::int64_t>(c.size)], IndexError);
    EXPECT_THROW(t[-1], IndexError);
  }
}

TEST(StateTables, TextTablesHaveTheirSizesAndStartEmpty) {
  const TextTableCase cases[] = {
      {"lang1", &StateMixin::lang1, 6001},
      {"lang2", &StateMixin::lang2, 6001},
      {"player", &StateMixin::player, 1000},
      {"plot", &StateMixin::plot, 1000},
      {"item", &StateMixin::item, 100000},
      {"job", &StateMixin::job, 1000},
      {"jobdesc", &StateMixin::jobdesc, 1000},
      {"requires", &StateMixin::requires, 1000},
      {"gives", &StateMixin::gives, 1000},
      {"completed", &StateMixin::completed, 1000},
      {"takesound", &StateMixin::takesound, 1000},
      {"finishsound", &StateMixin::finishsound, 1000},
      {"review", &StateMixin::review, 1000},
      {"pastchat", &StateMixin::pastchat, 31},
      {"sale", &StateMixin::sale, 100},
      {"mall", &StateMixin::mall, 1000},
      {"land", &StateMixin::land, 10000},
  };
  auto s = fresh_state();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto& t = (*s).*c.table;
    ASSERT_EQ(t.size(), c.size);
    for (const std::string& text : t) ASSERT_EQ(text, "");
    EXPECT_THROW(t[static_cast<std::int64_t>(c.size)], IndexError);
  }
}

TEST(StateTables, SingleAttributesStartAtZeroOrEmpty) {
  auto s = fresh_state();
  // These addresses point into the object that s owns and hold only while it lives. An attribute
  // added to StateMixin is covered only once it is listed here by hand.
  const Num* numbers[] = {
      &s->introsound,     &s->langs,        &s->onlinesettings, &s->players,       &s->gameticks,
      &s->stage,          &s->laststage,    &s->exchange,       &s->channel,       &s->radiomode,
      &s->plots,          &s->items,        &s->jobs,           &s->tasks,         &s->growthtick,
      &s->periodtick,     &s->cycletype,    &s->cyclechoice,    &s->cyclelast,     &s->selected,
      &s->selecteda,      &s->selectedb,    &s->selectedc,      &s->reviewingpast, &s->selectedchat,
      &s->editor,         &s->sapi,         &s->ignorekeys,     &s->sapirate,      &s->graphics,
      &s->menusettings,   &s->selectedsale, &s->sales,          &s->malls,         &s->lands,
      &s->selectedattack,
  };
  for (const Num* n : numbers) {
    EXPECT_TRUE(n->is_whole());
    EXPECT_EQ(*n, Num(0));
  }
  const std::string* texts[] = {&s->language, &s->myname,  &s->cyclesearch,
                                &s->lastchat, &s->version, &s->selectedland};
  for (const std::string* t : texts) EXPECT_EQ(*t, "");
}

TEST(StateTables, BoardsHaveEveryLandColumnAndRowAtZeroEachCellItsOwn) {
  auto s = fresh_state();
  // Each board has 1000 lands of 12 by 12 cells, so this visits 144000 cells per board.
  for (auto* board : {&s->tile, &s->dirt}) {
    ASSERT_EQ(board->size(), 1000u);
    for (const auto& land : *board) {
      ASSERT_EQ(land.size(), 12u);
      for (const auto& column : land) {
        ASSERT_EQ(column.size(), 12u);
        for (const Num& cell : column) ASSERT_EQ(cell, Num(0));
      }
    }
    EXPECT_THROW((*board)[1000], IndexError);
    // The indexes before the failing one are in range, so the exception can only come from the
    // level being tested.
    EXPECT_THROW((*board)[1][12], IndexError);
    EXPECT_THROW((*board)[1][1][12], IndexError);
    EXPECT_THROW((*board)[1][-1], IndexError);
  }
  // Tile codes carry tenths, and one cell never shares storage with another or the other board.
  s->tile[5][3][4] = Num(10.3);
  EXPECT_EQ(s->tile[5][3][4], Num(10.3));
  // The three reads swap column and row, step to the land before, and turn to the other board; a
  // mixed-up index order or shared storage would show 10.3 in one of them.
  EXPECT_EQ(s->tile[5][4][3], Num(0));
  EXPECT_EQ(s->tile[4][3][4], Num(0));
  EXPECT_EQ(s->dirt[5][3][4], Num(0));
}

TEST(StateTables, PlayerTablesOfTheRivalsWidenOnlyWhenResized) {
  auto s = fresh_state();
  EXPECT_NO_THROW(s->score[1]);
  // score starts with two entries, so index 1 is the last valid one and the first rival's index 2
  // throws, while gold and player already reach 999.
  EXPECT_THROW(s->score[2], IndexError);
  EXPECT_THROW(s->perk1[2], IndexError);
  EXPECT_NO_THROW(s->gold[999]);
  EXPECT_NO_THROW(s->player[999]);

  s->score[1] = 40;
  // Growing to 16 makes 15 the last index. Entries already present keep their values, and the
  // added ones read 0.
  for (auto* t : {&s->score, &s->perk1, &s->perk2, &s->fault}) t->resize(16);
  EXPECT_EQ(s->score[1], Num(40));
  EXPECT_EQ(s->fault[15], Num(0));
  EXPECT_THROW(s->perk2[16], IndexError);
}

TEST(StateTables, InitStateReplacesWhatWasThere) {
  auto s = fresh_state();
  s->tile[1][1][1] = 3;
  s->player[1] = "Ann";
  s->score.resize(16);
  s->plots = 4;
  s->lastchat = "Hello";
  s->init_state();
  EXPECT_EQ(s->tile[1][1][1], Num(0));
  EXPECT_EQ(s->player[1], "");
  // The widening to 16 is lost as well, so rival records need another resize after each
  // init_state.
  EXPECT_EQ(s->score.size(), 2u);
  EXPECT_EQ(s->plots, Num(0));
  EXPECT_EQ(s->lastchat, "");
}
