// Whole roads through the real program, keys in and what the player meets out, played through
// the script driver and compared line for line with the transcripts in testdata/roads. The
// driver's fake clock fixes the random seed, so every land, draw and report is the same on
// each run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Transcript {
  std::vector<std::string> commands;
  std::vector<std::string> lines;  // what the player meets, the final EXIT line included
  std::vector<std::string> cause;  // for each line, the command it follows
};

// "> " lines are commands, "#" lines and empty lines are notes; the rest is expected output.
Transcript read_transcript(const std::string& name) {
  std::ifstream in(fs::path(TW_ROADS_DIR) / name);
  EXPECT_TRUE(in) << "no transcript " << name;
  Transcript t;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    if (line.rfind("> ", 0) == 0) {
      t.commands.push_back(line.substr(2));
    } else {
      t.lines.push_back(line);
      t.cause.push_back(t.commands.empty() ? "(start-up)" : t.commands.back());
    }
  }
  return t;
}

bool starts_with(const std::string& s, const std::string& prefix) {
  return s.rfind(prefix, 0) == 0;
}

// One driver line may span several output lines when a spoken text holds line ends: a line
// that starts with no tag continues the one before. Line ends inside a text are written as
// "\r" and "\n", and the program folder is cut from sound paths.
std::vector<std::string> driver_lines(const std::string& out, const std::string& folder) {
  static const char* const tags[] = {"SAY ", "TITLE ", "SOUND ", "SONG ", "MSGBOX ", "EXIT "};
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string raw;
  while (std::getline(in, raw)) {
    bool tagged = false;
    for (const char* tag : tags) tagged = tagged || starts_with(raw, tag);
    if (tagged || lines.empty()) {
      lines.push_back(raw);
    } else {
      lines.back() += "\n" + raw;
    }
  }
  for (std::string& line : lines) {
    if (starts_with(line, "SOUND " + folder)) line = "SOUND " + line.substr(6 + folder.size());
    std::string shown;
    for (char c : line) {
      if (c == '\r') {
        shown += "\\r";
      } else if (c == '\n') {
        shown += "\\n";
      } else {
        shown += c;
      }
    }
    line = shown;
  }
  return lines;
}

struct Played {
  std::vector<std::string> lines;
  bool crashlog = false;
};

Played drive(const std::vector<std::string>& commands) {
  const fs::path folder =
      fs::temp_directory_path() / ("tidewrack2-roads-" + std::to_string(::getpid()));
  fs::remove_all(folder);
  fs::create_directories(folder);
  {
    std::ofstream script(folder / "script.txt");
    for (const std::string& c : commands) script << c << '\n';
  }
  const std::string command = std::string(TW_DRIVER) + " " + folder.string() + " < " +
                              (folder / "script.txt").string() + " 2>/dev/null";
  std::string out;
  FILE* pipe = popen(command.c_str(), "r");
  char buffer[4096];
  std::size_t n = 0;
  while (pipe && (n = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  if (pipe) pclose(pipe);
  Played run{driver_lines(out, folder.string()), fs::exists(folder / "crashlog.txt")};
  fs::remove_all(folder);
  return run;
}

struct Road {
  const char* transcript;
  const char* after;  // the road played first, or nullptr to start at the welcome
};

void PrintTo(const Road& road, std::ostream* os) {
  *os << road.transcript;
}

class DriverRoads : public ::testing::TestWithParam<Road> {};

TEST_P(DriverRoads, TranscriptIsHeard) {
  Transcript road = read_transcript(GetParam().transcript);
  if (GetParam().after) {
    Transcript first = read_transcript(GetParam().after);
    ASSERT_FALSE(first.lines.empty());
    first.lines.pop_back();  // its EXIT: the script goes on
    first.cause.pop_back();
    first.commands.insert(first.commands.end(), road.commands.begin(), road.commands.end());
    first.lines.insert(first.lines.end(), road.lines.begin(), road.lines.end());
    first.cause.insert(first.cause.end(), road.cause.begin(), road.cause.end());
    road = first;
  }
  const Played run = drive(road.commands);
  const std::size_t n = std::max(run.lines.size(), road.lines.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string want = i < road.lines.size() ? road.lines[i] : "(nothing)";
    const std::string got = i < run.lines.size() ? run.lines[i] : "(nothing)";
    const std::string cause = i < road.cause.size() ? road.cause[i] : "(the end)";
    ASSERT_EQ(want, got) << "line " << i + 1 << " of what the player meets, after " << cause;
  }
  EXPECT_FALSE(run.crashlog) << "crashlog.txt written";
}

INSTANTIATE_TEST_SUITE_P(Roads, DriverRoads,
                         ::testing::Values(Road{"begin_game.txt", nullptr},
                                           Road{"job_list.txt", "begin_game.txt"},
                                           Road{"board_lists.txt", "begin_game.txt"},
                                           Road{"market.txt", "begin_game.txt"},
                                           Road{"score_and_donations.txt", "begin_game.txt"},
                                           Road{"eating.txt", "begin_game.txt"},
                                           Road{"achievement.txt", "begin_game.txt"}),
                         [](const ::testing::TestParamInfo<Road>& info) {
                           std::string name = info.param.transcript;
                           return name.substr(0, name.find('.'));
                         });

}  // namespace
