// SaveReader: each record is refused when the file has ended before it, and each number when
// its line holds none.
#include "savekeep/save_reader.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "retrokit/cp1252.h"
#include "retrokit/decimal.h"
#include "retrokit/numbers.h"

namespace {

// val of a field as the file stores it, without val's general scan for the fields nearly
// every number line holds, between blanks: a whole number of up to 15 digits, which val reads
// as that whole number, or one with a decimal point, which val reads as the nearest real. An
// optional minus sign goes before either. Anything else (a blank field, letters, exponents,
// bytes of Windows-1252 beyond ASCII) takes val's own way. None when val's scan finds no
// number in the field.
std::optional<retrokit::Num> number_of(std::string_view field) {
  const char* p = field.data();
  const char* end = p + field.size();
  while (p < end && *p == ' ') ++p;
  while (end > p && end[-1] == ' ') --end;
  if (p != end) {
    const char* const number = p;
    const bool minus = *p == '-';
    if (minus) ++p;
    const char* const digits = p;
    std::int64_t whole = 0;
    while (p < end && *p >= '0' && *p <= '9' && p - digits < 15) whole = whole * 10 + (*p++ - '0');
    if (p > digits) {
      if (p == end) return retrokit::Num(minus ? -whole : whole);
      if (*p == '.') {
        const char* fraction = ++p;
        while (p < end && *p >= '0' && *p <= '9') ++p;
        if (p == end && p > fraction)
          return retrokit::parse_decimal(
              std::string_view(number, static_cast<std::size_t>(end - number)));
      }
    }
  }
  return retrokit::val_number(retrokit::cp1252_decode(field));
}

}  // namespace

void SaveReader::need_more() const {
  if (rules_.refuse_early_end && in_.eof())
    throw SaveFileError("the file ends before its last record");
}

retrokit::Num SaveReader::number(std::string_view field) const {
  if (const std::optional<retrokit::Num> n = number_of(field)) return *n;
  if (rules_.refuse_non_numbers) throw SaveFileError("a number line holds no number");
  return 0;
}

retrokit::Num SaveReader::num() {
  need_more();
  const retrokit::Num n = number(in_.field_bytes());
  return n.is_whole() ? n : retrokit::vint(n);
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
    const std::string_view line = in_.line_bytes();
    if (line.find(',') == std::string_view::npos) {
      code = number(line);
    } else {
      std::string pointed(line);
      std::replace(pointed.begin(), pointed.end(), ',', '.');
      code = number(pointed);
    }
  } else {
    code = number(in_.field_bytes());
  }
  if (!std::isfinite(code.dbl())) throw SaveFileError("a tile code is not a finite number");
  return code;
}

std::int64_t SaveReader::count(std::int64_t most) {
  const std::int64_t n = num().whole_value();
  if (n < 0 || n > most) throw SaveFileError("a count does not fit its table");
  return n;
}
