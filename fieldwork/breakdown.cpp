// breakdown: the item codes a bracket string names, gathered in list3.
#include "fieldwork/bracket_walk.h"
#include "game/game.h"

// Codes are added to whatever list3 already holds, so several strings can be gathered into one
// list.
void SimMixin::breakdown(const std::string& tempmrequires) {
  using fieldwork::starts_with;
  Game& g = self();
  std::string rest = tempmrequires;
  while (!rest.empty()) {
    std::string w = fieldwork::take_group(rest);
    if (starts_with(w, "TIMEx")) continue;
    if (w.find('+') != std::string::npos) continue;
    std::size_t pct = w.find('%');
    // The chance goes before the star, since it stands first: "80%*W.SHOVEL" becomes "*W.SHOVEL",
    // then "W.SHOVEL". Likewise "75%CLAYx1-2" ends as "CLAY".
    if (pct != std::string::npos) w.erase(0, pct + 1);
    if (starts_with(w, "*")) w.erase(0, 1);
    std::string code = fieldwork::split_count(w).code;
    bool known = false;
    for (int i = 0; i < g.list3.listcount(); ++i) {
      if (g.list3.list(i) == code) {
        known = true;
        break;
      }
    }
    if (!known) g.list3.additem(code);
  }
}
