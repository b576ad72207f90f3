#pragma once
// Walking UTF-8 texts one character (code point) at a time. Every position the game's text
// helpers give or take counts characters, so all of them cut texts through these.
//
// A byte that does not start a well-formed sequence counts as one character of its own and is
// kept as it is, so a stray byte never makes a helper fail or lose text.
#include <cstddef>
#include <string>
#include <string_view>

namespace retrokit::utf8 {

struct Decoded {
  char32_t cp;      // the code point, or the stray byte itself when !valid
  std::size_t len;  // bytes taken
  bool valid;
};

// The character that starts at byte i (i < s.size()).
Decoded decode_at(std::string_view s, std::size_t i);

void append(std::string& out, char32_t cp);

// Number of characters in s.
std::size_t length(std::string_view s);

// Byte offset where character n (0-based) starts; s.size() when n is at or past the end.
std::size_t offset_of(std::string_view s, std::size_t n);

// Number of characters that start before byte offset b.
std::size_t index_of(std::string_view s, std::size_t b);

}  // namespace retrokit::utf8
