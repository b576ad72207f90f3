#pragma once
// The failure memo of one job pick: the job rows whose requirement chase came to nothing,
// each with the digging flag of that chase. A later chase of the same pair in the same pick
// answers nothing at once, whatever its depth and chain; the next pick starts empty.
#include <cstddef>
#include <cstdint>
#include <vector>

class FailMemo {
 public:
  bool holds(std::int64_t job, bool dig) const {
    const std::size_t at = slot(job, dig);
    return at < failed_.size() && failed_[at];
  }
  void add(std::int64_t job, bool dig) {
    const std::size_t at = slot(job, dig);
    if (at >= failed_.size()) failed_.resize(at + 1, false);
    if (!failed_[at]) ++count_;
    failed_[at] = true;
  }
  std::size_t size() const { return count_; }

 private:
  // Chased rows are catalogue rows, 1 and up.
  static std::size_t slot(std::int64_t job, bool dig) {
    return static_cast<std::size_t>(job) * 2 + (dig ? 1 : 0);
  }
  std::vector<bool> failed_;
  std::size_t count_ = 0;
};
