#include "retrokit/file_reader.h"

#include <fstream>

#include "retrokit/cp1252.h"
#include "retrokit/errors.h"
#include "retrokit/numbers.h"

namespace retrokit {

namespace {

// White space trimmed from both ends of an unquoted field (0xA0 is the no-break space).
bool is_field_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == 0x0B || c == 0x0C || (c >= 0x1C && c <= 0x1F) || c == 0xA0;
}

}  // namespace

KoFileReader::KoFileReader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw IOError("cannot open " + path);
  // In blocks rather than byte by byte: a large saved game is a few megabytes.
  char block[65536];
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes_.append(block, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw IOError("cannot read " + path);
}

std::string KoFileReader::line_input() {
  if (eof()) return "";
  const std::size_t start = pos_;
  std::size_t end = pos_;
  while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
  if (end == bytes_.size()) {
    pos_ = bytes_.size();
    return cp1252_decode(std::string_view(bytes_).substr(start));
  }
  pos_ = end + 1;
  if (bytes_[end] == '\r' && pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  return cp1252_decode(std::string_view(bytes_).substr(start, end - start));
}

Num KoFileReader::input_num() {
  return val(read_field());
}

std::string KoFileReader::input_str() {
  return read_field();
}

void KoFileReader::skip_blanks() {
  while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
}

std::string KoFileReader::read_field() {
  skip_blanks();
  if (eof()) return "";
  const std::string_view all(bytes_);
  if (bytes_[pos_] == '"') {
    // No escape: the next double quote always closes the field.
    const std::size_t start = pos_ + 1;
    std::size_t close = bytes_.find('"', start);
    if (close == std::string::npos) close = bytes_.size();
    pos_ = close < bytes_.size() ? close + 1 : close;
    skip_delimiter();
    return cp1252_decode(all.substr(start, close - start));
  }
  std::size_t end = pos_;
  while (end < bytes_.size() && bytes_[end] != ',' && bytes_[end] != '\r' && bytes_[end] != '\n')
    ++end;
  std::size_t b = pos_, e = end;
  while (b < e && is_field_space(static_cast<unsigned char>(bytes_[b]))) ++b;
  while (e > b && is_field_space(static_cast<unsigned char>(bytes_[e - 1]))) --e;
  pos_ = end;
  skip_delimiter();
  return cp1252_decode(all.substr(b, e - b));
}

void KoFileReader::skip_delimiter() {
  skip_blanks();
  if (eof()) return;
  const char c = bytes_[pos_];
  if (c == ',' || c == '\n') {
    ++pos_;
  } else if (c == '\r') {
    ++pos_;
    if (pos_ < bytes_.size() && bytes_[pos_] == '\n') ++pos_;
  }
}

}  // namespace retrokit
