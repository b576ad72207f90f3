// Names of single things: tiles, items, columns, places and achievements.
#include <cstring>
#include <string_view>
#include <unordered_map>

#include "game/game.h"
#include "narration/achievement_table.h"
#include "narration/item_words.h"
#include "narration/ordinal_words.h"
#include "narration/tile_names.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

using retrokit::Num;
using retrokit::Value;

namespace {

// The whole number n when x equals it exactly (3.0 counts as 3), else 0: tables indexed from
// 1 are then looked up by plain numeric equality.
std::int64_t exact_index(const Num& x, std::int64_t last) {
  for (std::int64_t n = 1; n <= last; ++n) {
    if (x == Num(n)) return n;
  }
  return 0;
}

// A given code read as a number: the number its text begins with (0 when none).
Num given_code(const Value& temptype) {
  const Value v = retrokit::val(temptype);
  if (v.is_num()) return v.as_num();
  return Num(v.is_bool() && v.as_bool() ? 1 : 0);
}

template <typename Table>
Value name_of_code(const Table& table, const Num& code) {
  for (const TileName& row : table) {
    if (code == Num(row.code)) return Value(row.name);
  }
  return Value(0);
}

// The words of an item code, the table's first row for it; null when it has none. The item
// panel names every row it prints on each redraw.
const ItemWords* item_words(const std::string& code) {
  static const std::unordered_map<std::string_view, const ItemWords*> by_code = [] {
    std::unordered_map<std::string_view, const ItemWords*> index;
    for (const ItemWords& row : ITEM_WORDS) index.emplace(row.code, &row);
    return index;
  }();
  const auto found = by_code.find(code);
  return found == by_code.end() ? nullptr : found->second;
}

}  // namespace

Value TextMixin::tiletype(const Num& t, const Num& tempa, const Num& tempb, const Num& tempc,
                          const Value& temptype) const {
  const bool surface = tempc == Num(1);
  const bool underground = tempc == Num(2);
  if (!surface && !underground) return Value(0);
  const bool given = !(temptype.is_num() && temptype.as_num() == Num(-1));
  Num code = 0;
  if (given) {
    code = given_code(temptype);
  } else if (surface) {
    code = self().tile[t][tempa][tempb];
  } else {
    code = self().dirt[t][tempa][tempb];
  }
  if (surface) return name_of_code(SURFACE_TILE_NAMES, code);
  if (code <= Num(0)) return Value("Unknown");
  return name_of_code(UNDERGROUND_TILE_NAMES, code);
}

Value TextMixin::itemname(const Value& tempm, const Value& temp) const {
  if (!tempm.is_text()) return Value(0);
  const std::string& code = tempm.as_text();
  if (const ItemWords* row = item_words(code)) {
    const bool one = temp.is_num() && temp.as_num() == Num(1);
    return Value(one ? row->one : row->many);
  }
  if (code.compare(0, 5, "QUEST") == 0) return Value("Quest bonuses");
  return Value(0);
}

Value TextMixin::saycoords(const Num& z) const {
  const std::int64_t n = exact_index(z, 26);
  if (n == 0) return Value(0);
  return Value(std::string(1, static_cast<char>('A' + n - 1)));
}

std::string TextMixin::sayplace(const Num& temp) const {
  const std::int64_t n = exact_index(temp, ORDINAL_WORDS.size());
  return n == 0 ? std::string() : std::string(ORDINAL_WORDS[n - 1]);
}

std::string TextMixin::achievementname(const Num& z) const {
  const std::int64_t n = exact_index(z, ACHIEVEMENTS.size());
  const std::string title = n == 0 ? "" : ACHIEVEMENTS[n - 1].title;
  const std::string code = n == 0 ? "" : ACHIEVEMENTS[n - 1].code;
  return retrokit::cat("Achievement: ", title, " level ", self().achievement[z],
                       ".  (Earned by collecting ", itemname(code, 2), ")");
}
