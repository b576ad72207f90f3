// SaveReader: each record is refused when the file has ended before it.
#include "savekeep/save_reader.h"

#include <algorithm>
#include <cmath>

#include "retrokit/numbers.h"

void SaveReader::need_more() const {
  if (rules_.refuse_early_end && in_.eof())
    throw SaveFileError("the file ends before its last record");
}

retrokit::Num SaveReader::num() {
  need_more();
  return retrokit::vint(in_.input_num());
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
    code = retrokit::val(line);
  } else {
    code = in_.input_num();
  }
  if (!std::isfinite(code.dbl())) throw SaveFileError("a tile code is not a finite number");
  return code;
}

std::int64_t SaveReader::count(std::int64_t most) {
  const std::int64_t n = num().whole_value();
  if (n < 0 || n > most) throw SaveFileError("a count does not fit its table");
  return n;
}
