#pragma once
// Taking a bracket string ("[T=2][BOW][ARROWSx2][TIMEx3.75]") apart, group by group. Every
// reader of the job engine walks a string the same way, so that they all see the same tokens.
#include <string>

#include "retrokit/num.h"

namespace fieldwork {

// The token of the first group: the text before the first "]" less its first character,
// empty when the string holds no "]".
std::string first_token(const std::string& s);

// Takes the first group off rest and returns its token. rest loses everything up to and
// including its first "]"; a rest with no "]" left is used up, so every walk ends, whatever
// a damaged saved game holds.
std::string take_group(std::string& rest);

// An item token split at its first "x" into the code and the count text; the count text is
// empty when the token has no "x".
struct CountedCode {
  std::string code;
  std::string count;
  bool has_count = false;
};
CountedCode split_count(const std::string& token);

// The number a text of a token holds, read as the game reads every number in a string.
retrokit::Num number_in(const std::string& text);

// How many of its item a requirement token asks for: 1 when it has no count, and a count
// written with a leading "n" is negative. Qualifying and starting a job must read it alike.
retrokit::Num needed_count(const CountedCode& token);

inline bool starts_with(const std::string& s, const char* prefix) {
  return s.rfind(prefix, 0) == 0;
}

}  // namespace fieldwork
