#pragma once
// StoryLabel: the record of the story text box. The menus fill text and call setfocus, which
// hands the text to the show function given at construction (the game opens its reading
// window with it). Only text is ever read; the other fields record the box's state.
#include <functional>
#include <string>

#include "retrokit/num.h"

class StoryLabel {
 public:
  using ShowFunction = std::function<void(const std::string&)>;

  explicit StoryLabel(ShowFunction show = nullptr) : _show(std::move(show)) {}

  std::string text;
  bool visible = false;
  retrokit::Num top;
  retrokit::Num left;
  retrokit::Num width;
  retrokit::Num height;
  retrokit::Num font_size = 8.25;
  ShowFunction _show;

  // Hands the current text, empty or not, to the show function; changes no field.
  void setfocus() {
    // A copy: the show function may run the game, which is free to refill the label.
    if (_show) _show(std::string(text));
  }
};
