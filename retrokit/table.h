#pragma once
// Table<T>: a fixed-size state table whose every access is checked, so that an index outside
// it is an IndexError for the crash firewall, never a stray write.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "retrokit/errors.h"
#include "retrokit/num.h"

namespace retrokit {

[[noreturn]] void throw_index_error(std::int64_t index, std::size_t size);

template <typename T>
class Table {
 public:
  Table() = default;
  explicit Table(std::size_t size, const T& fill = T{}) : v_(size, fill) {}

  T& operator[](std::int64_t i) { return v_[check(i)]; }
  const T& operator[](std::int64_t i) const { return v_[check(i)]; }
  T& operator[](const Num& i) { return v_[check(i.whole_value())]; }
  const T& operator[](const Num& i) const { return v_[check(i.whole_value())]; }
  // Plain int indices would be ambiguous between the two overloads above.
  T& operator[](int i) { return v_[check(i)]; }
  const T& operator[](int i) const { return v_[check(i)]; }

  std::size_t size() const { return v_.size(); }
  // Only the few tables the rules widen (see the rivals) are ever resized.
  void resize(std::size_t n, const T& fill = T{}) { v_.resize(n, fill); }
  void fill(const T& value) { std::fill(v_.begin(), v_.end(), value); }

  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }

 private:
  std::size_t check(std::int64_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= v_.size()) throw_index_error(i, v_.size());
    return static_cast<std::size_t>(i);
  }
  std::vector<T> v_;
};

using NumTable = Table<Num>;
using TextTable = Table<std::string>;

}  // namespace retrokit
