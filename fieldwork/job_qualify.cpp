// Whether a job can start now on a land, cell and layer: the stage gate, the cow perk, the
// goblin rule, then every condition and input of the job's requirement string.
#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "retrokit/text.h"

using fieldwork::number_in;
using fieldwork::starts_with;
using retrokit::Num;

int SimMixin::stagecheck(const Num& z) {
  Game& g = self();
  const std::string& r = g.requires[z];
  std::size_t p = r.find("STAGE=");
  if (p == std::string::npos) return 1;
  std::string rest = r.substr(p + 6);
  std::size_t close = rest.find(']');
  rest = close == std::string::npos ? std::string() : rest.substr(0, close);
  return number_in(rest) <= g.stage ? 1 : 0;
}

namespace {

const Num kGoblins = 15;

bool is_goblin_attack(const std::string& name) {
  return name == "Send a slave to attack goblins" || name == "Send a pikeman to attack goblins" ||
         name == "Send a knight to attack goblins";
}

bool is_passage(const Num& d) {
  return d == 2 || d == 3 || d == 18;
}

// A surface code misses the cell value v unless it equals it or both lie on the same side
// of a whole step from zero (so "0" takes every value from 0 up to 1, grass and tall grass).
bool code_misses(const std::string& c, const Num& v) {
  Num n = number_in(c);
  return retrokit::vint(n + v) != 0 && n != v;
}

bool surface_condition_holds(const std::string& codes, const Num& v) {
  std::size_t s1 = codes.find('/');
  std::string c1 = codes.substr(0, s1);
  std::string c2, c3;
  if (s1 != std::string::npos) {
    std::size_t s2 = codes.find('/', s1 + 1);
    c2 = codes.substr(s1 + 1, s2 == std::string::npos ? std::string::npos : s2 - s1 - 1);
    if (s2 != std::string::npos) c3 = codes.substr(s2 + 1);
  }
  if (c2.empty()) {
    if (code_misses(c1, v)) return false;
    // Tall grass alone is not grass.
    return !(v == 0 && number_in(c1) == 0.1);
  }
  if (c3.empty()) return !(code_misses(c1, v) && code_misses(c2, v));
  return !(code_misses(c1, v) && code_misses(c2, v) && code_misses(c3, v));
}

}  // namespace

int SimMixin::jobqualify(const Num& t, const Num& tempselected, const Num& tempa, const Num& tempb,
                         const Num& tempc) {
  Game& g = self();
  if (stagecheck(t) == 0) return 0;
  const std::string& name = g.job[t];
  if ((g.perk1[1] == 7 || g.perk2[1] == 7) && name == "Slaughter cow") return 0;

  if (tempc == 1) {
    auto& board = g.tile[tempselected];
    if (board[tempa][tempb] == kGoblins) {
      if (!is_goblin_attack(name)) return 0;
    } else if (board[tempa - 1][tempb] == kGoblins || board[tempa + 1][tempb] == kGoblins ||
               board[tempa][tempb - 1] == kGoblins || board[tempa][tempb + 1] == kGoblins) {
      return 0;
    }
  }

  std::string rest = g.requires[t];
  int q = 1;
  while (!rest.empty() && q == 1) {
    std::string w = fieldwork::take_group(rest);
    if (starts_with(w, "STAGE=")) continue;
    if (starts_with(w, "T=")) {
      if (!surface_condition_holds(w.substr(2), g.tile[tempselected][tempa][tempb])) q = 0;
      if (tempc == 2) q = 0;  // no surface condition is met underground
      continue;
    }
    if (starts_with(w, "D=")) {
      auto& under = g.dirt[tempselected];
      const Num d = under[tempa][tempb];
      if (number_in(w.substr(2)) != d) return 0;
      if (tempc == 1) q = 0;  // nor an underground one on the surface
      if (!is_passage(d) && !is_passage(under[tempa - 1][tempb]) &&
          !is_passage(under[tempa + 1][tempb]) && !is_passage(under[tempa][tempb - 1]) &&
          !is_passage(under[tempa][tempb + 1])) {
        q = 0;
      }
      continue;
    }
    if (starts_with(w, "TIMEx")) continue;
    const fieldwork::CountedCode cc = fieldwork::split_count(w);
    if (hasitem(tempselected, cc.code) < fieldwork::needed_count(cc)) return 0;
  }
  return q;
}
