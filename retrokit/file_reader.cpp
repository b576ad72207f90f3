#include "retrokit/file_reader.h"

#include <algorithm>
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
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) throw IOError("cannot open " + path);
  // In one read where the size is known: a large saved game is about a megabyte, and growing
  // the text block by block would hold one and a half of it at once.
  const std::streamoff size = in.tellg();
  if (size > 0) {
    bytes_.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(bytes_.data(), size);
    bytes_.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) throw IOError("cannot read " + path);
  }
  // Whatever is there beyond the size first seen (a file that grows, or one without a size).
  char block[65536];
  in.clear();
  while (in.read(block, sizeof block) || in.gcount() > 0) {
    bytes_.append(block, static_cast<std::size_t>(in.gcount()));
  }
  if (in.bad()) throw IOError("cannot read " + path);
}

std::string KoFileReader::line_input() {
  return cp1252_decode(line_bytes());
}

std::string_view KoFileReader::line_bytes() {
  if (eof()) return {};
  const char* const all = bytes_.data();
  const char* const stop = all + bytes_.size();
  const char* const start = all + pos_;
  const char* end = start;
  while (end < stop && *end != '\r' && *end != '\n') ++end;
  pos_ = static_cast<std::size_t>(end - all);
  if (end < stop) {
    ++pos_;
    if (*end == '\r' && end + 1 < stop && end[1] == '\n') ++pos_;
  }
  return std::string_view(start, static_cast<std::size_t>(end - start));
}

Num KoFileReader::input_num() {
  return val(input_str());
}

std::string KoFileReader::input_str() {
  return cp1252_decode(field_bytes());
}

void KoFileReader::skip_blanks() {
  while (pos_ < bytes_.size() && (bytes_[pos_] == ' ' || bytes_[pos_] == '\t')) ++pos_;
}

std::string_view KoFileReader::field_bytes() {
  skip_blanks();
  if (eof()) return {};
  const char* const all = bytes_.data();
  const char* const stop = all + bytes_.size();
  if (all[pos_] == '"') {
    // No escape: the next double quote always closes the field.
    const std::size_t start = pos_ + 1;
    const std::size_t close = std::min(bytes_.find('"', start), bytes_.size());
    pos_ = close < bytes_.size() ? close + 1 : close;
    skip_delimiter();
    return std::string_view(all + start, close - start);
  }
  const char* end = all + pos_;
  while (end < stop && *end != ',' && *end != '\r' && *end != '\n') ++end;
  const char* b = all + pos_;
  const char* e = end;
  while (b < e && is_field_space(static_cast<unsigned char>(*b))) ++b;
  while (e > b && is_field_space(static_cast<unsigned char>(e[-1]))) --e;
  pos_ = static_cast<std::size_t>(end - all);
  skip_delimiter();
  return std::string_view(b, static_cast<std::size_t>(e - b));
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
