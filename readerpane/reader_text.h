#pragma once
// ReaderText: the reading window's text, laid out in lines the width of the window. A line is
// one row on screen: a paragraph longer than the width wraps at a blank (the blanks stay at the
// end of the upper row), or inside a word that is wider than the whole row. Positions count
// characters (code points) from the start of the text; a line break, whichever of CR LF, LF or
// CR the text uses, is one character.
#include <functional>
#include <string>
#include <vector>

class ReaderText {
 public:
  // Width in pixels of a run of characters.
  using Measure = std::function<int(const std::u32string&)>;

  explicit ReaderText(const std::string& utf8 = "");

  // Lays the text out anew for a row width (at least one character stays on every row).
  void wrap(int width, const Measure& measure);

  int size() const { return static_cast<int>(chars_.size()); }
  int line_count() const { return static_cast<int>(lines_.size()); }
  // The line that holds the character at pos (the last line for the end of the text).
  int line_from_char(int pos) const;
  int line_index(int line) const { return lines_.at(line).start; }
  // Characters of the line, its line break not counted.
  int line_length(int line) const { return lines_.at(line).length; }
  std::u32string line_text(int line) const;
  // Whether the line was wrapped, rather than ended by a line break or the end of the text.
  bool wrapped(int line) const { return lines_.at(line).wrapped; }

 private:
  struct Line {
    int start;
    int length;
    bool wrapped;
  };
  std::u32string chars_;
  std::vector<Line> lines_;
};

std::u32string utf8_to_u32(const std::string& utf8);
std::string u32_to_utf8(const std::u32string& text);
// Without the characters Unicode counts as white space at either end.
std::u32string trim_white_space(const std::u32string& text);
