// Reading a job's requirement and result texts the way the rivals' planner reads them, once
// per text.
#include "rivalmind/job_readings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"
#include "rivalmind/rival_tables.h"

namespace rivaljobs {

namespace {

using fieldwork::starts_with;
using retrokit::Num;

bool is_test_word(const std::string& group) {
  return group == "OFFLINE" || group == "POPROOM" || group == "WORKER";
}

// One more part than there are slashes comes back, empty ones included: "5//7" gives "5", "" and
// "7", and a text without a slash gives itself as the only part.
std::vector<std::string> split_at_slashes(const std::string& codes) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (;;) {
    const std::size_t slash = codes.find('/', from);
    if (slash == std::string::npos) {
      parts.push_back(codes.substr(from));
      return parts;
    }
    parts.push_back(codes.substr(from, slash - from));
    from = slash + 1;
  }
}

bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// A plain decimal number: sign, digits with at most one point (a digit on one side at least),
// then an exponent letter with its own sign and digits.
bool is_decimal_number(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  std::size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  // Requires a digit before or after the point, so "5." and ".5" pass while "." and "-" fail.
  if (digits == 0) return false;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    ++i;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t exponent = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++exponent;
    if (exponent == 0) return false;
  }
  return i == s.size();
}

// Matching goes by the upper-case code, but the entry keeps the spelling met first: "Woodx2"
// followed by "WOODx3" leaves one entry, Wood, with 5.
void add_up(std::vector<ItemNeed>& items, const ItemGroup& item) {
  const std::string ucode = retrokit::ucase(item.code);
  for (ItemNeed& need : items) {
    if (need.ucode == ucode) {
      need.count += item.count;
      return;
    }
  }
  items.push_back({item.code, ucode, item.count});
}

// Unlike the overload above, this compares codes exactly, so Wood and WOOD stay two goods.
void add_up(std::vector<std::pair<std::string, Num>>& goods, const ItemGroup& item) {
  for (auto& [code, count] : goods) {
    if (code == item.code) {
      count += item.count;
      return;
    }
  }
  goods.emplace_back(item.code, item.count);
}

}  // namespace

const std::vector<std::string> SEED_CODES = {"POTATO", "CORN", "WHEAT", "BARLEY", "BEET"};

ItemGroup read_item_group(const std::string& group) {
  ItemGroup item{group, 1};
  // Only a small x separates the count, so the capital X in "AXEx3" stays in the code: AXE, 3.
  const std::size_t x = group.find('x');
  if (x == std::string::npos) return item;
  const std::string count = group.substr(x + 1);
  if (count.find('-') != std::string::npos) return item;
  item.code = group.substr(0, x);
  // Fractions of a count are dropped and the floor of 1 is applied last, so "x2.7" needs 2 and
  // "x0" needs 1.
  item.count = std::max(Num(1), retrokit::vint(retrokit::val(count)));
  return item;
}

double nearest_tenth(double value) {
  const double tenths = value * 10.0;
  // Away from a half the product's own rounding cannot change the nearest tenth, and k / 10
  // is the double nearest that tenth. Near a half, and for huge values, the exact decimal
  // rounding decides.
  if (std::isfinite(tenths) && std::fabs(tenths) < 1e15) {
    const double below = std::floor(tenths);
    // For 5.27 the tenths are 52.7, which lies 0.2 from the half, so the quick path gives 53 / 10
    // = 5.3. For 5.25 they are 52.5, right on the half, and the decimal rounding below settles it.
    if (std::fabs(tenths - below - 0.5) > 1e-6) return std::nearbyint(tenths) / 10.0;
  }
  return retrokit::vround(Num(value), 1).dbl();
}

double rounded_tenth(double code) {
  // A code of 5.94995 becomes 5.95005 and reads as 6.0; without the nudge it would read as 5.9.
  return nearest_tenth(code + 0.0001);
}

