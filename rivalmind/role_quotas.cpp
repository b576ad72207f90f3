// A rival's busy target shared out between its three roles: the steward (workers, food,
// fields, raw goods), the builder (its project, workers, new lands) and the laborer (coins,
// fields, raw goods). A rival that keeps one task at a time gives every third to the builder.
#include "game/game.h"
#include "retrokit/numbers.h"

namespace {

using retrokit::Num;

// A rival alone at its work lets the builder have every this many turns.
constexpr int kSoloBuilderTurn = 3;

}  // namespace

RoleQuotas AIMixin::_ai_role_caps(Rival& r, const Num& busy, const Num& /*energy*/) {
  if (busy <= 1) {
    r.solo += 1;
    if (retrokit::mod(r.solo, kSoloBuilderTurn) == 0) {
      return {{"steward", 0}, {"builder", 1}, {"laborer", 0}};
    }
    return {{"steward", 1}, {"builder", 0}, {"laborer", 0}};
  }
  const int target = static_cast<int>(retrokit::vint(busy).whole_value());
  const int stewards = 1 + (target >= 4 ? 1 : 0) + (target >= 8 ? 1 : 0);
  const int builders = target >= 7 ? 2 : 1;
  return {{"steward", stewards}, {"builder", builders}, {"laborer", target - stewards - builders}};
}
