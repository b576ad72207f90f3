// The food a job brings and the seeds it would eat: a rival looking for food weighs each
// job by the energy its results are expected to give, and keeps its last seeds for planting.
#include "game/game.h"

double AIMixin::_ai_food_yield(const Num& j) {
  const Game& g = self();
  return _ai_job_readings_until_texts_change.food_yield(g, j.whole_value());
}

bool AIMixin::_ai_eats_last_seed(const Num& plot, const Num& j) {
  Game& g = self();
  const rivaljobs::Requirements& needs =
      _ai_job_readings_until_texts_change.requirements(g, j.whole_value());
  for (const std::string& seed : needs.seeds_named) {
    if (_ai_held(plot, seed) <= 2) return true;
  }
  return false;
}
