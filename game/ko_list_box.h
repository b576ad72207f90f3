#pragma once
// KoListBox: a hidden list of texts standing in for a list control the player never sees.
// Menus and text builders use the game's seven of them as scratch lists, mostly of row
// numbers. Reading outside the list gives empty text; nothing is ever selected.
#include <cstdint>
#include <string>
#include <vector>

#include "retrokit/num.h"
#include "retrokit/value.h"

class KoListBox {
 public:
  std::vector<std::string> items;
  // The selected position; only construction and clear set it, always to none (-1).
  std::int64_t listindex = -1;
  // Keeps texts added without a position in character-code order; nothing sets it.
  bool sorted = false;

  void clear();
  // Stores the plain text form of the value after the last entry.
  void additem(const retrokit::Value& text = std::string());
  // Stores it before the entry now at index: at or past the end puts it last, a negative
  // index counts back from the end (-1 puts it before the last entry).
  void additem(const retrokit::Value& text, std::int64_t index);
  // Removes the entry at index; a position outside the list is an IndexError.
  void removeitem(std::int64_t index);

  std::int64_t listcount() const { return static_cast<std::int64_t>(items.size()); }
  // The entry at position i (counted from 0), or empty text outside the list.
  std::string list(std::int64_t i) const;
  std::string list(const retrokit::Num& i) const { return list(i.whole_value()); }
  std::string list(int i) const { return list(static_cast<std::int64_t>(i)); }
  // The selected entry, or empty text when none is selected.
  std::string text() const { return list(listindex); }
};
