// LineWriter: the text forms of values, with the common ones (whole numbers, plain ASCII texts)
// written without a detour, since a large saved game has a few hundred thousand lines.
#include "savekeep/line_writer.h"

#include <charconv>

#include "retrokit/cp1252.h"
#include "retrokit/file_writer.h"

void LineWriter::put(const retrokit::Num& n) {
  if (n.is_real()) {
    bytes_ += retrokit::KoFileWriter::fmt(retrokit::Value(n));
    return;
  }
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, n.raw_int()).ptr;
  if (digits[0] != '-') bytes_ += ' ';
  bytes_.append(digits, end);
  bytes_ += ' ';
}

void LineWriter::put(const std::string& text) {
  const std::size_t start = bytes_.size();
  bool ascii = true;
  for (char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
  bytes_ += ascii ? text : retrokit::cp1252_encode(text);
  for (std::size_t i = start; i < bytes_.size(); ++i) {
    if (bytes_[i] == '\r' || bytes_[i] == '\n') bytes_[i] = ' ';
  }
}
