// The requirement chase: a job the rival can start now is the answer; otherwise the search
// goes down to the jobs that supply the first thing the job lacks (its first missing item,
// else its surface condition, else, when digging, its underground condition), depth first,
// a level at a time. Dead ends are remembered for the rest of the job pick.
#include <algorithm>

#include "game/game.h"
#include "retrokit/text.h"

namespace {

using retrokit::Num;

// Of a missing item's givers, this many that answer nothing end the search for it.
constexpr int kItemGiversTried = 4;
// Of each underground key, the givers looked at.
constexpr int kUndergroundGiversTried = 4;

bool on_chain(const JobChain& chain, std::int64_t j) {
  return std::find(chain.begin(), chain.end(), j) != chain.end();
}

}  // namespace

std::optional<ChaseAnswer> AIMixin::_ai_job_or_deps(Rival& r, const Num& plot, const Num& j,
                                                    int depth, const JobChain& seen, bool dig) {
  Game& g = self();
  const std::int64_t row = j.whole_value();
  if (depth <= 0 || on_chain(seen, row) || g.stagecheck(j) == 0) return std::nullopt;
  if (_ai_fail_memo && _ai_fail_memo->holds(row, dig)) return std::nullopt;
  JobChain chain = seen;
  chain.push_back(row);

  if (const auto cell = _ai_can_do(r, plot, j)) {
    return ChaseAnswer{{j, cell->first, cell->second}, depth};
  }
  const auto fail = [&]() -> std::optional<ChaseAnswer> {
    if (_ai_fail_memo) _ai_fail_memo->add(row, dig);
    return std::nullopt;
  };

  const rivaljobs::Requirements& needs = _ai_job_readings_until_texts_change.requirements(g, row);
  // The first item short on the land decides; what the project holds back counts as held.
  for (const rivaljobs::ItemNeed& item : needs.items) {
    if (_ai_held(plot, item) >= item.count) continue;
    const bool digging = dig || item.mined;
    _givers();
    int failed = 0;
    for (std::int64_t giver : _ai_givers_of(item.code)) {
      if (_ai_terraform->count(giver)) continue;
      if (auto answer = _ai_job_or_deps(r, plot, giver, depth - 1, chain, digging)) return answer;
      if (++failed == kItemGiversTried) break;
    }
    return fail();
  }

  if (needs.surface) {
    for (const std::string& part : needs.surface->parts) {
      for (std::int64_t giver : _ai_givers_of(retrokit::cat("T=", part))) {
        if (auto answer = _ai_job_or_deps(r, plot, giver, depth - 1, chain, dig)) return answer;
      }
    }
  }
  if (needs.underground && dig) {
    std::vector<std::string> keys;
    for (const std::string& part : needs.underground->parts) keys.push_back("D=" + part);
    keys.push_back("D=3");  // a tunnel
    keys.push_back("D=2");  // a mine exit
    for (const std::string& key : keys) {
      int tried = 0;
      for (std::int64_t giver : _ai_givers_of(key)) {
        if (tried++ == kUndergroundGiversTried) break;
        if (auto answer = _ai_job_or_deps(r, plot, giver, depth - 1, chain, dig)) return answer;
      }
    }
  }
  return fail();
}
