// Measuring a rival's land for its goals.
#include "rivalmind/land_measures.h"

#include "game/game.h"
#include "rivalmind/job_readings.h"
#include "rivalmind/rival_tables.h"

namespace rivalland {

FieldCount count_fields(const Game& g, const retrokit::Num& plot) {
  FieldCount count;
  const auto& board = g.tile[plot];
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) {
      const double rounded = rivaljobs::rounded_tenth(board[a][b].dbl());
      // Exact comparison works because rounding returns the double for a whole tenth, and 60 / 10
      // is exactly 6.0.
      const bool tilled = rounded == 6.0;
      if (tilled) ++count.tilled;
      // The bounds apply after rounding: 13.95 reads as 14.0 and counts, 21.94 reads as 21.9 and
      // counts, 21.95 reads as 22.0 and does not.
      if (tilled || (rounded >= 14 && rounded < 22)) ++count.fields;
    }
  }
  return count;
}

retrokit::Num food_stock(Game& g, const retrokit::Num& plot) {
  retrokit::Num food = 0;
  for (const auto& [code, value] : rivaltables::FOODS) {
    food += g._ai_held(plot, std::string(code)) * retrokit::Num(value);
  }
  return food;
}

bool wants_coins(const retrokit::Num& workers, const retrokit::Num& coins,
                 const retrokit::Num& energy) {
  constexpr int kWorkersOfAGrownRival = 6;
  constexpr int kCoinsSoughtGrown = 600;
  constexpr int kCoinsSoughtSmall = 200;
  constexpr int kEnergyToEarn = 60;
  // With 450 coins and 60 energy, a rival of 6 workers still seeks coins (450 < 600), while one of
  // 5 does not (450 >= 200).
  const int sought = workers >= kWorkersOfAGrownRival ? kCoinsSoughtGrown : kCoinsSoughtSmall;
  return coins < sought && energy >= kEnergyToEarn;
}

}  // namespace rivalland
