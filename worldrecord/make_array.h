#pragma once
// make_array: a state table of one, two or three sizes (outermost first) filled with one
// value. Every sub-table is a table of its own: changing one entry never changes another.
#include <cstddef>

#include "retrokit/table.h"

template <typename T>
retrokit::Table<T> make_array(std::size_t n, const T& fill) {
  return retrokit::Table<T>(n, fill);
}

template <typename T>
retrokit::Table<retrokit::Table<T>> make_array(std::size_t n, std::size_t m, const T& fill) {
  retrokit::Table<retrokit::Table<T>> outer(n);
  for (auto& inner : outer) inner = make_array(m, fill);
  return outer;
}

template <typename T>
retrokit::Table<retrokit::Table<retrokit::Table<T>>> make_array(std::size_t n, std::size_t m,
                                                                std::size_t k, const T& fill) {
  retrokit::Table<retrokit::Table<retrokit::Table<T>>> outer(n);
  for (auto& inner : outer) inner = make_array(m, k, fill);
  return outer;
}
