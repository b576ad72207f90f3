// The saved-game reader takes the number lines it meets most (plain whole numbers and numbers
// with a decimal point) by a quick way of its own: every line must still read exactly as val
// reads it, rounded down for a number and as it stands for a tile code, and a line that holds
// no number is refused either way.
#include "savekeep/save_reader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "retrokit/file_reader.h"
#include "retrokit/numbers.h"
#include "savekeep/testing/file_bytes.h"

namespace {

namespace fs = std::filesystem;
using retrokit::Num;

// Lines as a saved game holds them, the quick way's own and its edges, and what only val
// reads: exponents, trailing text, a sign of its own, whole numbers past 2^53, blanks inside,
// Windows-1252 bytes beyond ASCII.
// clang-format off
const std::vector<std::string> LINES = {
    " 12 ", "-3 ", " 0 ", "-0 ", " 007 ", " 12.5 ", "-3.5 ", " 0.1 ", " 10.3 ", "-10.25 ", "",
    "   ", "-", "5.", ".5", "-.5", "1e3", " 2.5e-1 ", "12.5x", "+5", "1 2", "--4", "4-", "1.2.3",
    "123456789012345", "-123456789012345", "9007199254740993", "1234567890123456789",
    "0.30000000000000004", "\xA0 7", "7\xB2", "\x80", "ab"};
// clang-format on

// A file of each test's own: the tests run side by side, each in a process of its own. It is
// gone when the test ends.
struct LinesFile {
  std::string path;
  ~LinesFile() {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
};

LinesFile file_of(const std::vector<std::string>& lines) {
  const fs::path path =
      fs::temp_directory_path() / (std::string("tidewrack2-save-reader-") +
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name() +
                                   "-" + std::to_string(::getpid()));
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  write_file(path, bytes);
  return LinesFile{path.string()};
}

void expect_same(const Num& read, const Num& wanted, const std::string& line) {
  EXPECT_EQ(read, wanted) << '"' << line << '"';
  EXPECT_EQ(read.is_real(), wanted.is_real()) << '"' << line << '"';
}

// A saved game refuses a number line in which val finds no number at all.
bool holds_a_number(const std::string& text) {
  return retrokit::val_number(text).has_value();
}

// What val makes of each line, through the file reader's general way, beside the saved-game
// reader's.
TEST(SaveReader, NumberLinesReadAsValRoundedDown) {
  const LinesFile file = file_of(LINES);
  const std::string& path = file.path;
  SaveReader r(path);
  retrokit::KoFileReader general(path);
  for (const std::string& line : LINES) {
    const std::string field = general.input_str();
    if (holds_a_number(field)) {
      expect_same(r.num(), retrokit::vint(retrokit::val(field)), line);
    } else {
      EXPECT_THROW(r.num(), SaveFileError) << '"' << line << '"';
    }
  }
  EXPECT_TRUE(r.eof());
}

TEST(SaveReader, TileCodeLinesReadAsValWithADecimalComma) {
  std::vector<std::string> lines = LINES;
  lines.insert(lines.end(),
               {"10,3", " -4,75 ", "1,2,3", "99999999999999999999", "123456789012345678.5"});
  const LinesFile file = file_of(lines);
  const std::string& path = file.path;
  SaveReader r(path);
  retrokit::KoFileReader general(path);
  for (const std::string& line : lines) {
    std::string pointed = general.line_input();
    std::replace(pointed.begin(), pointed.end(), ',', '.');
    if (holds_a_number(pointed)) {
      expect_same(r.tile(), retrokit::val(pointed), line);
    } else {
      EXPECT_THROW(r.tile(), SaveFileError) << '"' << line << '"';
    }
  }
  EXPECT_TRUE(r.eof());
}

}  // namespace
