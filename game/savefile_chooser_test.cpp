// The saved-game chooser: which files are offered, how they are read out, and its keys.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "game/testing/headless_game.h"

namespace {

// 14:07 on the 5th of March 2021, and later times, in the zone the tests set.
constexpr std::time_t MARCH_5 = 1614953220;

// Fixture that pins the time zone to UTC, because the chooser reads times out in local time and
// the expected texts hold fixed hours. The zone found before is put back after each test.
class SaveFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    // Copied into a string before setenv runs, which may invalidate the pointer getenv returned.
    old_tz_ = std::getenv("TZ") ? std::getenv("TZ") : "";
    // Kept apart from the value, so that a TZ that was set but empty is not confused with one that
    // was unset.
    had_tz_ = std::getenv("TZ") != nullptr;
    setenv("TZ", "UTC", 1);
    // localtime_r need not look at TZ again by itself, so the change is applied here.
    tzset();
  }
  void TearDown() override {
    if (had_tz_) {
      setenv("TZ", old_tz_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  void save(const std::string& name, const std::string& bytes, std::time_t mtime = MARCH_5) {
    const std::string path = g->app + "/" + name;
    // The temporary stream closes at the end of this statement; the time must be set after that,
    // or the final write would overwrite it.
    std::ofstream(path, std::ios::binary) << bytes;
    struct utimbuf times {
      mtime, mtime
    };
    utime(path.c_str(), &times);
  }

  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const auto& entry : g->list_savefiles()) out.push_back(entry.name);
    return out;
  }

  HeadlessGame g;
  std::string old_tz_;
  bool had_tz_ = false;
};

}  // namespace

TEST_F(SaveFolder, OffersOnlyFilesThatStartWithAVersionNewestFirst) {
  save("mygame", "2.8e\r\nrest of the game", MARCH_5);
  // Blanks around the version do not disqualify a file.
  save("lastsave", "  2.8e \r\n", MARCH_5 + 60);
  save("older", "2\n", MARCH_5 - 60);
  save("notes.txt", "2.8e\r\n");
  // The extension is compared in lower case, so capitals do not get a text file into the list.
  save("Notes.TXT", "2.8e\r\n");
  save("progress.ini", "0\r\n");
  save(".txt", "10.25");  // all extension, so no extension at all
  // The version must stand alone on its line, with at most one letter after the number.
  save("words", "2.8e and more\r\n");
  save("twoletters", "2.8ee\r\n");
  save("emptyfile", "");
  // The six bytes of the version line plus the filler make exactly 5242880, which is still
  // allowed; the next file is one byte longer and is refused.
  save("exactly5MiB", "2.8e\r\n" + std::string(5242880 - 6, 'x'), MARCH_5 - 120);
  save("over5MiB", "2.8e\r\n" + std::string(5242880 - 5, 'x'));
  std::filesystem::create_directory(g->app + "/folder");
  EXPECT_EQ(names(),
            (std::vector<std::string>{"lastsave", "mygame", ".txt", "older", "exactly5MiB"}));
}

TEST_F(SaveFolder, ReadsAnEntryInEnglishWithTheAutoSaveNamed) {
  g->_say_savefile("mygame", MARCH_5);
  // 14:07 plus 11 hours passes midnight, which checks both the date change and the switch to AM.
  g->_say_savefile("lastsave", MARCH_5 + 11 * 3600);  // 01:07 the next morning
  // Only the exact lower-case name gets the auto save label.
  g->_say_savefile("Lastsave", MARCH_5);
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"SAY 0 mygame, saved March 05, 02:07 PM",
                                      "SAY 0 lastsave, auto save, saved March 06, 01:07 AM",
                                      "SAY 0 Lastsave, saved March 05, 02:07 PM"}));
}

