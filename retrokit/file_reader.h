#pragma once
// KoFileReader: reads one of the game's text files whole and hands it out as lines or as
// fields separated by commas and line ends. Files are Windows-1252 and may end their lines
// with CR LF, a lone CR or a lone LF. Reads past the end give "" or 0, never a failure, so a
// file cut short loads with empty texts and zeros.
#include <cstddef>
#include <string>
#include <string_view>

#include "retrokit/num.h"

namespace retrokit {

class KoFileReader {
 public:
  // Reads the whole file and closes it again; a file that cannot be read fails (IOError).
  explicit KoFileReader(const std::string& path);
  // Hands out bytes already read from a file, as it would that file.
  static KoFileReader holding(std::string bytes);

  // True when nothing is left to read.
  bool eof() const { return pos_ >= bytes_.size(); }
  // The rest of the current line, exactly as stored (blanks, commas and quotes kept).
  std::string line_input();
  // The next field read as a number with val: " 12 " gives 12, "3.5x" 3.5, "" 0.
  Num input_num();
  // The next field: up to a comma or line end with white space trimmed, or everything
  // between two double quotes, unchanged.
  std::string input_str();
  // line_input and input_str as the file stores them, not yet decoded from Windows-1252, for
  // readers that take most lines as plain ASCII without a copy. Valid while the reader lives.
  std::string_view line_bytes();
  std::string_view field_bytes();

  // The position of the next byte to read; it only moves forward.
  std::size_t pos() const { return pos_; }
  std::size_t size() const { return bytes_.size(); }

 private:
  KoFileReader() = default;
  std::string bytes_;  // the file as stored; decoded as each line or field is handed out
  std::size_t pos_ = 0;
};

}  // namespace retrokit
