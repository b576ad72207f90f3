// Start-up, the title wait, the spoken welcome, and the refusal of a second copy.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "game/program_exit.h"
#include "game/testing/headless_game.h"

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

TEST(StartUp, MenusAreVoicedByClipsOnlyWhenTheClipsAreThere) {
  HeadlessGame g;
  std::filesystem::create_directories(g->app + "/Sounds/Menu");
  std::ofstream(g->app + "/Sounds/Menu/Msingle.wav") << "RIFF";
  g->form_load();
  EXPECT_EQ(g->menusettings, Num(0));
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
