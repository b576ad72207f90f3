/*
 * Gives each land whose name is blank the first default name no land bears. Names already in use
 * are gathered over all lands before any is handed out, so a blank land cannot take the name of a
 * land after it.
 */
#include <set>
#include <string>

#include "game/game.h"
#include "retrokit/charclass.h"
#include "retrokit/text.h"
#include "retrokit/utf8.h"

namespace {

std::string trimmed(const std::string& s) {
  std::size_t begin = 0, end = 0, i = 0;
  bool seen = false;
  while (i < s.size()) {
    const auto d = retrokit::utf8::decode_at(s, i);
    if (!(d.valid && retrokit::is_numeric_space(d.cp))) {
      if (!seen) begin = i;
      seen = true;
      // The end moves only past text, so inner spaces survive: "Home stead" stays whole.
      end = i + d.len;
    }
    i += d.len;
  }
  return seen ? s.substr(begin, end - begin) : std::string();
}

// Names are told apart without regard to letter case or to white space at either end.
std::string name_key(const std::string& name) {
  return retrokit::lcase(trimmed(name));
}

bool blank(const std::string& name) {
  return trimmed(name).empty();
}

}  // namespace

void PlotsMixin::ensure_plot_names() {
  _ensure_plot_arrays();
  Game& g = self();
  std::set<std::string> taken;
  for (Num t = 1; t <= g.plots; t += 1) {
    if (!blank(g.plot[t])) taken.insert(name_key(g.plot[t]));
  }
  for (Num t = 1; t <= g.plots; t += 1) {
    if (!blank(g.plot[t])) continue;
    std::string candidate = DEFAULT_PLOT_NAME;
    for (int n = 2; taken.count(name_key(candidate)); ++n) {
      candidate = DEFAULT_PLOT_NAME + std::to_string(n);
    }
    g.plot[t] = candidate;
    // Without this, two blank lands would both become "Homestead"; with it the second becomes
    // "Homestead2".
    taken.insert(name_key(candidate));
  }
}
