// The results of a finished rival task, one part at a time: a changed surface or underground
// cell of the task, or an amount of an item for the task's land. The rival's tally of produced
// units grows by every positive amount. Nothing is spoken or drawn on the board here.
#include <array>

#include "fieldwork/bracket_walk.h"
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"
#include "rivalmind/task_checks.h"

namespace {

using fieldwork::starts_with;
using retrokit::Num;

struct RandomPool {
  const char* code;
  std::vector<const char*> items;
};

// Codes that stand for an item drawn from a pool, positions counted from 0.
const std::array<RandomPool, 3> kRandomPools = {{
    {"RANDOMFOOD", {"APPLE", "POTATO", "CORN"}},
    {"RANDOMCASH", {"C.SEED", "H.SEED", "OLIVES", "BARLEY", "GRAPES", "BEET", "FLOWERS", "WHEAT"}},
    {"RANDOMLIVE", {"EGG", "CALF", "HORSE", "LAMB"}},
}};

// Neighbours of an underground cell that a dug cell exposes, as (column, row) steps.
const std::array<std::pair<int, int>, 4> kNeighbours = {{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

// The amount a count text gives: "2-3" draws one of 2 or 3, "n5" takes 5 away, "4" gives 4.
Num counted_amount(const std::string& count, RivalRandom& rng) {
  const std::size_t dash = count.find('-');
  if (dash != std::string::npos) {
    const Num low = retrokit::vint(retrokit::val(count.substr(0, dash)));
    const Num high = retrokit::vint(retrokit::val(count.substr(dash + 1)));
    return retrokit::vint(Num(rng.real()) * (high + Num(1) - low)) + low;
  }
  if (starts_with(count, "n")) return -retrokit::vint(retrokit::val(count.substr(1)));
  return retrokit::vint(retrokit::val(count));
}

}  // namespace

std::vector<std::string> AIMixin::_ai_split_combo(const std::string& tok) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t plus = tok.find('+'); plus != std::string::npos; plus = tok.find('+', start)) {
    parts.push_back(tok.substr(start, plus - start));
    start = plus + 1;
  }
  parts.push_back(tok.substr(start));
  return parts;
}

void AIMixin::_ai_award(Rival& r, const Num& plot, const RivalTask& t, const std::string& tok,
                        RivalRandom& rng) {
  Game& g = self();
  if (tok.empty() || tok == "PLOT") return;
  const std::string part = starts_with(tok, "*") ? tok.substr(1) : tok;

  // A cell result changes the task's own cell; a task with no cell on the board has none.
  if (starts_with(part, "T=") || starts_with(part, "D=")) {
    if (!rivalchecks::on_board(t.a, t.b)) return;
    const Num code = retrokit::val(part.substr(2));
    const std::int64_t a = t.a.whole_value();
    const std::int64_t b = t.b.whole_value();
    if (part[0] == 'T') {
      g.tile[plot][a][b] = code;
      return;
    }
    g.dirt[plot][a][b] = code;
    for (const auto& [da, db] : kNeighbours) g.expose(plot, a + da, b + db);
    return;
  }

  std::string code = part;
  Num amount = 1;
  const std::size_t x = part.find('x');
  if (x != std::string::npos) {
    code = part.substr(0, x);
    amount = counted_amount(part.substr(x + 1), rng);
  }
  for (const RandomPool& pool : kRandomPools) {
    if (code != pool.code) continue;
    const Num at =
        retrokit::vint(Num(rng.real()) * Num(static_cast<std::int64_t>(pool.items.size())));
    code = pool.items[at.whole_value()];
    break;
  }
  if (code == "LOSTPOP") return;  // a rival's workers stay
  g.additem(plot, code, amount);
  if (amount > 0) r.produced += amount;
}
