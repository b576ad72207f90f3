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

KoFileReader KoFileReader::holding(std::string bytes) {
  KoFileReader reader;
  reader.bytes_ = std::move(bytes);
  return reader;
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

std::string_view KoFileReader::field_bytes() {
  // One pass over the field and its delimiter: a saved game is a hundred thousand of them.
  const char* const all = bytes_.data();
  const char* const stop = all + bytes_.size();
  const char* p = all + pos_;
  while (p < stop && (*p == ' ' || *p == '\t')) ++p;
  const char* b = p;
  const char* e = p;
  if (p < stop && *p == '"') {
    // No escape: the next double quote always closes the field.
    b = p + 1;
    e = b;
    while (e < stop && *e != '"') ++e;
    p = e < stop ? e + 1 : e;
  } else {
    while (p < stop && *p != ',' && *p != '\r' && *p != '\n') ++p;
    e = p;
    while (b < e && is_field_space(static_cast<unsigned char>(*b))) ++b;
    while (e > b && is_field_space(static_cast<unsigned char>(e[-1]))) --e;
  }
  while (p < stop && (*p == ' ' || *p == '\t')) ++p;
  if (p < stop && (*p == ',' || *p == '\n')) {
    ++p;
  } else if (p < stop && *p == '\r') {
    ++p;
    if (p < stop && *p == '\n') ++p;
  }
  pos_ = static_cast<std::size_t>(p - all);
  return std::string_view(b, static_cast<std::size_t>(e - b));
}

}  // namespace retrokit
