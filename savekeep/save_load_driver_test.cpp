// Saving from the menu and loading from the chooser, heard through the script driver: a game
// begun, a task started and the game saved under a typed name; the program left through the
// menu; a second run loads the game from the chooser and goes on where it was.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

// Runs the driver on a script in the game folder given; what the player met, line by line.
Lines drive(const fs::path& folder, const Lines& commands) {
  const fs::path script =
      fs::temp_directory_path() / ("tidewrack2-save-script-" + std::to_string(::getpid()) + ".txt");
  {
    std::ofstream out(script);
    for (const std::string& c : commands) out << c << '\n';
  }
  const std::string command =
      std::string(TW_DRIVER) + " '" + folder.string() + "' < " + script.string() + " 2>/dev/null";
  Lines lines;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[8192];
  while (pipe && fgets(buffer, sizeof buffer, pipe)) {
    std::string line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(line);
  }
  if (pipe) pclose(pipe);
  fs::remove(script);
  return lines;
}

// The first line after the given one that starts with prefix, or "" when none.
std::string after(const Lines& lines, const std::string& marker, const std::string& prefix) {
  auto it = std::find(lines.begin(), lines.end(), marker);
  if (it == lines.end()) return "";
  it = std::find_if(it, lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  return it == lines.end() ? "" : *it;
}

// "Collect tall grass, 28 seconds remaining." gives 28.
int seconds_in(const std::string& line) {
  const std::size_t comma = line.rfind(", ");
  return comma == std::string::npos ? -1 : std::atoi(line.c_str() + comma + 2);
}

std::string read_file(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

const Lines BEGIN_GAME = {
    "key Escape", "wait 500",   "key Down",  "key Up",    "key Down",  "key Down",  "key Return",
    "key Up",     "key Return", "key Down",  "key Left",  "key Down",  "key Left",  "key Down",
    "key Left",   "key Down",   "key Right", "key Right", "key Right", "key Right", "key Right",
    "key Down",   "key Return", "wait 2000", "key Space", "wait 2000"};

TEST(SaveAndLoadThroughTheMenus, AGameSavedAndClosedGoesOnWhereItWasAfterLoading) {
  const fs::path folder =
      fs::temp_directory_path() / ("tidewrack2 saves " + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);

  Lines first = BEGIN_GAME;
  // The text input box and the chooser take the events that are waiting when they open, so
  // the script gives them a moment, as a player's hands would.
  for (const char* c :
       {"key Left",   "key Return", "key Down",           "key Return", "key T",
        "key Escape", "key Escape", "key Down",           "key Down",   "key Return",
        "wait 200",   "key M",      "text my first farm", "wait 200",   "key Return",
        "wait 200",   "key Down",   "key Down",           "key Down",   "key Return"}) {
    first.push_back(c);
  }
  const Lines played = drive(folder, first);
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back(), "EXIT 0");
  const std::string task_before = after(played, "SAY 0 Task started.", "SAY 0 Collect tall grass");
  ASSERT_NE(task_before, "");
  EXPECT_NE(std::find(played.begin(), played.end(), "SAY 0 Game saved."), played.end());
  EXPECT_TRUE(fs::is_regular_file(folder / "my first farm"));
  EXPECT_TRUE(fs::is_regular_file(folder / "lastsave"));  // saved on the way out

  const Lines loaded = drive(
      folder, {"key Escape", "wait 500", "key Up", "key Up", "key Return", "wait 200", "key Down",
               "key Return", "wait 200", "key T", "key Escape", "key Right", "wait 40000", "quit"});
  EXPECT_EQ(loaded.back(), "EXIT 0");
  EXPECT_NE(after(loaded, "SAY 0 Load game", "SAY 0 Choose a saved game.  2 found."), "");
  const auto heard = std::find(loaded.begin(), loaded.end(), "SAY 0 Game loaded.");
  ASSERT_NE(heard, loaded.end());
  // The task runs on with no more than the moments the first run went on after its start.
  const std::string task_after = after(loaded, "SAY 0 Game loaded.", "SAY 0 Collect tall grass");
  EXPECT_EQ(task_after.substr(0, task_after.rfind(", ")),
            task_before.substr(0, task_before.rfind(", ")));
  EXPECT_LE(seconds_in(task_after), seconds_in(task_before));
  EXPECT_GE(seconds_in(task_after), seconds_in(task_before) - 3);
  // The cursor is where it was (on D 5, so Right reaches the storehouse), and the task ends.
  EXPECT_EQ(after(loaded, "SAY 0 Game loaded.", "SAY 0 E 5"), "SAY 0 E 5 Storehouse.");
  EXPECT_NE(after(loaded, "SAY 0 Game loaded.", "SAY 0 D 5.  Grass has been cut."), "");
  fs::remove_all(folder);
}

// A name typed at the chooser is held to the size of the files the chooser offers: a larger
// file is refused unread, however little of it the game would read.
TEST(SaveAndLoadThroughTheMenus, ATypedNameOfAFileLargerThanTheChooserOffersIsRefused) {
  const fs::path folder =
      fs::temp_directory_path() / ("tidewrack2 large " + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  // A game of no players and no lands, of the oldest layout: its last line, which would be its
  // save tag, announces nothing and is not read further.
  std::string game = "2.8e\r\n";
  for (int line = 0; line < 15; ++line) game += line == 9 ? "\r\n" : " 0 \r\n";
  for (int review = 0; review < 999; ++review) game += "\r\n";
  const std::size_t limit = 5242880;
  std::ofstream(folder / "at the limit", std::ios::binary)
      << game << std::string(limit - game.size() - 2, 'x') << "\r\n";
  std::ofstream(folder / "past the limit", std::ios::binary)
      << game << std::string(limit - game.size() - 1, 'x') << "\r\n";

  // From the main menu's "Load game", a name typed at the chooser's T (the text input box takes
  // typed text after the first key it is given).
  Lines script = {"key Escape", "wait 500", "key Up", "key Up"};
  for (const std::string name : {"past the limit", "at the limit"}) {
    for (const std::string& c : Lines{"key Return", "wait 200", "key T", "wait 200", "key A",
                                      "text " + name, "wait 200", "key Return", "wait 200"})
      script.push_back(c);
  }
  const Lines heard = drive(folder, script);
  EXPECT_EQ(heard.back(), "EXIT 0");
  EXPECT_EQ(after(heard, "SAY 0 Load game", "SAY 0 Choose a saved game."),
            "SAY 0 Choose a saved game.  1 found.  Use the arrows, Enter to load, T to type a "
            "name, or Escape.");
  const auto refused = std::find(heard.begin(), heard.end(), "SAY 0 Error loading game.");
  ASSERT_NE(refused, heard.end());
  EXPECT_NE(std::find(refused, heard.end(), "SAY 0 Game loaded."), heard.end());
  fs::remove_all(folder);
}

// The lines of "Save game" of the main menu (after BEGIN_GAME) for each name in its turn; the
// menu stays on the entry.
Lines saving_as(const Lines& names) {
  Lines script = BEGIN_GAME;
  for (const char* c : {"key Escape", "wait 200", "key Down", "key Down"}) script.push_back(c);
  for (const std::string& name : names) {
    for (const std::string& command : Lines{"key Return", "wait 200", "key M", "text " + name,
                                            "wait 200", "key Return", "wait 200"})
      script.push_back(command);
  }
  return script;
}

struct stat stat_of(const fs::path& path) {
  struct stat st {};
  ::lstat(path.c_str(), &st);
  return st;
}

// A typed name replaces a saved game of the folder that Load game reads whole, keeping its
// permissions, or makes a new one, and nothing else: not the program (the game folder may be the
// program's own), a folder or file the game looks up there in any letter case (the sounds are
// found whatever their case, so a save "sounds" would hide the folder "Sounds"), a note, even
// one that begins as a saved game does, another spelling of the name, a folder, a link (even to
// a saved game), a save cut short, nor a save the player made read-only.
TEST(SaveAndLoadThroughTheMenus, ASaveReplacesOnlyASavedGame) {
  const std::string id = std::to_string(::getpid());
  const fs::path folder = fs::temp_directory_path() / ("tidewrack2 save over " + id);
  const fs::path outside = folder.string() + " outside";
  const fs::path first = folder.string() + " first";
  fs::remove_all(folder);
  fs::remove_all(first);
  fs::remove(outside);
  fs::create_directories(folder);
  fs::create_directories(first);

  // A saved game as the game writes it, from a run of its own.
  const Lines made = drive(first, saving_as({"whole farm"}));
  ASSERT_NE(std::find(made.begin(), made.end(), "SAY 0 Game saved."), made.end());
  const std::string whole = read_file(first / "whole farm");
  ASSERT_GT(whole.size(), 1000u);
  fs::remove_all(first);

  const std::string program = "#!/bin/sh\necho the game\n";
  std::ofstream(outside, std::ios::binary) << whole;
  const fs::path at = folder;
  // What stood at a name before the save, to tell a file left as it was from one replaced.
  std::map<std::string, struct stat> before;
  const auto put = [&](const std::string& name, const std::string& bytes, fs::perms mode) {
    std::ofstream(at / name, std::ios::binary) << bytes;
    fs::permissions(at / name, mode);
    before[name] = stat_of(at / name);
  };
  const auto as_it_was = [&](const std::string& name, const std::string& bytes) {
    const struct stat now = stat_of(at / name);
    return read_file(at / name) == bytes && now.st_ino == before[name].st_ino &&
           now.st_mode == before[name].st_mode;
  };
  const auto replaced_keeping_mode = [&](const std::string& name, fs::perms mode) {
    const struct stat now = stat_of(at / name);
    return read_file(at / name).rfind("2.8e\r\n", 0) == 0 && now.st_ino != before[name].st_ino &&
           (now.st_mode & 07777) == static_cast<mode_t>(mode);
  };
  const auto nothing_at = [&](const std::string& name) {
    return [&at, name] { return !fs::exists(fs::symlink_status(at / name)); };
  };
  const fs::perms plain = static_cast<fs::perms>(0644);
  // Cut inside the job rows, long before the save tag: the file ends before its last record.
  const std::string cut = whole.substr(0, whole.size() / 2);

  struct Case {
    std::string name;
    std::function<void()> stand;     // what stands in the folder before the save
    bool saved;                      // "Game saved." (else "Error saving game.")
    std::function<bool()> after_ok;  // what stands there afterwards
  };
  const std::vector<Case> cases = {
      {"tidewrack2",
       [&] {
         std::ofstream(at / "tidewrack2", std::ios::binary) << program;
         fs::permissions(at / "tidewrack2", fs::perms::owner_exec, fs::perm_options::add);
       },
       false,
       [&] {
         return read_file(at / "tidewrack2") == program &&
                (fs::status(at / "tidewrack2").permissions() & fs::perms::owner_exec) !=
                    fs::perms::none;
       }},
      {"TIDEWRACK2-Driver", [] {}, false, nothing_at("TIDEWRACK2-Driver")},
      {"Progress.INI", [] {}, false, nothing_at("Progress.INI")},
      {"sounds",
       [&] {
         fs::create_directories(at / "Sounds" / "terrain");
         std::ofstream(at / "Sounds" / "terrain" / "border.wav") << "wav";
       },
       false,
       [&] {
         return !fs::exists(at / "sounds") &&
                read_file(at / "Sounds" / "terrain" / "border.wav") == "wav";
       }},
      {"music", [] {}, false, nothing_at("music")},
      {"menu", [] {}, false, nothing_at("menu")},
      {"note to Ann", [&] { put("note to Ann", "2.8 litres of milk\n", plain); }, false,
       [&] { return as_it_was("note to Ann", "2.8 litres of milk\n"); }},
      {"diary", [&] { put("diary", "2024\nA quiet year.\n", plain); }, false,
       [&] { return as_it_was("diary", "2024\nA quiet year.\n"); }},
      {"recipe", [&] { put("recipe", " 3.5 \r\ncups of flour\r\n", plain); }, false,
       [&] { return as_it_was("recipe", " 3.5 \r\ncups of flour\r\n"); }},
      {"version", [&] { put("version", "2.8e\nthe one I play\n", plain); }, false,
       [&] { return as_it_was("version", "2.8e\nthe one I play\n"); }},
      {"letters", [&] { put("Letters", "Dear Ann,\n", plain); }, false,
       [&] { return as_it_was("Letters", "Dear Ann,\n") && !fs::exists(at / "letters"); }},
      {"pictures",
       [&] {
         fs::create_directory(at / "pictures");
         std::ofstream(at / "pictures" / "boat.png") << "png";
       },
       false, [&] { return read_file(at / "pictures" / "boat.png") == "png"; }},
      {"shortcut", [&] { fs::create_symlink(outside, at / "shortcut"); }, false,
       [&] { return fs::is_symlink(at / "shortcut") && read_file(outside) == whole; }},
      {"cut farm", [&] { put("cut farm", cut, plain); }, false,
       [&] { return as_it_was("cut farm", cut); }},
      {"kept farm", [&] { put("kept farm", whole, static_cast<fs::perms>(0444)); }, false,
       [&] { return as_it_was("kept farm", whole); }},
      {"private farm", [&] { put("private farm", whole, static_cast<fs::perms>(0600)); }, true,
       [&] { return replaced_keeping_mode("private farm", static_cast<fs::perms>(0600)); }},
      {"old farm", [&] { put("old farm", whole, plain); }, true,
       [&] { return replaced_keeping_mode("old farm", plain); }},
      {"new farm", [] {}, true,
       [&] { return read_file(at / "new farm").rfind("2.8e\r\n", 0) == 0; }},
  };

  Lines names;
  for (const Case& c : cases) {
    c.stand();
    names.push_back(c.name);
  }
  const Lines heard = drive(folder, saving_as(names));
  EXPECT_EQ(heard.back(), "EXIT 0");
  Lines outcomes;
  for (const std::string& line : heard) {
    if (line == "SAY 0 Game saved." || line == "SAY 0 Error saving game.") outcomes.push_back(line);
  }
  ASSERT_EQ(outcomes.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(outcomes[i], cases[i].saved ? "SAY 0 Game saved." : "SAY 0 Error saving game.")
        << cases[i].name;
    EXPECT_TRUE(cases[i].after_ok()) << cases[i].name;
  }
  fs::remove_all(folder);
  fs::remove(outside);
}

}  // namespace
