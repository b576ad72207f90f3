#include "retrokit/casemap.h"

#include <algorithm>

#include "retrokit/utf8.h"

namespace retrokit {

namespace {

// A run of capitals [first, last] whose small letters are a fixed distance away.
struct Block {
  char32_t first, last;
  char32_t delta;  // small = capital + delta
};
// A run where capital and small letters alternate: capital at first, first + 2, ..., last,
// each followed by its small letter.
struct Pairs {
  char32_t first, last;
};
// One capital and its small letter.
struct Single {
  char32_t upper, lower;
};

constexpr Block kBlocks[] = {
    {0x0041, 0x005A, 32}, {0x00C0, 0x00D6, 32}, {0x00D8, 0x00DE, 32}, {0x0388, 0x038A, 37},
    {0x038E, 0x038F, 63}, {0x0391, 0x03A1, 32}, {0x03A3, 0x03AB, 32}, {0x0400, 0x040F, 80},
    {0x0410, 0x042F, 32}, {0x0531, 0x0556, 48}, {0xFF21, 0xFF3A, 32},
};

constexpr Pairs kPairs[] = {
    {0x0100, 0x012E}, {0x0132, 0x0136}, {0x0139, 0x0147}, {0x014A, 0x0176},
    {0x0179, 0x017D}, {0x0460, 0x0480}, {0x048A, 0x04BE}, {0x04C1, 0x04CD},
    {0x04D0, 0x052E}, {0x1E00, 0x1E94}, {0x1EA0, 0x1EFE},
};

constexpr Single kSingles[] = {
    {0x0178, 0x00FF}, {0x0386, 0x03AC}, {0x038C, 0x03CC}, {0x0191, 0x0192}, {0x04C0, 0x04CF},
};

// Small letters whose capital is not their pair in the tables above.
constexpr Single kExtraUpper[] = {
    {0x0049, 0x0131},  // dotless i
    {0x0053, 0x017F},  // long s
    {0x039C, 0x00B5},  // micro sign
    {0x03A3, 0x03C2},  // final sigma
};

// Capitals whose small letter is not their pair in the tables above.
constexpr Single kExtraLower[] = {
    {0x1E9E, 0x00DF},  // capital sharp s
};

constexpr char32_t kCapitalSigma = 0x03A3;
constexpr char32_t kFinalSigma = 0x03C2;

char32_t simple_lower(char32_t cp) {
  if (cp < 0x80) return (cp >= 'A' && cp <= 'Z') ? cp + 32 : cp;
  for (const Block& b : kBlocks) {
    if (cp >= b.first && cp <= b.last) return cp + b.delta;
  }
  for (const Pairs& p : kPairs) {
    if (cp >= p.first && cp <= p.last && (cp - p.first) % 2 == 0) return cp + 1;
  }
  for (const Single& s : kSingles) {
    if (cp == s.upper) return s.lower;
  }
  for (const Single& s : kExtraLower) {
    if (cp == s.upper) return s.lower;
  }
  return cp;
}

char32_t simple_upper(char32_t cp) {
  if (cp < 0x80) return (cp >= 'a' && cp <= 'z') ? cp - 32 : cp;
  for (const Block& b : kBlocks) {
    if (cp >= b.first + b.delta && cp <= b.last + b.delta) return cp - b.delta;
  }
  for (const Pairs& p : kPairs) {
    if (cp > p.first && cp <= p.last + 1 && (cp - p.first) % 2 == 1) return cp - 1;
  }
  for (const Single& s : kSingles) {
    if (cp == s.lower) return s.upper;
  }
  for (const Single& s : kExtraUpper) {
    if (cp == s.lower) return s.upper;
  }
  return cp;
}

bool is_cased(char32_t cp) {
  return simple_lower(cp) != cp || simple_upper(cp) != cp || cp == 0x00DF || cp == 0x0149;
}

// Calls f(cp, valid, raw bytes) for every character of s.
template <typename F>
void each_char(std::string_view s, F f) {
  for (std::size_t i = 0; i < s.size();) {
    const utf8::Decoded d = utf8::decode_at(s, i);
    f(d, s.substr(i, d.len));
    i += d.len;
  }
}

}  // namespace

std::string to_upper(std::string_view s) {
  // Item codes and most texts are plain ASCII, where only a to z change.
  if (std::all_of(s.begin(), s.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    std::string out(s);
    for (char& c : out) {
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
  }
  std::string out;
  out.reserve(s.size());
  each_char(s, [&](const utf8::Decoded& d, std::string_view raw) {
    if (!d.valid) {
      out += raw;
    } else if (d.cp == 0x00DF) {
      out += "SS";
    } else if (d.cp == 0x0149) {  // n preceded by apostrophe
      utf8::append(out, 0x02BC);
      out += 'N';
    } else {
      utf8::append(out, simple_upper(d.cp));
    }
  });
  return out;
}

std::string to_lower(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  char32_t prev = 0;
  bool prev_valid = false;
  for (std::size_t i = 0; i < s.size();) {
    const utf8::Decoded d = utf8::decode_at(s, i);
    const std::size_t next = i + d.len;
    if (!d.valid) {
      out += s.substr(i, d.len);
    } else if (d.cp == 0x0130) {  // capital I with dot keeps its dot as a combining mark
      out += 'i';
      utf8::append(out, 0x0307);
    } else if (d.cp == kCapitalSigma) {
      bool followed_by_letter = false;
      if (next < s.size()) {
        const utf8::Decoded n = utf8::decode_at(s, next);
        followed_by_letter = n.valid && is_cased(n.cp);
      }
      const bool ends_word = prev_valid && is_cased(prev) && !followed_by_letter;
      utf8::append(out, ends_word ? kFinalSigma : simple_lower(d.cp));
    } else {
      utf8::append(out, simple_lower(d.cp));
    }
    prev = d.cp;
    prev_valid = d.valid;
    i = next;
  }
  return out;
}

}  // namespace retrokit
