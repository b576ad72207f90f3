#pragma once
// What the rival's lands were found to hold while its thinking turn chooses jobs. The choice
// asks about the same goods again and again (each job's test, then the chase of what it
// lacks), and nothing changes a land's goods meanwhile but the rival's own starts and
// purchases, each of which forgets everything. Goods are known by the small numbers the job
// readings give their codes.
#include <cstdint>
#include <vector>

#include "retrokit/num.h"

class LandGoodsMemo {
 public:
  const retrokit::Num* find(std::int64_t plot, int good) const {
    for (const Land& land : lands_) {
      if (land.plot != plot) continue;
      const std::size_t at = static_cast<std::size_t>(good);
      return at < land.known.size() && land.known[at] ? &land.held[at] : nullptr;
    }
    return nullptr;
  }
  void keep(std::int64_t plot, int good, const retrokit::Num& held) {
    const std::size_t at = static_cast<std::size_t>(good);
    Land* land = nullptr;
    for (Land& each : lands_) {
      if (each.plot == plot) land = &each;
    }
    if (!land) land = &lands_.emplace_back(Land{plot, {}, {}});
    if (at >= land->known.size()) {
      land->known.resize(at + 1, false);
      land->held.resize(at + 1);
    }
    land->known[at] = true;
    land->held[at] = held;
  }
  void forget() { lands_.clear(); }

 private:
  struct Land {
    std::int64_t plot;
    std::vector<retrokit::Num> held;
    std::vector<bool> known;
  };
  std::vector<Land> lands_;
};