std::optional<double> code_part_number(const std::string& part) {
  std::size_t first = 0, last = part.size();
  while (first < last && is_blank(part[first])) ++first;
  while (last > first && is_blank(part[last - 1])) --last;
  const std::string_view text(part.data() + first, last - first);
  // The shape is checked first because from_chars by itself would also take words such as "inf"
  // and "nan". It also guarantees a non-empty text, so reading its first character below is valid.
  if (!is_decimal_number(text)) return std::nullopt;
  const char* begin = text.data();
  // from_chars takes a leading minus but no leading plus.
  if (*begin == '+') ++begin;
  double value = 0.0;
  const auto [end, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large reads as infinite, too small as zero, keeping its sign.
    const bool negative = *begin == '-';
    // from_chars leaves value untouched when out of range, so the sign of the exponent decides:
    // "1e999" becomes infinity and "-1e-999" becomes -0.0. The character after the e exists
    // because the shape check demands a digit there.
    const bool large = text.find_first_of("eE") == std::string_view::npos ||
                       text[text.find_first_of("eE") + 1] != '-';
    value = large ? (negative ? -HUGE_VAL : HUGE_VAL) : (negative ? -0.0 : 0.0);
  } else if (error != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return value;
}

CellCondition read_cell_condition(const std::string& codes) {
  CellCondition condition;
  condition.codes = codes;
  condition.parts = split_at_slashes(codes);
  for (const std::string& part : condition.parts) {
    if (const auto number = code_part_number(part)) {
      // Parts that are no numbers are skipped, so positions in rounded need not match those in
      // parts: "5/A/7" has three parts but two rounded values.
      condition.rounded.push_back(nearest_tenth(*number));
    }
  }
  return condition;
}

Requirements read_requirements(const std::string& requires) {
  Requirements out;
  out.source = requires;
  std::string rest = requires;
  while (!rest.empty()) {
    // take_group has to shorten rest on each pass, or the loop would not end.
    const std::string group = fieldwork::take_group(rest);
    if (starts_with(group, "T=")) {
      out.surface = read_cell_condition(group.substr(2));
    } else if (starts_with(group, "D=")) {
      out.underground = read_cell_condition(group.substr(2));
    } else if (group == "ONLINE") {
      out.online = true;
    } else if (starts_with(group, "ENERGYx")) {
      // This branch must stay above the one that ignores any group beginning with ENERGY. The
      // count is not raised to 1 as an item's is, so "ENERGYx0" records 0.
      out.energy_needs.push_back(retrokit::vint(retrokit::val(group.substr(7))));
    } else if (starts_with(group, "TIMEx") || starts_with(group, "ENERGY")) {
      // The running time is no requirement; nor is energy written without a count.
    } else if (starts_with(group, "STAGE=")) {
      // The stage is tested apart; a building project still counts the group among its goods.
      add_up(out.goods, read_item_group(group));
    } else if (is_test_word(group)) {
      // Only a group that is exactly the word gets here; "WORKERx2" is read as an ordinary item. A
      // repeated word raises the count of its single entry.
      add_up(out.test_words, ItemGroup{group, 1});
    } else {
      const ItemGroup item = read_item_group(group);
      add_up(out.items, item);
      add_up(out.goods, item);
    }
  }
  for (const std::string& seed : SEED_CODES) {
    // This is a prefix search in the whole text, so "[CORNx3]" names CORN, and so would a longer
    // code beginning with it. A seed is listed once however often it occurs.
    if (requires.find("[" + seed) != std::string::npos) out.seeds_named.push_back(seed);
  }
  return out;
}

std::vector<ResultPart> read_results(const std::string& gives) {
  std::vector<ResultPart> parts;
  std::string rest = gives;
  while (!rest.empty()) {
    std::string group = fieldwork::take_group(rest);
    double chance = 100.0;
    const std::size_t percent = group.find('%');
    if (percent != std::string::npos) {
      // The chance belongs to the whole group, so every part split from it below carries the same
      // percent.
      chance = retrokit::val(group.substr(0, percent)).dbl();
      group = group.substr(percent + 1);
    }
    for (const std::string& part : AIMixin::_ai_split_combo(group)) {
      ResultPart result{chance, part, 1.0, starts_with(part, "*")};
      const std::size_t x = part.find('x');
      if (x != std::string::npos) {
        result.code = part.substr(0, x);
        const std::string count = part.substr(x + 1);
        const std::size_t dash = count.find('-');
        if (dash != std::string::npos) {
          // A range's mean is not raised to 1 as a single count is: "x0-1" gives 0.5.
          result.quantity = (retrokit::val(count.substr(0, dash)).dbl() +
                             retrokit::val(count.substr(dash + 1)).dbl()) /
                            2.0;
        } else {
          const double written = retrokit::val(count).dbl();
          result.quantity = written > 1.0 ? written : 1.0;
        }
      }
      parts.push_back(result);
    }
  }
  return parts;
}

double food_yield_of(const std::string& gives) {
  double total = 0.0;
  for (const ResultPart& part : read_results(gives)) {
    if (part.tool) continue;
    for (const auto& [food, value] : rivaltables::FOODS) {
      if (food == part.code) {
        // With a food value of 10, a 50 percent chance of 3 units adds 0.5 * 10 * 3 = 15.
        total += part.chance / 100.0 * value * part.quantity;
        break;
      }
    }
  }
  return total;
}

const Requirements& JobReadings::requirements(const Game& g, std::int64_t row) {
  const std::string& text = g.requires[row];
  const std::size_t at = static_cast<std::size_t>(row);
  if (at >= requirements_.size()) requirements_.resize(at + 1);
  // Each reading is a separate heap object, so growing the vector moves pointers and not readings.
  // A reference handed out ends only when the same row is read again with a changed text, as that
  // replaces the object.
  std::unique_ptr<Requirements>& reading = requirements_[at];
  if (!reading || reading->source != text) {
    reading = std::make_unique<Requirements>(read_requirements(text));
    for (ItemNeed& item : reading->items) {
      // Goods numbers and the mined mark are filled in here; a direct call of read_requirements
      // leaves them at 0 and false.
      item.good = good(item.code);
      for (const char* mined : AIMixin::MINING_ITEMS) item.mined = item.mined || item.code == mined;
    }
    for (ItemNeed& word : reading->test_words) word.good = good(word.code);
  }
  return *reading;
}

int JobReadings::good(const std::string& code) {
  // The size is taken before the insertion, so codes get 0, 1, 2 and so on in the order first met,
  // and a known code keeps its number. Spelling counts, letter case included. LandGoodsMemo
  // indexes its vectors by these numbers, so they need to stay small and dense.
  return goods_.try_emplace(code, static_cast<int>(goods_.size())).first->second;
}

double JobReadings::food_yield(const Game& g, std::int64_t row) {
  const std::string& text = g.gives[row];
  const std::size_t at = static_cast<std::size_t>(row);
  if (at >= food_.size()) food_.resize(at + 1);
  FoodReading& reading = food_[at];
  // The flag tells an entry that resize just created from one already read.
  if (!reading.read || reading.source != text) {
    reading.source = text;
    reading.yield = food_yield_of(text);
    reading.read = true;
  }
  return reading.yield;
}

}  // namespace rivaljobs
