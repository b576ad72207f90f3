// What a rival's building project will consume: the goods of the first job that yields its
// target. While the other roles plan, these goods are held back for the builder.
#include "game/game.h"

ReservedItems AIMixin::_ai_project_needs(const Rival& r, const Num& /*plot*/) {
  if (!r.project) return {};
  const GiverRows givers = _ai_givers_of(r.project->second);
  if (givers.empty()) return {};
  Game& g = self();
  return _ai_job_readings_until_texts_change.requirements(g, givers.front()).goods;
}
