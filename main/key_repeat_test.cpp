#include "main/key_repeat.h"

#include <gtest/gtest.h>

namespace {

SDL_Event key(Uint32 type, SDL_Scancode code, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.scancode = code;
  e.key.keysym.sym = SDL_GetKeyFromScancode(code);
  e.key.keysym.mod = KMOD_LSHIFT;
  e.key.repeat = repeat;
  return e;
}

// The times at which repeats come between from and to, polling every step ms.
std::vector<std::uint64_t> repeats(KeyRepeat& r, std::uint64_t from, std::uint64_t to,
                                   std::uint64_t step = 1) {
  std::vector<std::uint64_t> at;
  for (std::uint64_t t = from; t <= to; t += step) {
    if (auto e = r.due(t)) at.push_back(t);
  }
  return at;
}

TEST(KeyRepeat, FirstRepeatAfterTheDelayThenEvery110Ms) {
  const RepeatTiming timing = keyboard_repeat_settings();
  EXPECT_EQ(timing.delay_ms, 500);
  EXPECT_EQ(timing.interval_ms, 110);

  KeyRepeat r(timing);
  ASSERT_TRUE(r.observe(key(SDL_KEYDOWN, SDL_SCANCODE_DOWN), 1000));
  EXPECT_EQ(repeats(r, 1000, 1800), (std::vector<std::uint64_t>{1500, 1610, 1720}));

  // The repeat is a press of the same key with the same modifiers, marked as a repeat.
  auto e = r.due(1830);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->type, static_cast<Uint32>(SDL_KEYDOWN));
  EXPECT_EQ(e->key.keysym.scancode, SDL_SCANCODE_DOWN);
  EXPECT_EQ(e->key.keysym.mod, KMOD_LSHIFT);
  EXPECT_TRUE(e->key.repeat);
}

TEST(KeyRepeat, ReleaseOrAnotherKeyEndsTheRepeat) {
  KeyRepeat r(keyboard_repeat_settings());
  r.observe(key(SDL_KEYDOWN, SDL_SCANCODE_DOWN), 0);
  // Releasing some other key changes nothing.
  r.observe(key(SDL_KEYUP, SDL_SCANCODE_A), 100);
  EXPECT_EQ(repeats(r, 0, 600).size(), 1u);
  r.observe(key(SDL_KEYUP, SDL_SCANCODE_DOWN), 601);
  EXPECT_TRUE(repeats(r, 601, 3000).empty());

  // A second key pressed while the first is held repeats on its own delay.
  r.observe(key(SDL_KEYDOWN, SDL_SCANCODE_DOWN), 4000);
  r.observe(key(SDL_KEYDOWN, SDL_SCANCODE_UP), 4300);
  auto at = repeats(r, 4000, 4900);
  EXPECT_EQ(at, (std::vector<std::uint64_t>{4800}));
}

TEST(KeyRepeat, TheDesktopsOwnRepeatsAreDroppedAndLostTimeIsNotMadeUp) {
  KeyRepeat r(keyboard_repeat_settings());
  EXPECT_TRUE(r.observe(key(SDL_KEYDOWN, SDL_SCANCODE_DOWN), 0));
  EXPECT_FALSE(r.observe(key(SDL_KEYDOWN, SDL_SCANCODE_DOWN, 1), 30));
  // A wait of two seconds between polls brings one repeat, not a burst.
  EXPECT_EQ(repeats(r, 2500, 2600, 100).size(), 1u);
  EXPECT_EQ(repeats(r, 2601, 2610).size(), 1u);
}

}  // namespace
