#include "retrokit/cp1252.h"

#include "retrokit/utf8.h"

namespace retrokit {

namespace {

constexpr char32_t kUndefined = 0xFFFD;

// The characters of the bytes 0x80 to 0x9F; from 0xA0 on a byte is its own code point.
constexpr char32_t kHighControls[32] = {
    0x20AC,     kUndefined, 0x201A, 0x0192, 0x201E, 0x2026,     0x2020, 0x2021,
    0x02C6,     0x2030,     0x0160, 0x2039, 0x0152, kUndefined, 0x017D, kUndefined,
    kUndefined, 0x2018,     0x2019, 0x201C, 0x201D, 0x2022,     0x2013, 0x2014,
    0x02DC,     0x2122,     0x0161, 0x203A, 0x0153, kUndefined, 0x017E, 0x0178,
};

char encode_char(char32_t cp) {
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<char>(cp);
  if (cp != kUndefined) {
    for (int i = 0; i < 32; ++i) {
      if (kHighControls[i] == cp) return static_cast<char>(0x80 + i);
    }
  }
  return '?';
}

}  // namespace

char32_t cp1252_char(unsigned char byte) {
  return byte >= 0x80 && byte < 0xA0 ? kHighControls[byte - 0x80] : byte;
}

std::string cp1252_decode(std::string_view bytes) {
  // Plain ASCII, as nearly every line of the game's files is, reads as it stands.
  bool ascii = true;
  for (char b : bytes) ascii = ascii && static_cast<unsigned char>(b) < 0x80;
  if (ascii) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const auto u = static_cast<unsigned char>(b);
    if (u < 0x80) {
      out.push_back(b);
    } else {
      utf8::append(out, cp1252_char(u));
    }
  }
  return out;
}

std::string cp1252_encode(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const utf8::Decoded d = utf8::decode_at(text, i);
    out.push_back(d.valid ? encode_char(d.cp) : '?');
    i += d.len;
  }
  return out;
}

}  // namespace retrokit
