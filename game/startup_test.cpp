// Start-up, the title wait, the spoken welcome, and the refusal of a second copy.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "game/program_exit.h"
#include "game/testing/headless_game.h"
#include "savekeep/atomic_file.h"

using retrokit::Num;

namespace {

const char* const WELCOME = "SAY 0 Welcome to Tidewrack 2, version 2.8e, by Brenwick.  Main menu.";

std::string read_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string debug_log(HeadlessGame& g) {
  return read_bytes(g->app + "/debuglog.txt");
}

// Position of a line in the transcript; fails the test when it is missing.
std::size_t line_at(HeadlessGame& g, const std::string& line) {
  auto& t = g.transcript();
  auto found = std::find(t.begin(), t.end(), line);
  EXPECT_NE(found, t.end()) << "missing: " << line;
  return static_cast<std::size_t>(found - t.begin());
}

// Every name in the folder and its subfolders, relative to it, links as links.
std::set<std::string> names_in(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
    names.insert(std::filesystem::relative(entry.path(), folder).string());
  return names;
}

// Leaves the temporary file of a write killed mid-way: a child process writes the file and
// dies before the rename.
void kill_a_write_of(const std::string& path) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    write_file_atomically(path, "2.8e\r\n", [](int) -> int { _exit(0); });
    _exit(1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

}  // namespace

TEST(StartUp, LoadsInOrderThenPlaysTheTitleAndWelcomesToTheMainMenu) {
  HeadlessGame g;
  // Left over from an earlier run: start-up empties the log.
  std::ofstream(g->app + "/debuglog.txt") << "old run\r\n";
  g->form_load();

  EXPECT_EQ(debug_log(g), "Starting Tidewrack 2 v2.8e\r\nUsing English.\r\nStartup finished.\r\n");
  EXPECT_EQ(g->sapi, Num(0));
  EXPECT_EQ(g->sapirate, Num(2));
  EXPECT_EQ(g->graphics, Num(2));
  EXPECT_EQ(g->musicvolume, Num(85));
  // No recorded menu clips in the folder: menus are spoken.
  EXPECT_EQ(g->menusettings, Num(2));
  EXPECT_EQ(g->channel, Num(1));
  EXPECT_EQ(g->enablesapi, Num(1));
  ASSERT_NE(g->music, nullptr);
  EXPECT_EQ(g->music->musicvolume, Num(85));
  EXPECT_EQ(g->speech->rate(), 2);
  EXPECT_GT(g->jobs, Num(0));
  // No sprite sheet beside the test program: a blank one of the sheet's size stands in.
  ASSERT_NE(g->data, nullptr);
  EXPECT_EQ(g->data->w, 432);
  EXPECT_EQ(g->data->h, 1368);
  EXPECT_EQ(g->caption(), "Brenwick's Tidewrack 2 (v2.8e)");
  // Nothing is heard before the title track.
  EXPECT_EQ(g.transcript(), std::vector<std::string>{"TITLE Brenwick's Tidewrack 2 (v2.8e)"});

  g->form_activate();
  const std::size_t title = line_at(g, "SONG /../menu/title.mp3 ONCE");
  const std::size_t stop = line_at(g, "SONG STOP");
  const std::size_t menu = line_at(g, "SONG menu.mp3");
  const std::size_t welcome = line_at(g, WELCOME);
  EXPECT_LT(title, stop);
  EXPECT_LT(stop, menu);
  EXPECT_LT(menu, welcome);
  // Thirty seconds of title, counted a second at a time in steps of 20 ms.
  EXPECT_GE(g.host.fake_clock.ticks_ms(), 30000u);
  EXPECT_LT(g.host.fake_clock.ticks_ms(), 30700u);
  EXPECT_EQ(g->cycletype, Num(1));
  EXPECT_EQ(g->cyclechoice, Num(0));
  EXPECT_EQ(g->introsound, Num(0));
  EXPECT_EQ(g->lastchat, std::string(WELCOME).substr(6));
}

// A menu cue is no recording: only the recorded lines of the main menu, the first a player
// meets, make the menus start out voiced by the recordings alone.
TEST(StartUp, MenusAreVoicedByClipsOnlyWhenTheRecordingsAreThere) {
  struct Case {
    std::vector<std::string> files;
    int menus;
  };
  const std::vector<Case> cases = {
      {{}, 2},
      {{"arrowV.wav", "enter.wav"}, 2},
      {{"arrowV.wav", "Msingle.wav"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.files));
    HeadlessGame g;
    std::filesystem::create_directories(g->app + "/Sounds/Menu");
    for (const std::string& file : c.files)
      std::ofstream(g->app + "/Sounds/Menu/" + file) << "RIFF";
    g->form_load();
    EXPECT_EQ(g->menusettings, Num(c.menus));
  }
}

// The settings file asks for menus voiced by the recorded clips alone: without the recordings
// the menus start out spoken; with them the choice holds. The other menu voices are kept as the
// file gives them.
TEST(StartUp, MenusVoicedByClipsThatAreNotThereAreSpoken) {
  struct Case {
    int in_file;
    const char* file;  // in sounds/menu; nullptr for none
    int menus;
  };
  for (const Case c : {Case{0, nullptr, 2}, Case{0, "arrowV.wav", 2}, Case{0, "Msingle.wav", 0},
                       Case{1, nullptr, 1}, Case{2, "Msingle.wav", 2}}) {
    HeadlessGame g;
    if (c.file) {
      std::filesystem::create_directories(g->app + "/sounds/menu");
      std::ofstream(g->app + "/sounds/menu/" + c.file) << "RIFF";
    }
    g->menusettings = c.in_file;
    g->_saveprogress();
    g->form_load();
    EXPECT_EQ(g->menusettings, Num(c.menus)) << c.in_file << (c.file ? c.file : "");
  }
}

TEST(StartUp, TheTitleWaitEndsOnEscapeEnterOrSpaceAndSwallowsOtherKeys) {
  for (SDL_Keycode key : {SDLK_ESCAPE, SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}) {
    SCOPED_TRACE(key);
    HeadlessGame g;
    g->form_load();
    g.host.key_at(SDLK_a, 1000);
    g.host.key_at(key, 5000);
    g.host.key_at(SDLK_b, 9000);
    g->form_activate();
    // Ended by the key, and the welcome follows at once: no pause after the key.
    EXPECT_EQ(g.host.fake_clock.ticks_ms(), 5000u);
    EXPECT_LT(line_at(g, "SONG STOP"), line_at(g, WELCOME));
    // The other key was taken and lost; the later one is still to come for the main loop.
    ASSERT_EQ(g.host.scheduled.size(), 1u);
    EXPECT_TRUE(g.host.queue.empty());
  }
}

TEST(StartUp, ACloseRequestEndsTheTitleWaitAndIsLeftForTheMainLoop) {
  HeadlessGame g;
  g->form_load();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  g.host.event_at(quit, 2000);
  g.host.key_at(SDLK_x, 2000);  // behind the close request: dropped
  g->form_activate();
  EXPECT_LT(g.host.fake_clock.ticks_ms(), 2100u);
  line_at(g, WELCOME);
  ASSERT_EQ(g.host.queue.size(), 1u);
  EXPECT_EQ(g.host.queue.front().type, SDL_QUIT);
}

TEST(StartUp, ASecondCopyIsRefusedAndLeavesTheFirstOnesLogAlone) {
  HeadlessGame first;
  first->form_load();
  const std::string log = debug_log(first);
  {
    HeadlessGame second(first->app);
    EXPECT_THROW(
        {
          try {
            second->form_load();
          } catch (const ProgramExit& e) {
            EXPECT_EQ(e.status, 0);
            throw;
          }
        },
        ProgramExit);
    EXPECT_EQ(second.transcript(),
              (std::vector<std::string>{"SAY 0 This game is already running.",
                                        "MSGBOX This game is already running. | Tidewrack 2"}));
    // Nothing read, nothing started.
    EXPECT_EQ(second->music, nullptr);
    EXPECT_EQ(second->jobs, Num(0));
  }
  EXPECT_EQ(debug_log(first), log);

  // Once the first copy has ended, the game starts again.
  std::string folder = first->app;
  first.game.reset();
  HeadlessGame again(folder);
  EXPECT_NO_THROW(again->form_load());
}

TEST(StartUp, AFailedAudioStartIsLoggedAndPlayGoesOnSilently) {
  class NoDevice : public RecordingOutput {
   public:
    using RecordingOutput::RecordingOutput;
    bool open(std::string& error) override {
      error = "no device";
      return false;
    }
  };
  HeadlessGame g;
  g->set_audio_output(std::make_unique<NoDevice>(g.transcript()));
  g->form_load();
  EXPECT_NE(debug_log(g).find("audio_init error: no audio device: no device\r\n"),
            std::string::npos);
  EXPECT_EQ(g->music, nullptr);
  g->form_activate();
  line_at(g, WELCOME);
  EXPECT_EQ(std::count_if(g.transcript().begin(), g.transcript().end(),
                          [](const std::string& l) { return l.rfind("SONG", 0) == 0; }),
            0);
}

// The screen reader is the player's chosen output. When none answers at start, the voice takes
// over and says why, as the output key does, rather than leave the game mute; the log says so.
// Start-up itself writes no settings.
TEST(StartUp, WithTheScreenReaderChosenAndNoneAnsweringTheVoiceSpeaks) {
  const char* const NO_READER = "SAY 0 Jaws does not seem to be responding, Sapi on.";
  for (const bool running : {true, false}) {
    HeadlessGame g;
    g.host.screen_reader_running = running;
    g->sapi = 3;
    g->_saveprogress();
    const std::string settings = read_bytes(g->app + "/progress.ini");
    g->form_load();
    g->form_activate();
    const auto& t = g.transcript();
    const bool told = std::find(t.begin(), t.end(), NO_READER) != t.end();
    const bool logged = debug_log(g).find("No screen reader answers") != std::string::npos;
    EXPECT_EQ(g->sapi, Num(running ? 3 : 0));
    EXPECT_EQ(told, !running);
    EXPECT_EQ(logged, !running);
    EXPECT_EQ(read_bytes(g->app + "/progress.ini"), settings);
    if (running) {
      line_at(g, "SAY 3 Welcome to Tidewrack 2, version 2.8e, by Brenwick.  Main menu.");
    } else {
      EXPECT_LT(line_at(g, NO_READER), line_at(g, WELCOME));
    }
  }
}

// What killed writes left is cleared once this copy holds the folder's lock: files and links of
// the temporary form alone, never a link's target, nothing in a subfolder. A copy refused for
// the lock clears nothing, as the running one may be writing.
TEST(StartUp, TemporaryFilesOfKilledWritesAreClearedOnceTheLockIsHeld) {
  HeadlessGame first;
  const std::string folder = first->app;
  const std::string outside = folder + "-outside";
  std::ofstream(outside) << "not the game's";
  // The same file twice: each killed write leaves a temporary file of its own.
  for (const char* name : {"lastsave", "progress.ini", "my farm", "my farm"})
    kill_a_write_of(folder + "/" + name);
  const std::set<std::string> left_by_kills = names_in(folder);
  ASSERT_EQ(left_by_kills.size(), 4u);
  const std::vector<std::string> kept_folders = {"dir.abcdef.tmp", "sub"};
  const std::vector<std::string> kept_files = {"lastsave",
                                               "x.abcde.tmp",
                                               "x.abcdefg.tmp",
                                               "x.ABCDEF.tmp",
                                               "x.abc-ef.tmp",
                                               "x.abcdef.TMP",
                                               "x.abcdef.tmp.old",
                                               "x.abcdef.temp",
                                               ".abcdef.tmp",
                                               "x_abcdef.tmp",
                                               "dir.abcdef.tmp/y.abcdef.tmp",
                                               "sub/y.abcdef.tmp"};
  for (const std::string& name : kept_folders)
    std::filesystem::create_directory(folder + "/" + name);
  for (const std::string& name : kept_files) std::ofstream(folder + "/" + name) << "kept";
  std::filesystem::create_symlink(outside, folder + "/link.abcdef.tmp");
  std::filesystem::create_symlink(folder + "/nowhere", folder + "/dangling.x0y1z2.tmp");

  first->form_load();
  const std::set<std::string> after_start = names_in(folder);
  for (const std::string& name : kept_folders)
    EXPECT_TRUE(std::filesystem::is_directory(folder + "/" + name)) << name;
  for (const std::string& name : kept_files) EXPECT_TRUE(after_start.count(name)) << name;
  for (const std::string& name : left_by_kills) EXPECT_FALSE(after_start.count(name)) << name;
  EXPECT_FALSE(after_start.count("link.abcdef.tmp"));
  EXPECT_FALSE(after_start.count("dangling.x0y1z2.tmp"));
  std::ifstream target(outside);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(target), {}), "not the game's");
  std::filesystem::remove(outside);

  kill_a_write_of(folder + "/lastsave");
  const std::set<std::string> while_running = names_in(folder);
  HeadlessGame second(folder);
  EXPECT_THROW(second->form_load(), ProgramExit);
  EXPECT_EQ(names_in(folder), while_running);
}
