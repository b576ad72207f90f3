// SaveReader: each record is refused when the file has ended before it, and each number when
// its line holds none.
#include "savekeep/save_reader.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "retrokit/numbers.h"

namespace {

// val of a field, without val's general scan for the field nearly every number line holds: an
// optional minus sign and up to 18 digits between blanks, which val reads as that whole number.
// None when val's scan finds no number in the field.
std::optional<retrokit::Num> number_of(const std::string& field) {
  std::size_t b = field.find_first_not_of(' ');
  const std::size_t e = field.find_last_not_of(' ') + 1;
  if (b != std::string::npos && e - b <= 19) {
    std::int64_t n = 0;
    const auto [end, error] = std::from_chars(field.data() + b, field.data() + e, n);
    const bool plain =
        field[b] != '+' && (field[b] != '-' || e - b > 1) && e - b - (field[b] == '-') <= 18;
    if (error == std::errc() && end == field.data() + e && plain) return n;
  }
  return retrokit::val_number(field);
}

}  // namespace

void SaveReader::need_more() const {
  if (rules_.refuse_early_end && in_.eof())
    throw SaveFileError("the file ends before its last record");
}

retrokit::Num SaveReader::number(const std::string& field) const {
  if (const std::optional<retrokit::Num> n = number_of(field)) return *n;
  if (rules_.refuse_non_numbers) throw SaveFileError("a number line holds no number");
  return 0;
}

retrokit::Num SaveReader::num() {
  need_more();
  return retrokit::vint(number(in_.input_str()));
}

void SaveReader::skip_num() {
  need_more();
  in_.input_num();
}

std::string SaveReader::text() {
  need_more();
  return in_.line_input();
}

retrokit::Num SaveReader::tile() {
  need_more();
  retrokit::Num code;
  if (rules_.tile_is_line) {
    std::string line = in_.line_input();
    std::replace(line.begin(), line.end(), ',', '.');
    code = number(line);
  } else {
    code = number(in_.input_str());
  }
  if (!std::isfinite(code.dbl())) throw SaveFileError("a tile code is not a finite number");
  return code;
}

std::int64_t SaveReader::count(std::int64_t most) {
  const std::int64_t n = num().whole_value();
  if (n < 0 || n > most) throw SaveFileError("a count does not fit its table");
  return n;
}
