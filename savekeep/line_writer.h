#pragma once
// LineWriter: the lines of a text file the game writes, gathered in memory so that the file
// is written whole, in one go (write_file_atomically). One print is one line: the text forms
// of its values side by side, then CR LF, in Windows-1252. A number has the frame KoFileWriter
// gives it (" 5 ", "-5 ", " 10.3 "); a text is written as it stands, except that a CR or LF
// inside it becomes a blank, so no text can shift the lines after it.
#include <string>

#include "retrokit/value.h"

class LineWriter {
 public:
  template <typename... Args>
  void print(const Args&... args) {
    (put(retrokit::Value(args)), ...);
    bytes_ += "\r\n";
  }

  // Everything printed so far.
  const std::string& bytes() const { return bytes_; }

 private:
  // A number that cannot be written (NaN, infinity) fails, as with KoFileWriter.
  void put(const retrokit::Value& v);
  std::string bytes_;
};
