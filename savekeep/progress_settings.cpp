// The settings file, line by line: one list that the writer and the reader both walk, then the
// range checks in the order they are made.
#include "savekeep/progress_settings.h"

#include <cmath>
#include <functional>
#include <vector>

#include "retrokit/file_reader.h"
#include "retrokit/numbers.h"
#include "savekeep/line_writer.h"
#include "savekeep/save_reader.h"

namespace {

using retrokit::KoFileReader;
using retrokit::Num;
using S = ProgressSettings;

struct Line {
  // Lines 1 to 3 are read even past the end of the file (as 0); later lines only while the
  // file lasts. A line that cannot be read leaves its setting as it was.
  bool always;
  std::function<void(LineWriter&, const S&)> write;
  std::function<void(KoFileReader&, S&)> read;
};

// A number rounded down, and what reading it does at once.
Line whole(Num S::*m, std::function<void(Num&)> then = nullptr, bool always = false) {
  return {always, [m](LineWriter& w, const S& s) { w.print(s.*m); },
          [m, then](KoFileReader& r, S& s) {
            s.*m = retrokit::vint(r.input_num());
            if (then) then(s.*m);
          }};
}

const std::vector<Line>& lines() {
  static const std::vector<Line> table = {
      whole(
          &S::sapi,
          [](Num& v) {
            if (v == 2) v = 0;
          },
          true),
      whole(&S::sapirate, nullptr, true),
      // The difficulty as read, fraction and all.
      {true, [](LineWriter& w, const S& s) { w.print(s.difficulty); },
       [](KoFileReader& r, S& s) {
         const Num difficulty = r.input_num();
         if (!std::isfinite(difficulty.dbl())) throw SaveFileError("difficulty is endless");
         s.difficulty = difficulty;
       }},
      {false, [](LineWriter& w, const S& s) { w.print(s.reserved); },
       [](KoFileReader& r, S& s) { s.reserved = r.line_input(); }},
      whole(&S::graphics),
      // A reserved line, always written as 0 and never used.
      {false, [](LineWriter& w, const S&) { w.print(0); },
       [](KoFileReader& r, S&) { r.line_input(); }},
      whole(&S::menusettings),
      whole(&S::musicvolume),
      whole(&S::channel),
      whole(&S::radiomode),
      // Held to the zoom levels only when the line is there.
      whole(&S::zoomlevel,
            [](Num& v) {
              if (v < 0) v = 0;
              if (v > 5) v = 5;
            }),
  };
  return table;
}

bool one_of(const Num& v, std::initializer_list<int> allowed) {
  for (int a : allowed) {
    if (v == a) return true;
  }
  return false;
}

void check(S& s) {
  if (!one_of(s.sapi, {0, 1, 3})) s.sapi = 0;
  if (s.sapirate < -10 || s.sapirate > 10) s.sapirate = 3;
  if (!one_of(s.graphics, {0, 1, 2, 3})) s.graphics = 2;
  if (!one_of(s.menusettings, {0, 1, 2})) s.menusettings = 0;
  if (s.musicvolume < 0 || s.musicvolume > 100) s.musicvolume = 85;
  if (s.radiomode < 0 || s.radiomode > 5) s.radiomode = 0;
}

}  // namespace

std::string write_settings(const ProgressSettings& settings) {
  LineWriter w;
  for (const Line& line : lines()) line.write(w, settings);
  return w.bytes();
}

SettingsRead read_settings(const std::string& path, ProgressSettings start) {
  KoFileReader r(path);
  SettingsRead read{start, nullptr};
  try {
    for (const Line& line : lines()) {
      if (line.always || !r.eof()) line.read(r, read.settings);
    }
  } catch (const retrokit::Error&) {
    read.failure = std::current_exception();
  }
  check(read.settings);
  return read;
}
