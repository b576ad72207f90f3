#pragma once
// KoFileWriter: writes one of the game's text files line by line, in Windows-1252 with CR LF
// line ends. A number goes out framed by its sign position and a trailing blank (" 5 ",
// "-5 "), a text unchanged, so a file of one value a line reads back through KoFileReader.
//
// The writer owns its file: leaving the scope that made it closes the file, also when a
// failure ends the scope, and every line printed before is in the file.
#include <cstdio>
#include <initializer_list>
#include <string>

#include "retrokit/value.h"

namespace retrokit {

class KoFileWriter {
 public:
  // Opens the file anew (emptied) or, with append, after its present content; a file that
  // cannot be opened fails (IOError).
  explicit KoFileWriter(const std::string& path, bool append = false);
  // Closes the file if it is still open; a failure to close is dropped here, so call close()
  // to hear of it.
  ~KoFileWriter();
  KoFileWriter(const KoFileWriter&) = delete;
  KoFileWriter& operator=(const KoFileWriter&) = delete;

  // Writes the text forms of all values side by side, then CR LF, in one write. All texts
  // are formed first: a value that cannot be written (NaN, infinity) fails and writes nothing.
  template <typename... Args>
  void print(const Args&... args) {
    print_values({Value(args)...});
  }
  void print_values(std::initializer_list<Value> values);

  // Closes the file; a second call does nothing. Printing after it fails.
  void close();

  // The text one value is written as: "True"/"False"; a number in its frame, a real without
  // fraction below 1e15 as a whole number, any other real in its shortest form ("1e+16");
  // anything else in its text form, unframed.
  static std::string fmt(const Value& v);

 private:
  std::string path_;
  std::FILE* f_ = nullptr;
};

}  // namespace retrokit
