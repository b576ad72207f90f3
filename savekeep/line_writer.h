#pragma once
// LineWriter: the lines of a text file the game writes, gathered in memory so that the file
// is written whole, in one go (write_file_atomically). One print is one line: the text forms
// of its values side by side, then CR LF, in Windows-1252. A number has the frame KoFileWriter
// gives it (" 5 ", "-5 ", " 10.3 "); a text is written as it stands, except that a CR or LF
// inside it becomes a blank, so no text can shift the lines after it.
#include <cstddef>
#include <string>
#include <type_traits>

#include "retrokit/num.h"

class LineWriter {
 public:
  template <typename... Args>
  void print(const Args&... args) {
    (put(args), ...);
    bytes_ += "\r\n";
  }

  // Room for about this many bytes, so a large file is not copied as it grows.
  void reserve(std::size_t bytes) { bytes_.reserve(bytes); }
  // Everything printed so far.
  const std::string& bytes() const { return bytes_; }

 private:
  void put(const std::string& text);
  void put(const char* text) { put(std::string(text)); }
  // A number that cannot be written (NaN, infinity) fails, as with KoFileWriter.
  void put(const retrokit::Num& n);
  void put(double d) { put(retrokit::Num(d)); }
  void put(bool b) { bytes_ += b ? "True" : "False"; }
  template <typename T,
            typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value,
                                    int>::type = 0>
  void put(T v) {
    put(retrokit::Num(v));
  }

  std::string bytes_;
};
