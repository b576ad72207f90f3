#include "game/game.h"

#include <gtest/gtest.h>

#include "game/testing/headless_game.h"

TEST(GameConstruction, LinksToItsHost) {
  HeadlessGame g;
  EXPECT_EQ(g->app, g.host.path());
  EXPECT_EQ(g->speech, &g.host.speech());
  EXPECT_EQ(g->rng.state(), retrokit::KoRandom::kStartState);
}

TEST(HeadlessFixture, RecordsSpeechPerOutput) {
  HeadlessGame g;
  g->speech->say("Hello");
  g->speech->mode = 3;
  g->speech->say("Nobody hears this");
  g->speech->loadjaws();
  g->speech->say("Reader");
  std::vector<std::string> want = {"SAY 0 Hello", "SAY 3 Reader"};
  EXPECT_EQ(g.transcript(), want);
}

TEST(GameConstruction, StateTablesExistAndVersionIsSetAfterThem) {
  HeadlessGame g;
  EXPECT_EQ(g->version, "2.8e");
  EXPECT_EQ(g->onlinesettings, retrokit::Num(0));
  EXPECT_EQ(g->tile.size(), 1000u);
  EXPECT_EQ(g->score.size(), 2u);
}
