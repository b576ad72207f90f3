/*
 * Tests the script driver at two levels. The Driver tests start the program TW_DRIVER through a
 * shell, with its script on standard input, and judge it by its printed lines, exit status and
 * debug log. The ScriptTiming test builds a ScriptDriver in its own process, passes it chosen
 * times and drains SDL's queue after each feed. Nothing sleeps there, so its timing is exact to
 * the millisecond.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main/script_driver.h"

namespace {

namespace fs = std::filesystem;

struct DriverRun {
  std::vector<std::string> lines;
  int status = -1;
  std::string debug_log;
};

// The process id keeps test programs running side by side apart, but within one process each call
// gives the same path and wipes what was there, so a folder must be done with before the next
// call.
fs::path fresh_folder() {
  const fs::path folder =
      fs::temp_directory_path() / ("tidewrack2-driver-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  return folder;
}

// Runs the driver on a script in a program folder; the folder, a fresh one by default, is
// removed afterwards.
DriverRun drive(const std::string& script, const std::string& options = "",
                const fs::path& folder = fresh_folder(), const std::string& folder_arg = "") {
  const fs::path script_file = folder / "script.txt";
  // The temporary stream closes at the end of this statement, so the script is written out before
  // the shell reads it.
  std::ofstream(script_file) << script;
  // Running from the parent folder lets a bare name work as folder_arg: for /tmp/x the shell goes
  // to /tmp, and x names the same folder.
  const std::string command = "cd " + folder.parent_path().string() + " && " + TW_DRIVER + " " +
                              (folder_arg.empty() ? folder.string() : folder_arg) + " " + options +
                              " < " + script_file.string() + " 2>/dev/null";
  DriverRun run;
  FILE* out = popen(command.c_str(), "r");
  char buffer[4096];
  while (fgets(buffer, sizeof buffer, out)) {
    std::string line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    run.lines.push_back(line);
  }
  const int status = pclose(out);
  // Here -1 means that the shell did not exit normally, which no real exit code can be mistaken
  // for.
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  // The log must be read before the folder goes; a missing log gives an empty string.
  std::ifstream log(folder / "debuglog.txt", std::ios::binary);
  run.debug_log.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
  fs::remove_all(folder);
  return run;
}

TEST(Driver, RunsTheGameUntilTheScriptEndsAndPrintsTheExit) {
  for (const char* script : {"wait 1000\nquit\n", "key Escape\nwait 2000\n", ""}) {
    DriverRun run = drive(script);
    ASSERT_FALSE(run.lines.empty()) << script;
    EXPECT_EQ(run.lines.back(), "EXIT 0") << script;
    EXPECT_EQ(run.status, 0) << script;
  }
}

TEST(Driver, RefusesWhatItCannotRead) {
  EXPECT_EQ(drive("key NoSuchKey\n").status, 2);
  EXPECT_EQ(drive("jump\n").status, 2);
  EXPECT_EQ(drive("press\n").status, 2);
  EXPECT_EQ(drive("quit\n", "--time 25:00:00").status, 2);
}

// The game writes every sound's path as the game folder followed by the file: a folder named
// from the working folder must not be taken from itself a second time.
TEST(Driver, FindsTheSoundsOfAGameFolderNamedFromTheWorkingFolder) {
  const fs::path folder = fresh_folder();
  fs::create_directories(folder / "sounds" / "menu");
  std::ofstream(folder / "sounds" / "menu" / "arrowV.wav") << "RIFF";
  const DriverRun run =
      drive("key Escape\nwait 1000\nkey Down\nwait 1000\n", "", folder, folder.filename());
  bool played = false;
  for (const std::string& line : run.lines)
    played = played || (line.rfind("SOUND ", 0) == 0 && line.find("arrowV.wav") != line.npos);
  EXPECT_TRUE(played) << "the menu cue was not played at all";
  EXPECT_EQ(run.debug_log.find("arrowV.wav"), std::string::npos) << run.debug_log;
}

// The script's timing, read straight from the window library's queue.
class ScriptTiming : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0); }
  void TearDown() override { SDL_Quit(); }

  // Empties the queue, so each call reports just what came since the last one; event types without
  // a case are dropped.
  std::vector<std::string> taken() {
    std::vector<std::string> out;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_KEYDOWN:
          out.push_back(std::string("down ") + SDL_GetKeyName(e.key.keysym.sym) + " " +
                        std::to_string(e.key.keysym.mod));
          break;
        case SDL_KEYUP:
          out.push_back(std::string("up ") + SDL_GetKeyName(e.key.keysym.sym));
          break;
        case SDL_TEXTINPUT:
          out.push_back(std::string("text ") + e.text.text);
          break;
        case SDL_QUIT:
          out.push_back("quit");
          break;
        default:
          break;
      }
    }
    return out;
  }
};

TEST_F(ScriptTiming, CommandsComeWhenDueAndTheEndClosesTheWindow) {
  std::vector<std::string> script = {"key ctrl+shift+Keypad Enter",
                                     "wait 1000",
                                     "text h\xC3\xA9!",
                                     "",
                                     "key F1",
                                     "press Down",
                                     "release Down"};
  std::size_t next = 0;
  ScriptDriver driver([&]() -> std::optional<std::string> {
    if (next == script.size()) return std::nullopt;
    return script[next++];
  });
  // The key is due at once, then the wait read at 16 moves the due time to 16 + 1000 = 1016, which
  // is why 1015 brings nothing.
  driver.feed(16);
  EXPECT_EQ(taken(), (std::vector<std::string>{
                         "down Keypad Enter " + std::to_string(KMOD_LSHIFT | KMOD_LCTRL),
                         "up Keypad Enter"}));
  driver.feed(1015);
  EXPECT_TRUE(taken().empty());
  // Everything after the wait is due together, and the script's end adds quit in the same feed,
  // setting the next request for 1016 + 1000 = 2016.
  driver.feed(1016);
  EXPECT_EQ(taken(), (std::vector<std::string>{"text h\xC3\xA9!", "down F1 0", "up F1",
                                               "down Down 0", "up Down", "quit"}));
  // A game still running a second later is asked again.
  driver.feed(2015);
  EXPECT_TRUE(taken().empty());
  driver.feed(2016);
  EXPECT_EQ(taken(), std::vector<std::string>{"quit"});
}

}  // namespace
