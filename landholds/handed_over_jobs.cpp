// The two jobs the job lists hand over instead of starting: a supply cart opens its list of
// destinations, a settlement asks for the new land's name.
#include "game/game.h"

int PlotsMixin::special_job_entry(const Num& ok) {
  const std::string name = self().job[ok];
  if (name == SPECIAL_JOB_ENTRIES[0]) {
    cart_land_menu();
    return 1;
  }
  if (name == SPECIAL_JOB_ENTRIES[1]) {
    settle_menu();
    return 1;
  }
  return 0;
}
