#pragma once
// Where the text input box stands in the window and how its prompt wraps.
#include <functional>
#include <string>
#include <vector>

struct InputBoxLayout {
  int x, y, width, height;
  // Top of the white entry field.
  int entry_y;
};

// The box for a window of w by h pixels: centred, 560 wide or 20 pixels short of each side
// when the window is narrower, 140 high.
InputBoxLayout input_box_layout(int w, int h);

// The prompt's words (split at every single blank) wrapped into lines no wider than max_width
// as measure gives it; a word wider than that stands alone on its line.
std::vector<std::string> wrap_prompt(const std::string& prompt, int max_width,
                                     const std::function<int(const std::string&)>& measure);
