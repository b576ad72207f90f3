// Pages taken with one madvise call; the call exists on Linux from 5.14.
#include "retrokit/fresh_pages.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

#ifndef MADV_POPULATE_WRITE
#define MADV_POPULATE_WRITE 23
#endif

namespace retrokit {

bool take_pages_now(void* p, std::size_t bytes) {
  const long size = ::sysconf(_SC_PAGESIZE);
  if (size <= 0 || !p || bytes == 0) return false;
  const auto page = static_cast<std::uintptr_t>(size);
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  if (begin > UINTPTR_MAX - bytes) return false;
  // Only the pages wholly inside: the ones at the ends may hold what others wrote.
  const std::uintptr_t first = (begin + page - 1) / page * page;
  const std::uintptr_t end = (begin + bytes) / page * page;
  if (end <= first) return false;
  return ::madvise(reinterpret_cast<void*>(first), end - first, MADV_POPULATE_WRITE) == 0;
}

}  // namespace retrokit
