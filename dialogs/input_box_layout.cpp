/*
 * Works out where the input box goes and how its prompt breaks into lines. Both functions are
 * pure: the text width comes from the caller's measure, so no font or window is needed here.
 */
#include "dialogs/input_box_layout.h"

InputBoxLayout input_box_layout(int w, int h) {
  const int width = w - 40 < 560 ? w - 40 : 560;
  // An 800 by 600 window gives x 120, y 230 and entry_y 336.
  const int height = 140;
  // Halves round down, also for a window lower than the box.
  const auto half = [](int v) { return v >= 0 ? v / 2 : -((1 - v) / 2); };
  const int y = half(h - height);
  return {half(w - width), y, width, height, y + height - 34};
}

namespace {

std::string trimmed(const std::string& s) {
  const char* blanks = " \t\r\n\f\v";
  const auto first = s.find_first_not_of(blanks);
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(blanks) - first + 1);
}

}  // namespace

std::vector<std::string> wrap_prompt(const std::string& prompt, int max_width,
                                     const std::function<int(const std::string&)>& measure) {
  std::vector<std::string> words;
  std::string::size_type start = 0;
  for (;;) {
    const auto blank = prompt.find(' ', start);
    words.push_back(prompt.substr(start, blank - start));
    if (blank == std::string::npos) break;
    start = blank + 1;
  }
  std::vector<std::string> lines;
  std::string current;
  for (const std::string& word : words) {
    const std::string trial = trimmed(current + " " + word);
    // The test for an empty current lets an overwide word through without a blank line before it.
    // Doubled blanks give empty words, which trimming drops.
    if (measure(trial) > max_width && !current.empty()) {
      lines.push_back(current);
      current = word;
    } else {
      current = trial;
    }
  }
  lines.push_back(current);
  return lines;
}
