// Files written off the game thread: a settings key is answered however slow the disk, the
// newest settings reach the file, a save under a name follows the writes before it, and
// leaving the game waits until everything is on disk.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "choicepanel/testing/keys_fixture.h"
#include "game/program_exit.h"
#include "savekeep/progress_settings.h"
#include "savekeep/saved_game.h"
#include "savekeep/testing/file_bytes.h"

namespace {

namespace fs = std::filesystem;

// A disk whose syncs wait until the test lets them through. Should a sync come on the game
// thread, it gives up after a while, so the test fails instead of hanging.
class HeldDisk {
 public:
  DiskSync sync() {
    return [this](int) {
      std::unique_lock<std::mutex> lock(mutex_);
      if (!released_.wait_for(lock, std::chrono::seconds(3), [this] { return free_; }))
        free_ = true;
      ++synced_;
      return 0;
    };
  }
  void release() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      free_ = true;
    }
    released_.notify_all();
  }
  int synced() {
    std::lock_guard<std::mutex> lock(mutex_);
    return synced_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable released_;
  bool free_ = false;
  int synced_ = 0;
};

// A disk that takes its time over every sync, as a busy one does.
DiskSync slow_disk() {
  return [](int) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    return 0;
  };
}

class DiskWriting : public KeysTest {
 protected:
  fs::path file(const std::string& name) { return fs::path(g->app) / name; }
  std::string settings_now() { return write_settings(g->_capture_settings()); }
  std::string game_now() { return write_saved_game(g->_capture_game()); }
  std::vector<std::string> said() {
    std::vector<std::string> lines;
    for (const std::string& line : heard()) {
      if (line.rfind("SAY ", 0) == 0) lines.push_back(line);
    }
    return lines;
  }
};

TEST_F(DiskWriting, ASettingsKeyIsAnsweredWhileTheDiskHoldsItsFile) {
  HeldDisk disk;
  g->_disk_writer.set_sync(disk.sync());
  g->sapirate = 2;
  g->musicvolume = 85;
  press(VK_PRIOR);             // speech rate
  press(VK_NEXT, MASK_SHIFT);  // music volume
  press(VK_END);               // menu voice
  EXPECT_EQ(said(), (std::vector<std::string>{"SAY 0 Sapi rate changed to 3.",
                                              "SAY 0 Music volume 80%.", "SAY 0 Synth menus"}));
  // Every key was answered while the disk still held the first file.
  EXPECT_EQ(disk.synced(), 0);
  disk.release();
  g->_disk_writer.finish();
  // The newest settings are in the file, and the keys behind the first did not each wait
  // their turn for a write of their own.
  EXPECT_EQ(read_file(file("progress.ini")), settings_now());
  EXPECT_LE(disk.synced(), 4);
}

TEST_F(DiskWriting, ASaveUnderANameFollowsTheWritesHandedOverBeforeIt) {
  g->_disk_writer.set_sync(slow_disk());
  press(VK_PRIOR);
  g->gold[1] = 321;
  g->autosave();
  g->gold[1] = 654;
  g.transcript().clear();
  g->savegame("farm");
  // By the time "Game saved." is heard, every file is in place.
  ASSERT_EQ(said(), std::vector<std::string>{"SAY 0 Game saved."});
  EXPECT_EQ(read_file(file("progress.ini")), settings_now());
  EXPECT_TRUE(read_file(file("farm")) == game_now());
  g->gold[1] = 321;
  EXPECT_TRUE(read_file(file("lastsave")) == game_now());
}

TEST_F(DiskWriting, LoadGameOffersTheAutomaticSaveStillOnItsWayToTheDisk) {
  HeldDisk disk;
  g->_disk_writer.set_sync(disk.sync());
  g->autosave();
  // The disk lets the save through only after the chooser was asked for.
  std::thread disk_frees([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    disk.release();
  });
  g->cycletype = 1;
  g->cyclechoice = 4;  // "Load game"
  g.host.key_at(SDLK_ESCAPE, g.host.fake_clock.ticks_ms() + 100);
  press(VK_RETURN);
  disk_frees.join();
  const std::vector<std::string> lines = said();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0],
            "SAY 0 Choose a saved game.  1 found.  Use the arrows, Enter to load, T to type a "
            "name, or Escape.");
  EXPECT_EQ(lines[1].rfind("SAY 0 lastsave, auto save, saved ", 0), 0u) << lines[1];
}

// Leaving, by the main menu's "Exit the game" or by closing the window, ends only once the last
// settings and the game as it was are on disk, however slow the disk.
TEST_F(DiskWriting, LeavingWaitsUntilTheLastSettingsAndTheGameAreOnDisk) {
  const struct {
    const char* road;
    std::function<void()> leave;
  } roads[] = {
      {"Exit the game",
       [&] {
         g->cycletype = 1;
         g->cyclechoice = 5;
         EXPECT_THROW(press(VK_RETURN), ProgramExit);
       }},
      {"window closed", [&] { g->form_queryunload(); }},
  };
  for (const auto& r : roads) {
    fs::remove(file("progress.ini"));
    fs::remove(file("lastsave"));
    g->_disk_writer.set_sync(slow_disk());
    for (const int key : {VK_PRIOR, VK_PRIOR, VK_END, VK_OEM_PLUS}) press(key);
    g->gold[1] += 7;
    r.leave();
    EXPECT_EQ(read_file(file("progress.ini")), settings_now()) << r.road;
    HeadlessGame reader(g->app);
    reader->loadgame("lastsave");
    EXPECT_EQ(reader.transcript().end()[-2], "SAY 0 Game loaded.") << r.road;
    EXPECT_EQ(reader->gold[1], g->gold[1]) << r.road;
  }
}

// A failed automatic save never reaches play, but the debug log tells why: a lastsave the
// player made read-only, or a folder in its place.
TEST_F(DiskWriting, AFailedAutomaticSaveIsNotedInTheDebugLog) {
  const struct {
    const char* what;
    std::function<void()> block;
  } cases[] = {
      {"read-only lastsave",
       [&] {
         g->autosave();
         g->_disk_writer.finish();
         fs::permissions(file("lastsave"), static_cast<fs::perms>(0444));
       }},
      {"a folder named lastsave", [&] { fs::create_directory(file("lastsave")); }},
  };
  for (const auto& c : cases) {
    fs::remove_all(file("lastsave"));
    fs::remove(file("debuglog.txt"));
    c.block();
    g.transcript().clear();
    g->autosave();
    g->_disk_writer.finish();
    EXPECT_TRUE(said().empty()) << c.what;
    std::error_code ec;
    const std::string log =
        fs::exists(file("debuglog.txt"), ec) ? read_file(file("debuglog.txt")) : "";
    EXPECT_NE(log.find("autosave failed: "), std::string::npos) << c.what;
  }
}

}  // namespace
