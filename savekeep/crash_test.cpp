// A game saved again and again by a child process that is killed at random moments: after each
// kill the saved game loads whole, and it is one of the games that were saved. So it goes for a
// save under a name, written by the game thread, and for the automatic save, written by the
// writer's thread while the game goes on.
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "game/testing/headless_game.h"
#include "savekeep/saved_game.h"
#include "savekeep/testing/rich_game.h"

namespace {

TEST(CrashTest, AKilledSaveAlwaysLeavesAWholeSavedGame) {
  HeadlessGame g;
  make_rich_game(*g, 200, 20, 600);
  g->gold[1] = 0;
  const SavedGame reference = g->_capture_game();

  std::mt19937 draws(18);
  std::uniform_int_distribution<int> delay_ms(1, 120);
  constexpr int ROUNDS = 25;
  for (const std::string name : {"crashgame", "lastsave"}) {
    g->savegame(name, true);
    for (int round = 0; round < ROUNDS; ++round) {
      const std::string first = std::to_string((round + 1) * 1000000);
      const std::string folder = g->app;
      char* const argv[] = {const_cast<char*>(TW_CRASH_SAVER), const_cast<char*>(folder.c_str()),
                            const_cast<char*>(name.c_str()), const_cast<char*>(first.c_str()),
                            nullptr};
      pid_t child = 0;
      ASSERT_EQ(posix_spawn(&child, TW_CRASH_SAVER, nullptr, nullptr, argv, environ), 0);
      std::this_thread::sleep_for(std::chrono::milliseconds(delay_ms(draws)));
      kill(child, SIGKILL);
      int status = 0;
      waitpid(child, &status, 0);
      ASSERT_TRUE(WIFSIGNALED(status))
          << name << " round " << round << ": the saver stopped by itself, status "
          << WEXITSTATUS(status);

      HeadlessGame loader(folder);
      loader->loadgame(name);
      ASSERT_EQ(loader.transcript().end()[-2], "SAY 0 Game loaded.") << name << " round " << round;
      SavedGame expected = reference;
      expected.players[0].gold = loader->gold[1];
      EXPECT_EQ(write_saved_game(loader->_capture_game()), write_saved_game(expected))
          << name << " round " << round;
    }
  }
}

}  // namespace
