/*
 * Each test fills a fresh list and compares its entries in order, covering reads outside the list,
 * stored text forms, insert positions, removal and sorted adding.
 */
#include "game/ko_list_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using retrokit::Num;

namespace {
std::vector<std::string> entries(const KoListBox& l) {
  return l.items;
}
}  // namespace

TEST(KoListBox, ReadingOutsideTheListGivesEmptyTextAndNothingIsSelected) {
  KoListBox l;
  EXPECT_EQ(l.listcount(), 0);
  EXPECT_EQ(l.list(0), "");
  EXPECT_EQ(l.text(), "");
  l.additem("a");
  l.additem("b");
  EXPECT_EQ(l.list(0), "a");
  EXPECT_EQ(l.list(1), "b");
  // The Num overload reduces its argument with whole_value and then reads as the integer one does.
  EXPECT_EQ(l.list(Num(1)), "b");
  EXPECT_EQ(l.list(-1), "");  // not the last entry
  EXPECT_EQ(l.list(2), "");
  EXPECT_EQ(l.text(), "");
}

TEST(KoListBox, StoresThePlainTextFormOfEveryValue) {
  KoListBox l;
  l.additem(5);
  l.additem(Num(2.0));
  l.additem(Num(-12));
  l.additem(true);
  l.additem("5");
  l.additem("5");
  l.additem();
  // Num(2.0) keeps its decimal point while the integer 5 has none, and equal texts stay as
  // separate entries.
  EXPECT_EQ(entries(l), (std::vector<std::string>{"5", "2.0", "-12", "True", "5", "5", ""}));
}

TEST(KoListBox, InsertsBeforeAPositionCountingNegativesFromTheEnd) {
  struct Case {
    std::int64_t index;
    std::vector<std::string> want;
  };
  // The list holds three entries, so 3 is the first position past the end and 99 is clamped to it.
  const Case cases[] = {
      {0, {"new", "a", "b", "c"}},  {1, {"a", "new", "b", "c"}},  {3, {"a", "b", "c", "new"}},
      {99, {"a", "b", "c", "new"}}, {-1, {"a", "b", "new", "c"}}, {-99, {"new", "a", "b", "c"}},
  };
  for (const auto& c : cases) {
    KoListBox l;
    for (const char* t : {"a", "b", "c"}) l.additem(t);
    l.additem("new", c.index);
    EXPECT_EQ(entries(l), c.want) << "index " << c.index;
  }
}

TEST(KoListBox, ClearEmptiesInPlaceAndRemovingOutsideTheListThrows) {
  KoListBox l;
  for (const char* t : {"a", "b", "c"}) l.additem(t);
  l.removeitem(1);
  EXPECT_EQ(entries(l), (std::vector<std::string>{"a", "c"}));
  // Two entries remain after the removal, so 2 is just past the end; -1 throws too, because
  // removeitem does not count back as additem does.
  EXPECT_THROW(l.removeitem(2), retrokit::IndexError);
  EXPECT_THROW(l.removeitem(-1), retrokit::IndexError);
  l.clear();
  EXPECT_EQ(l.listcount(), 0);
  EXPECT_EQ(l.listindex, -1);
}

TEST(KoListBox, ASortedListPlacesNewTextsAfterEqualOnes) {
  KoListBox l;
  // Set before the first add, since additem searches for a place by bisection and never reorders
  // what is already there.
  l.sorted = true;
  for (const char* t : {"b", "a", "B", "b", "c"}) l.additem(t);
  // Capital "B" (66) comes before "a" (97) because texts compare by character code, not
  // alphabetically.
  EXPECT_EQ(entries(l), (std::vector<std::string>{"B", "a", "b", "b", "c"}));
}
