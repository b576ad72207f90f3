// A rival's raids: whenever its raid clock has run out, a rival that has a barracks, food and a
// unit sends a knight or a pikeman against a land of another owner that is not protected. The
// raid is a rival task of the catalogue's raid job; its end carries the raid out. Raiding
// costs the rival the protection of all its lands.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"
#include "rivalmind/rival_tables.h"

namespace {

using retrokit::Num;

constexpr int kBarracks = 41;
constexpr int kSendingEnergy = 60;
// After a raid the clock is this divided by the preset's aggression.
constexpr double kRaidInterval = 10800;

// The units a rival sends, the one it prefers first.
struct RaidUnit {
  int type;  // as the raid's end reads it
  const char* item;
  const char* job;
  const char* word;
};
const RaidUnit kUnits[] = {
    {2, "KNIGHT", "Send a knight to rob your rivals", "knight"},
    {1, "PIKEMAN", "Send a pikeman to rob your rivals", "pikeman"},
};

}  // namespace

void AIMixin::_ai_maybe_raid(Rival& r, const RivalPreset& p, RivalRandom& rng) {
  Game& g = self();
  if (p.aggression <= 0) return;
  r.raid_clock -= p.think_interval;
  if (r.raid_clock > 0) return;

  const std::vector<Num> lands = _ai_plots(r);
  // Only the first land with a barracks is asked: a later one is not tried.
  Num sender = 0;
  for (const Num& land : lands) {
    if (_ai_has_tile(land, kBarracks)) {
      sender = land;
      break;
    }
  }
  if (sender == 0 || g.energy[sender] < kSendingEnergy) return;
  const RaidUnit* unit = nullptr;
  for (const RaidUnit& u : kUnits) {
    if (g.hasitem(sender, u.item) >= 1) {
      unit = &u;
      break;
    }
  }
  if (unit == nullptr) return;

  std::vector<Num> targets;
  for (Num t = 1; t <= g.plots; t += 1) {
    if (g.plotowner[t] != r.pid && g.protected_[t] != 1) targets.push_back(t);
  }
  if (targets.empty()) return;
  const Num target =
      targets.at(retrokit::vint(Num(rng.real()) * Num(targets.size())).whole_value());

  const Num j = g._find_job(unit->job);
  if (j == 0) return;
  const auto cell = _ai_can_do(r, sender, j);
  if (!cell) return;
  g._ai_current_role = "laborer";
  _ai_take(r, j, sender, cell->first, cell->second);
  r.tasks.back().atk_type = unit->type;
  r.tasks.back().atk_target = target;

  for (const Num& land : lands) g.protected_[land] = 0;
  r.raid_clock = retrokit::vint(Num(kRaidInterval / p.aggression));
  g.intoreview(
      retrokit::cat(r.name, "'s ", unit->word, " has been seen leaving ", g.plot[sender], "."));
}
