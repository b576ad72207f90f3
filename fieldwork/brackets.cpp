// Bracket strings: the tokenizer every reader shares, and breakdown.
#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "retrokit/numbers.h"

namespace fieldwork {

namespace {

// Bytes taken by the UTF-8 character that starts with byte c (a stray byte counts as one).
std::size_t char_bytes(unsigned char c) {
  if (c >= 0xF0) return 4;
  if (c >= 0xE0) return 3;
  if (c >= 0xC0) return 2;
  return 1;
}

}  // namespace

std::string first_token(const std::string& s) {
  std::size_t p = s.find(']');
  if (p == std::string::npos || p == 0) return "";
  // "]" never stands inside a UTF-8 sequence, so the head ends on a character boundary.
  std::size_t skip = char_bytes(static_cast<unsigned char>(s[0]));
  if (skip >= p) return "";
  return s.substr(skip, p - skip);
}

std::string take_group(std::string& rest) {
  std::string token = first_token(rest);
  std::size_t p = rest.find(']');
  if (p == std::string::npos) {
    rest.clear();
  } else {
    rest.erase(0, p + 1);
  }
  return token;
}

retrokit::Num number_in(const std::string& text) {
  return retrokit::val(text);
}

CountedCode split_count(const std::string& token) {
  CountedCode out;
  std::size_t x = token.find('x');
  if (x == std::string::npos) {
    out.code = token;
  } else {
    out.code = token.substr(0, x);
    out.count = token.substr(x + 1);
    out.has_count = true;
  }
  return out;
}

retrokit::Num needed_count(const CountedCode& token) {
  if (!token.has_count) return 1;
  if (starts_with(token.count, "n")) return number_in("-" + token.count.substr(1));
  return number_in(token.count);
}

}  // namespace fieldwork

std::string SimMixin::nextbracket(const std::string& tempm) const {
  return fieldwork::first_token(tempm);
}