TEST_F(SaveFolder, ArrowsWalkTheListWithWrapAndArrowSoundsAndEnterLoads) {
  save("first", "2.8e", MARCH_5 + 120);
  save("second", "2.8e", MARCH_5 + 60);
  save("third", "2.8e", MARCH_5);
  // From entry 0 of 3, Up gives -1 and wraps to 2, then Down gives 3 and wraps to 0. The next
  // Down, Home and End land on 1, 0 and 2 inside the list, so they use the plain arrow sound. F1
  // is ignored without a sound.
  for (SDL_Keycode key : {SDLK_UP, SDLK_DOWN, SDLK_DOWN, SDLK_HOME, SDLK_END, SDLK_F1})
    g.host.key_at(key);
  g.host.key_at(SDLK_RETURN, 500);
  g.host.key_at(SDLK_ESCAPE, 500);  // behind Enter in the same pass: dropped
  EXPECT_EQ(g->pick_savefile(), "third");
  const std::string app = g->app;
  EXPECT_EQ(
      g.transcript(),
      (std::vector<std::string>{
          "SAY 0 Choose a saved game.  3 found.  Use the arrows, Enter to load, T to type a "
          "name, or Escape.",
          "SAY 0 first, saved March 05, 02:09 PM", "SOUND " + app + "/sounds/menu/wrapV.wav",
          "SAY 0 third, saved March 05, 02:07 PM", "SOUND " + app + "/sounds/menu/wrapV.wav",
          "SAY 0 first, saved March 05, 02:09 PM", "SOUND " + app + "/sounds/menu/arrowV.wav",
          "SAY 0 second, saved March 05, 02:08 PM", "SOUND " + app + "/sounds/menu/arrowV.wav",
          "SAY 0 first, saved March 05, 02:09 PM", "SOUND " + app + "/sounds/menu/arrowV.wav",
          "SAY 0 third, saved March 05, 02:07 PM"}));
  EXPECT_TRUE(g.host.queue.empty());
  // The chooser keeps the picture and the tick going, at most 60 passes a second: half a
  // second of passes, and one pump for each of the eight lines spoken.
  EXPECT_GE(g.host.timer_pumps, 20 + 8);
  // Passes 16 ms apart start at 0 to 496 ms before the Enter due at 500, which makes 32 at most.
  EXPECT_LE(g.host.timer_pumps, 32 + 8);
}

TEST_F(SaveFolder, WithNothingToOfferOnlyTheTypedNameOrEscapeAnswers) {
  save("progress.ini", "0\r\n");
  // With an empty list there is no entry to return or move to, so Enter and Down are passed over
  // and the loop waits for T.
  g.host.key_at(SDLK_RETURN);
  g.host.key_at(SDLK_DOWN);
  g.host.key_at(SDLK_t, 100);
  g.host.input_answers.push_back("mygame.txt");
  // The typed name comes back unchecked: no such file exists here, and the list would refuse its
  // extension.
  EXPECT_EQ(g->pick_savefile(), "mygame.txt");
  const char* prompt = "Enter the file name to load, or leave blank to cancel.";
  EXPECT_EQ(
      g.transcript(),
      (std::vector<std::string>{
          "SAY 0 No saved games found.  Press T to type a file name, or Escape to cancel.",
          std::string("SAY 0 ") + prompt, std::string("INPUTBOX ") + prompt + " | Load game | "}));

  // In the title mode the box is not announced first.
  g.transcript().clear();
  g->sapi = 1;
  // The clock has run on during the first call, so the key is made due at the present time.
  g.host.key_at(SDLK_t, g.host.fake_clock.ticks_ms());
  EXPECT_EQ(g->pick_savefile(), "");
  EXPECT_EQ(g.transcript().back(), std::string("INPUTBOX ") + prompt + " | Load game | ");
  // Just the opening message, sent to the title, and the input box.
  EXPECT_EQ(g.transcript().size(), 2u);

  g.host.key_at(SDLK_ESCAPE, g.host.fake_clock.ticks_ms());
  // Escape gives the same empty name as a blank answer, so a caller cannot tell the two apart.
  EXPECT_EQ(g->pick_savefile(), "");
}

TEST_F(SaveFolder, ACloseRequestCancelsAndIsLeftForTheMainLoop) {
  save("mygame", "2.8e");
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  g.host.event_at(quit, 50);
  // Due together with the close request and behind it, so the chooser returns before reaching this
  // Enter and no game is chosen.
  g.host.key_at(SDLK_RETURN, 50);
  EXPECT_EQ(g->pick_savefile(), "");
  // The chooser had already taken the close request off the queue; it is there again because
  // pick_savefile pushed it back.
  ASSERT_EQ(g.host.queue.size(), 1u);
  EXPECT_EQ(g.host.queue.front().type, SDL_QUIT);
}
