#pragma once
// Play through the menus on the shared headless game: keys go in as the keyboard dispatcher
// hands them to an open menu, and what the player hears comes out as a list of lines.
#include <initializer_list>
#include <string>
#include <vector>

#include "game/testing/headless_game.h"

struct Key {
  int code;
  int mask = 0;
};

inline constexpr Key UP{38}, DOWN{40}, LEFT{37}, RIGHT{39}, ENTER{13}, SHIFT_ENTER{13, 1},
    CTRL_ENTER{13, 2}, ESC{27}, R_KEY{82}, REFRESH{-1, -1};

// Synth menus: every menu line is read out, so a test hears all of them.
struct MenuPlay {
  HeadlessGame g;
  std::size_t heard_up_to = 0;

  MenuPlay() { g->menusettings = 2; }

  // Every line spoken since the last call, without its output mark.
  std::vector<std::string> heard() {
    std::vector<std::string> out;
    auto& t = g.transcript();
    for (; heard_up_to < t.size(); ++heard_up_to) {
      const std::string& line = t[heard_up_to];
      if (line.rfind("SAY ", 0) == 0) out.push_back(line.substr(6));
    }
    return out;
  }
  std::vector<std::string> press(std::initializer_list<Key> keys) {
    heard();
    sounds();
    for (const Key& k : keys) g->menus(k.code, k.mask);
    return heard();
  }
  // The sounds played since the last call to sounds(), by their path below the program folder.
  std::size_t played_up_to = 0;
  std::vector<std::string> sounds() {
    std::vector<std::string> out;
    auto& t = g.transcript();
    const std::string mark = "SOUND " + g->app;
    for (; played_up_to < t.size(); ++played_up_to) {
      const std::string& line = t[played_up_to];
      if (line.rfind(mark, 0) == 0) out.push_back(line.substr(mark.size()));
    }
    return out;
  }
  // The last line heard after pressing the keys.
  std::string last(std::initializer_list<Key> keys) {
    std::vector<std::string> lines = press(keys);
    return lines.empty() ? std::string() : lines.back();
  }
};
