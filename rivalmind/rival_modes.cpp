// The spoken name of the rival mode a new game is begun with.
#include "game/game.h"
#include "rivalmind/rival_tables.h"

std::string AIMixin::rivalmode_name() const {
  const retrokit::Num mode = self().rivalmode;
  for (std::size_t m = 0; m < rivaltables::RIVALMODE_NAMES.size(); ++m) {
    if (mode == static_cast<std::int64_t>(m)) return std::string(rivaltables::RIVALMODE_NAMES[m]);
  }
  return std::string(rivaltables::RIVALMODE_NAMES[0]);
}
