// The game's own pumps and the story label's reading-window glue.
#include <gtest/gtest.h>

#include "game/testing/headless_game.h"

using retrokit::Num;

TEST(Pumps, DoeventsShowsAndTicksButLeavesEveryEventQueued) {
  HeadlessGame g;
  g.host.key_at(SDLK_a);
  g->doevents();
  EXPECT_EQ(g.host.presents, 1);
  EXPECT_EQ(g.host.timer_pumps, 1);
  // The key sits in one of the two lists, depending on whether gathering has moved it yet; a sum
  // of one proves that doevents did not take it.
  EXPECT_EQ(g.host.scheduled.size() + g.host.queue.size(), 1u);
}

TEST(Pumps, HoldPausesWithTheClockOfTheGameStopped) {
  HeadlessGame g;
  g.host.key_at(SDLK_a, 100);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  g.host.event_at(quit, 200);
  g->hold(2);
  EXPECT_GE(g.host.fake_clock.ticks_ms(), 2000u);
  EXPECT_LT(g.host.fake_clock.ticks_ms(), 2010u);
  // Each pass of hold presents once and then sleeps 10 ms, so 2000 ms make 200 passes.
  EXPECT_EQ(g.host.presents, 200);
  EXPECT_EQ(g.host.timer_pumps, 0);
  // Nothing was taken: the key and the close request wait for the main loop.
  SDL_Event e;
  ASSERT_TRUE(g.host.poll_event(e));
  EXPECT_EQ(e.type, SDL_KEYDOWN);
  ASSERT_TRUE(g.host.poll_event(e));
  EXPECT_EQ(e.type, SDL_QUIT);

  g.host.presents = 0;
  g->hold(0);
  g->hold(-1);
  g->hold(0.2);
  // With 0 and -1 the deadline is not ahead of the clock, so the loop never starts; all 20 frames
  // come from the 200 ms of the last call.
  EXPECT_EQ(g.host.presents, 20);
}

TEST(Pumps, TheStoryIsSpokenWhenNoReadingWindowOpens) {
  HeadlessGame g;
  g->storylabel.visible = true;
  g->storylabel.text = "";
  g->storylabel.setfocus();
  EXPECT_TRUE(g.transcript().empty());
  // An empty story returns before the label or the voice is touched, so the label stays visible.
  EXPECT_TRUE(g->storylabel.visible);
  g->storylabel.text = "Long ago, the tide came in.";
  g->storylabel.setfocus();
  EXPECT_EQ(g.transcript(), std::vector<std::string>{"SAY 0 Long ago, the tide came in."});
  EXPECT_FALSE(g->storylabel.visible);
  // The fallback speaks through sayit, which records the message in lastchat; _story_say would
  // have left it alone.
  EXPECT_EQ(g->lastchat, "Long ago, the tide came in.");
}

TEST(Pumps, TheReadingWindowsVoiceNeitherTranslatesNorKeepsTheMessage) {
  HeadlessGame g;
  g->lastchat = "before";
  g->enablesapi = 0;
  g->_story_say("Line one");  // no voice: the title carries it
  g->enablesapi = 1;
  g->_story_say(3);
  EXPECT_EQ(g.transcript(), (std::vector<std::string>{"TITLE Line one", "SAY 0 3"}));
  EXPECT_EQ(g->lastchat, "before");
  // In the same mode sayit would pump once for each message through doevents; _story_say only
  // hands the text on.
  EXPECT_EQ(g.host.timer_pumps, 0);
}

TEST(Pumps, ClosingTheReadingWindowSilencesPlaysTheCueAndDropsQueuedInput) {
  HeadlessGame g;
  g->storylabel.visible = true;
  g.host.key_at(SDLK_a);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  g.host.event_at(quit);
  g->_storylabel_closed();
  EXPECT_FALSE(g->storylabel.visible);
  // Silencing the speech shows up in the transcript as an empty message, and it must come before
  // the cue.
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"SAY 0 ", "SOUND " + g->app + "/sounds/Menu/previous.wav"}));
  SDL_Event e;
  EXPECT_FALSE(g.host.poll_event(e));
}
