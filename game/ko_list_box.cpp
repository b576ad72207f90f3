/*
 * Entries live in one vector as plain text, and positions are checked or clamped before they reach
 * it, since vector iterators do no checking of their own.
 */
#include "game/ko_list_box.h"

#include <algorithm>

#include "retrokit/table.h"
#include "retrokit/text.h"

void KoListBox::clear() {
  items.clear();
  listindex = -1;
}

void KoListBox::additem(const retrokit::Value& text) {
  std::string entry = retrokit::plain_text(text);
  if (sorted) {
    // std::move only casts here, so upper_bound still compares the full text before insert takes
    // it.
    items.insert(std::upper_bound(items.begin(), items.end(), entry), std::move(entry));
  } else {
    items.push_back(std::move(entry));
  }
}

void KoListBox::additem(const retrokit::Value& text, std::int64_t index) {
  const std::int64_t count = listcount();
  // With three entries, -1 becomes 2 and -99 becomes 0.
  if (index < 0) index = std::max<std::int64_t>(0, index + count);
  index = std::min(index, count);
  items.insert(items.begin() + index, retrokit::plain_text(text));
}

void KoListBox::removeitem(std::int64_t index) {
  if (index < 0 || index >= listcount()) retrokit::throw_index_error(index, items.size());
  items.erase(items.begin() + index);
}

std::string KoListBox::list(std::int64_t i) const {
  if (i < 0 || i >= listcount()) return std::string();
  return items[static_cast<std::size_t>(i)];
}
