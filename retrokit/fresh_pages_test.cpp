// Taking a block's pages at once leaves it as it was and its later writes free of traps.
#include "retrokit/fresh_pages.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

long page_traps() {
  rusage use{};
  getrusage(RUSAGE_SELF, &use);
  return use.ru_minflt + use.ru_majflt;
}

TEST(FreshPages, TakenAtOnceTheyCostNoTrapWhenFilled) {
  constexpr std::size_t kBytes = std::size_t{8} << 20;
  // Large enough that the allocator maps it fresh from the system.
  auto* block = static_cast<unsigned char*>(std::malloc(kBytes));
  ASSERT_NE(block, nullptr);
  block[0] = 7;
  if (!retrokit::take_pages_now(block, kBytes)) {
    std::free(block);
    GTEST_SKIP() << "this system cannot take pages at once";
  }
  EXPECT_EQ(block[0], 7);
  EXPECT_EQ(block[kBytes / 2], 0);
  const long before = page_traps();
  std::memset(block, 1, kBytes);
  const long traps = page_traps() - before;
  std::free(block);
  // 2,048 pages, each a trap when not taken. The partial ones at the ends trap, and so, in a
  // build that checks memory, do the 256 pages that watch the block.
  EXPECT_LT(traps, static_cast<long>(kBytes / 4096 / 4));
}

TEST(FreshPages, NothingToTakeIsRefused) {
  unsigned char small[16] = {};
  EXPECT_FALSE(retrokit::take_pages_now(nullptr, 4096));
  EXPECT_FALSE(retrokit::take_pages_now(small, 0));
  EXPECT_FALSE(retrokit::take_pages_now(small, sizeof small));  // no whole page inside
}

}  // namespace
