// The whole road of a key: the window library's key event, its virtual-key code and shift
// mask, the key table and what the player hears, played through the script driver on a game
// begun from the main menu.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The lines the driver prints for a script, the program folder cut from sound paths.
std::vector<std::string> drive(const std::string& script) {
  const fs::path folder =
      fs::temp_directory_path() / ("tidewrack2-keys-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::ofstream(folder / "script.txt") << script;
  const std::string command = std::string(TW_DRIVER) + " " + folder.string() + " < " +
                              (folder / "script.txt").string() + " 2>/dev/null";
  std::vector<std::string> lines;
  FILE* out = popen(command.c_str(), "r");
  char buffer[4096];
  while (out && fgets(buffer, sizeof buffer, out)) {
    std::string line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    const std::string sound = "SOUND " + folder.string();
    if (line.rfind(sound, 0) == 0) line = "SOUND " + line.substr(sound.size());
    lines.push_back(line);
  }
  if (out) pclose(out);
  fs::remove_all(folder);
  return lines;
}

// From the welcome through the main menu and the perks and faults to a begun game; Space ends
// the story.
const char* const NEW_GAME =
    "key Escape\nwait 500\n"
    "key Return\nkey Down\nkey Return\n"
    "key Return\nkey Right\nkey Down\nkey Right\nkey Down\nkey Left\nkey Down\nkey Down\n"
    "key Return\nwait 2000\nkey Space\nwait 2000\n";

}  // namespace

TEST(DriverKeys, BoardKeysOfABegunGameAreHeard) {
  const std::vector<std::string> lines =
      drive(std::string(NEW_GAME) +
            "key Z\nkey Left\nkey 0\nkey shift+2\nkey ctrl+3\nkey Tab\nkey PageUp\nwait 500\n");
  auto begun =
      std::find(lines.begin(), lines.end(), "SAY 0 Game has begun on a random plot of land.");
  ASSERT_NE(begun, lines.end());
  std::vector<std::string> after(begun + 1, lines.end());
  after.erase(std::remove(after.begin(), after.end(), "SONG surface.mp3"), after.end());

  const std::string tile = "SOUND /sounds/terrain/tile[0-9]+\\.wav";
  const std::vector<std::string> want = {
      "SAY 0 2 out of a maximum of 2 workers\\.",
      "SAY 0 D 5 [A-Z][^.]*\\.",
      tile,  // Left from the middle of the land
      "SAY 0 J 5 [A-Z][^.]*\\.",
      tile,  // 0: the tenth column
      "SAY 0 J 2 [A-Z][^.]*\\.",
      tile,  // Shift+2: the second row
      "SAY 0 J 2 [A-Z][^.]*\\.",
      tile,                             // Ctrl+3 moves nothing
      "SOUND /sounds/Menu/NVDA\\.wav",  // from now on the window title speaks
      "TITLE Sapi rate changed to 3\\.",
      "EXIT 0",
  };
  ASSERT_EQ(after.size(), want.size()) << ::testing::PrintToString(after);
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_TRUE(std::regex_match(after[i], std::regex(want[i]))) << after[i];
}

namespace {

// What the chosen output received from the reading window, the first help topic opened from
// the main menu after the output keys: the whole topic as the window opened, then every line
// that followed until it closed with its cue.
std::vector<std::string> reading_window(const std::string& output_keys, const std::string& keys,
                                        const std::string& output) {
  const std::vector<std::string> lines =
      drive("key Escape\nwait 500\n" + output_keys +
            "key Up\nkey Up\nkey Up\nkey Return\nkey Return\nkey Return\n" + keys + "wait 500\n");
  auto opened = std::find_if(lines.begin(), lines.end(), [&](const std::string& line) {
    return line.rfind(output + "Tidewrack 2 is primarilly about managing", 0) == 0;
  });
  std::vector<std::string> after;
  if (opened == lines.end()) return after;
  for (auto line = opened + 1; line != lines.end(); ++line) {
    // The topic's own line ends come out as lines of their own.
    if (line->rfind("SAY ", 0) == 0 || line->rfind("TITLE ", 0) == 0 ||
        line->rfind("SOUND ", 0) == 0)
      after.push_back(*line);
    if (*line == "SOUND /sounds/Menu/previous.wav") break;
  }
  return after;
}

}  // namespace

TEST(DriverKeys, TheReadingWindowPutsEveryCaretMoveOutThroughTheChosenOutput) {
  // Right reads the character after the caret, Left at the start of the text reads the first
  // one again; Escape closes the window.
  const std::string keys = "key Right\nkey Left\nkey Left\nkey Escape\n";
  const std::string closed = "SOUND /sounds/Menu/previous.wav";
  struct Case {
    const char* output_keys;
    const char* output;
    std::vector<std::string> want;
  } cases[] = {
      {"", "SAY 0 ", {"SAY 0 i", "SAY 0 T", "SAY 0 T", closed}},
      // The title is read when it changes, so the same letter again comes after a blank.
      {"key Tab\n", "TITLE ", {"TITLE i", "TITLE T", "TITLE  T", "TITLE T", closed}},
      {"key Tab\nkey Tab\n", "SAY 3 ", {"SAY 3 i", "SAY 3 T", "SAY 3 T", closed}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(reading_window(c.output_keys, keys, c.output), c.want) << c.output;
  }
}

TEST(DriverKeys, AKeyHeldInTheReadingWindowRepeats) {
  // The first repeat half a second after the press, then one every 110 ms until the release.
  EXPECT_EQ(reading_window("", "press Right\nwait 1000\nrelease Right\nkey Escape\n", "SAY 0 "),
            (std::vector<std::string>{"SAY 0 i", "SAY 0 d", "SAY 0 e", "SAY 0 w", "SAY 0 r",
                                      "SAY 0 a", "SOUND /sounds/Menu/previous.wav"}));
}
