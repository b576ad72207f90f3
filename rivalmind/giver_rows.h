#pragma once
// The givers of one key of the giver map, walked in the map's order. The map is made once per
// run while a loaded game may hold a shorter catalogue, so a row that is no longer a row of the
// catalogue is passed over as if it were not listed.
#include <cstdint>
#include <vector>

class GiverRows {
 public:
  GiverRows(const std::vector<std::int64_t>& rows, std::int64_t jobs)
      : begin_(rows.data()), end_(rows.data() + rows.size()), jobs_(jobs) {}

  class iterator {
   public:
    iterator(const std::int64_t* at, const std::int64_t* end, std::int64_t jobs)
        : at_(at), end_(end), jobs_(jobs) {
      skip();
    }
    std::int64_t operator*() const { return *at_; }
    iterator& operator++() {
      ++at_;
      skip();
      return *this;
    }
    bool operator!=(const iterator& other) const { return at_ != other.at_; }

   private:
    void skip() {
      while (at_ != end_ && (*at_ < 1 || *at_ > jobs_)) ++at_;
    }
    const std::int64_t* at_;
    const std::int64_t* end_;
    std::int64_t jobs_;
  };

  iterator begin() const { return iterator(begin_, end_, jobs_); }
  iterator end() const { return iterator(end_, end_, jobs_); }
  bool empty() const { return !(begin() != end()); }
  std::int64_t front() const { return *begin(); }

 private:
  const std::int64_t* begin_;
  const std::int64_t* end_;
  std::int64_t jobs_;
};
