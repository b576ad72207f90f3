// Times in words and in short form, and the quartering of the catalogue's running times.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

using retrokit::cat;
using retrokit::Num;

namespace {

struct TimeSplit {
  Num hours = 0;
  Num minutes = 0;
  Num seconds;
};

TimeSplit split_seconds(Num seconds) {
  TimeSplit t;
  if (seconds >= Num(3600)) {
    t.hours = retrokit::vint(seconds / 3600);
    seconds -= t.hours * 3600;
  }
  if (seconds >= Num(60)) {
    t.minutes = retrokit::vint(seconds / 60);
    seconds -= t.minutes * 60;
  }
  t.seconds = seconds;
  return t;
}

// One piece of a time in words: nothing below 1, the singular word for exactly 1.
std::string in_words(const Num& value, const char* one, const char* many) {
  if (value < Num(1)) return "";
  return cat(value, value == Num(1) ? one : many);
}

std::string in_short(const Num& value, const char* unit) {
  return value < Num(1) ? "" : cat(value, unit);
}

}  // namespace

std::string TextMixin::saytime(const Num& temp) const {
  const TimeSplit t = split_seconds(temp);
  return in_words(t.hours, " hour ", " hours ") + in_words(t.minutes, " minute ", " minutes ") +
         in_words(t.seconds, " second", " seconds");
}

std::string TextMixin::saytime2(const Num& temp) const {
  const TimeSplit t = split_seconds(temp);
  return in_short(t.hours, "h ") + in_short(t.minutes, "m ") + in_short(t.seconds, "s");
}

void TextMixin::adjusttime() {
  Game& g = self();
  for (Num row = 1; row <= g.jobs; row += 1) {
    std::string& requires = g.requires[row];
    // Only whole minutes up to 600 are matched; a row is shortened once per call.
    for (int i = 1; i <= 600; ++i) {
      const std::string time = cat("[TIMEx", i, "]");
      if (retrokit::instr(requires, time) > 0) {
        requires =
            retrokit::replace(requires, time, cat("[TIMEx", retrokit::vround(Num(i) / 4, 2), "]"));
        break;
      }
    }
  }
}
