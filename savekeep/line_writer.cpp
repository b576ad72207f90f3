// LineWriter: the text forms of values, with the common ones (whole numbers, plain ASCII texts)
// written without a detour, since a large saved game has a few hundred thousand lines.
#include "savekeep/line_writer.h"

#include <charconv>

#include "retrokit/cp1252.h"
#include "retrokit/file_writer.h"

void LineWriter::put(const retrokit::Value& v) {
  if (v.is_num() && v.as_num().is_whole()) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, v.as_num().raw_int()).ptr;
    if (digits[0] != '-') bytes_ += ' ';
    bytes_.append(digits, end);
    bytes_ += ' ';
    return;
  }
  std::string text = retrokit::KoFileWriter::fmt(v);
  bool ascii = true;
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
    if (static_cast<unsigned char>(c) >= 0x80) ascii = false;
  }
  bytes_ += ascii ? text : retrokit::cp1252_encode(text);
}
