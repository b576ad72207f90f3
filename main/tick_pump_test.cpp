#include "main/tick_pump.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "game/testing/fake_clock.h"

namespace {

struct Pumped {
  FakeClock clock;
  TickPump pump;
  std::vector<std::uint64_t> fired;

  Pumped() { pump.start(clock.ticks_ms()); }
  void run(bool enabled = true) {
    pump.pump(clock, enabled, 1000, [this] { fired.push_back(clock.ticks_ms()); });
  }
};

TEST(TickPump, FiresOncePerSecondOfFramesAndNeverCatchesUp) {
  Pumped p;
  // Ten seconds of 16 ms frames: a tick at the first frame at least 1000 ms after the last.
  for (int frame = 0; frame < 625; ++frame) {
    p.clock.advance(16);
    p.run();
  }
  ASSERT_EQ(p.fired.size(), 9u);
  EXPECT_EQ(p.fired.front(), 1008u);
  for (std::size_t i = 1; i < p.fired.size(); ++i) EXPECT_EQ(p.fired[i] - p.fired[i - 1], 1008u);

  // A long stall (a pause of the game) gives one tick, and the next one a full second later.
  p.fired.clear();
  p.clock.advance(5000);
  p.run();
  p.run();
  p.clock.advance(999);
  p.run();
  EXPECT_EQ(p.fired.size(), 1u);
  p.clock.advance(1);
  p.run();
  EXPECT_EQ(p.fired.size(), 2u);
}

TEST(TickPump, APumpInsideTheTickFiresNothing) {
  Pumped p;
  int depth = 0, deepest = 0, calls = 0;
  std::function<void()> tick = [&] {
    ++calls;
    deepest = std::max(deepest, ++depth);
    // The tick speaks, speaking pumps, and by then another tick would be due.
    p.clock.advance(2000);
    p.pump.pump(p.clock, true, 1000, tick);
    --depth;
  };
  p.clock.advance(1000);
  p.pump.pump(p.clock, true, 1000, tick);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(deepest, 1);
  EXPECT_FALSE(p.pump.ticking());
}

TEST(TickPump, AFailingTickCountsAsFiredAndIsNotRepeated) {
  Pumped p;
  int calls = 0;
  auto failing = [&] {
    ++calls;
    throw std::runtime_error("tick failed");
  };
  p.clock.advance(1500);
  EXPECT_THROW(p.pump.pump(p.clock, true, 1000, failing), std::runtime_error);
  EXPECT_FALSE(p.pump.ticking());
  p.pump.pump(p.clock, true, 1000, failing);
  p.clock.advance(999);
  p.pump.pump(p.clock, true, 1000, failing);
  EXPECT_EQ(calls, 1);
  p.clock.advance(1);
  EXPECT_THROW(p.pump.pump(p.clock, true, 1000, failing), std::runtime_error);
  EXPECT_EQ(calls, 2);
}

TEST(TickPump, ADisabledTickNeverFires) {
  Pumped p;
  p.clock.advance(5000);
  p.run(false);
  EXPECT_TRUE(p.fired.empty());
}

}  // namespace
