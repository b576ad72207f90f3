#pragma once
// SaveReader: the lines of a saved game as its loader takes them, one record a line. A record
// that the file's revision promises but the file does not hold refuses the whole file, as does
// a number line that holds no number as val reads one (words, "nan", "inf", the bytes of a
// file of another kind) or a number that is not finite: the loader then changes nothing. The land
// dump's records are taken the same way, under its own rules.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "retrokit/errors.h"
#include "retrokit/file_reader.h"
#include "retrokit/num.h"

// A saved game that cannot be taken: it ends too early, or holds what the game cannot hold.
class SaveFileError : public retrokit::Error {
 public:
  using Error::Error;
};

// How a file is taken. A saved game refuses to end early or to hold a number line without a
// number, and reads a tile code as its whole line; the land dump reads past its end, and a
// number line without a number, as zeros and empty texts, and a tile code as a field.
struct ReadRules {
  bool refuse_early_end;
  bool refuse_non_numbers;
  bool tile_is_line;
};
inline constexpr ReadRules SAVED_GAME_RULES{true, true, true};
inline constexpr ReadRules LAND_DUMP_RULES{false, false, false};

class SaveReader {
 public:
  // Reads the whole file at once; a file that cannot be read fails (IOError).
  explicit SaveReader(const std::string& path, ReadRules rules = SAVED_GAME_RULES)
      : in_(path), rules_(rules) {}
  // Reads bytes already read from a file.
  explicit SaveReader(retrokit::KoFileReader in, ReadRules rules = SAVED_GAME_RULES)
      : in_(std::move(in)), rules_(rules) {}

  bool eof() const { return in_.eof(); }
  // The bytes not yet read: a bound on the records still to come, as each takes one at least.
  std::size_t bytes_left() const { return in_.size() - in_.pos(); }
  // The next field read as a number and rounded down (a line "12.5" gives 12, "-3.5" -4).
  retrokit::Num num();
  // A number line read past, whatever it holds.
  void skip_num();
  // The whole next line, unchanged.
  std::string text();
  // A tile code, not rounded: by the saved game's rules the whole line, with a decimal comma
  // read as a point. Either way it must be finite.
  retrokit::Num tile();
  // A count of rows, 0 up to most.
  std::int64_t count(std::int64_t most);

 private:
  void need_more() const;
  retrokit::Num number(std::string_view field) const;
  retrokit::KoFileReader in_;
  ReadRules rules_;
};
