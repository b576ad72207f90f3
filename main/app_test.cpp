#include "main/app.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

#include "canvas/zoom.h"
#include "game/game.h"
#include "game/program_exit.h"
#include "game/testing/fake_clock.h"
#include "retrokit/errors.h"

namespace {

namespace fs = std::filesystem;

class RecordingVoice : public Voice {
 public:
  // heard tells whether the voice's sound device plays (none: always).
  explicit RecordingVoice(std::vector<std::string>& out, const bool* heard = nullptr)
      : out_(out), heard_(heard) {}
  void speak(const std::string& text) override {
    if (!text.empty()) out_.push_back("SAY 0 " + text);
  }
  int rate() const override { return 0; }
  void set_rate(int) override {}
  void set_volume(int) override {}
  bool has_output() const override { return !heard_ || *heard_; }

 private:
  std::vector<std::string>& out_;
  const bool* heard_;
};

class RecordingReader : public ScreenReader {
 public:
  explicit RecordingReader(std::vector<std::string>& out) : out_(out) {}
  void say(const std::string& text) override {
    out_.push_back(text.empty() ? "CANCEL 3" : "SAY 3 " + text);
  }

 private:
  std::vector<std::string>& out_;
};

// The real App and main loop, headless, on a fake clock, with a recording voice and screen
// reader.
struct HeadlessApp {
  fs::path folder;
  std::vector<std::string> heard;
  // Whether the voice's sound device plays; the test may lose it.
  bool voice_device_plays = true;
  FakeClock* clock = nullptr;
  std::unique_ptr<App> app;

  HeadlessApp() : HeadlessApp(nullptr, ReaderLink::Calls::IN_LINE) {}
  // With a screen reader of the test's own (the recording one when none is given).
  HeadlessApp(ReaderLink::Factory reader, ReaderLink::Calls calls) {
    std::string tmpl = (fs::temp_directory_path() / "tidewrack2-app-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a test folder");
    folder = tmpl;
    AppServices services;
    services.path = folder.string();
    auto fake = std::make_unique<FakeClock>();
    clock = fake.get();
    services.clock = std::move(fake);
    if (!reader) {
      reader = [this] {
        return std::unique_ptr<ScreenReader>(std::make_unique<RecordingReader>(heard));
      };
    }
    services.make_speech = [this, reader, calls] {
      return std::make_unique<SpeechEngine>(
          std::make_unique<RecordingVoice>(heard, &voice_device_plays), reader, calls);
    };
    app = std::make_unique<App>(std::move(services));
  }
  ~HeadlessApp() {
    app.reset();
    fs::remove_all(folder);
  }
  std::string crashlog() const {
    std::ifstream in(folder / "crashlog.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  App* operator->() { return app.get(); }
};

Uint32 pixel(SDL_Surface* s, int x, int y) {
  return *reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch +
                                          x * s->format->BytesPerPixel);
}

void fill(SDL_Surface* s, int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Rect rect{x, y, w, h};
  SDL_FillRect(s, &rect, SDL_MapRGB(s->format, r, g, b));
}

TEST(App, OpensItsWindowAndRunsTheMainLoopUntilClosed) {
  HeadlessApp a;
  SDL_DisplayMode desktop{};
  SDL_GetDesktopDisplayMode(0, &desktop);
  int w = 0, h = 0;
  SDL_GetWindowSize(a->window(), &w, &h);
  EXPECT_EQ(w, desktop.w);
  EXPECT_EQ(h, desktop.h - 80);
  EXPECT_EQ(a->window_title(), "Tidewrack 2");
  EXPECT_EQ(a->canvas()->w, w);
  EXPECT_EQ(pixel(a->canvas(), w - 1, h - 1), SDL_MapRGB(a->canvas()->format, 6, 6, 6));

  // An idle pass sleeps until the one-second tick is due.
  EXPECT_EQ(a->run_pass(), std::nullopt);
  EXPECT_EQ(a.clock->ticks_ms(), 1000u);

  // Start-up, then the loop until the window is asked to close.
  a.clock->on_sleep = [&] {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    a.clock->on_sleep = nullptr;
  };
  EXPECT_EQ(a->run(), 0);
  EXPECT_EQ(a.crashlog(), "");
}

TEST(App, TheMainLoopFiresTheGamesTickOncePerSecond) {
  HeadlessApp a;
  // While the title track plays, each tick only counts its seconds down.
  a->game().introsound = 10;
  // The first pass sleeps until the tick is due, the second fires it then.
  a->run_pass();
  EXPECT_EQ(a->game().introsound, 10);
  EXPECT_EQ(a.clock->ticks_ms(), 1000u);
  a->run_pass();
  EXPECT_EQ(a->game().introsound, 9);
  // A stall of five seconds gives one tick, not five, and the next comes a second later.
  a.clock->advance(5000);
  const std::uint64_t stalled_at = a.clock->ticks_ms();
  a->run_pass();
  EXPECT_EQ(a->game().introsound, 8);
  EXPECT_EQ(a.clock->ticks_ms(), stalled_at + 1000);
  a->run_pass();
  EXPECT_EQ(a->game().introsound, 7);
}

// While a sound device is lost the loop looks round ten times a second, so that each try to get
// it back comes a second after the one before, however long the last open took; once the
// device plays again the loop sleeps until the tick.
TEST(App, WhileASoundDeviceIsLostTheLoopLooksRoundOften) {
  HeadlessApp a;
  a.voice_device_plays = false;
  a->run_pass();
  EXPECT_EQ(a.clock->ticks_ms(), 100u);
  a->run_pass();
  EXPECT_EQ(a.clock->ticks_ms(), 200u);
  a.voice_device_plays = true;
  a->run_pass();
  EXPECT_EQ(a.clock->ticks_ms(), 1000u);
}

// The loop sleeps until there is something to do, and input ends the sleep at once: a key
// is handled the moment it comes, a held key's repeats come on time, and the screen reader
// drops what it still had queued before the key's answer.
TEST(App, AKeyEndsTheMainLoopsWaitAndIsHandledAtOnce) {
  HeadlessApp a;
  a->game().form_load();
  a->game().cycletype = 1;
  a->game().sapi = 3;
  a->run_pass();
  a.heard.clear();
  const std::uint64_t idle_from = a.clock->ticks_ms();

  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.keysym.sym = SDLK_DOWN;
  down.key.keysym.scancode = SDL_SCANCODE_DOWN;
  a.clock->next_input_ms = [&] { return std::optional<std::uint64_t>(idle_from + 300); };
  a.clock->on_sleep = [&] {
    if (a.clock->ticks_ms() == idle_from + 300) SDL_PushEvent(&down);
  };
  a->game().sayit("Earlier line.");
  a->run_pass();
  EXPECT_EQ(a.clock->ticks_ms(), idle_from + 300);
  a.clock->next_input_ms = nullptr;
  a.clock->on_sleep = nullptr;
  // The key is handled in the next pass; held, it repeats after the keyboard delay.
  a->run_pass();
  ASSERT_GE(a.heard.size(), 3u);
  EXPECT_EQ(a.heard[0], "SAY 3 Earlier line.");
  EXPECT_EQ(a.heard[1], "CANCEL 3");
  EXPECT_EQ(a.heard[2].rfind("SAY 3 ", 0), 0u) << a.heard[2];
  EXPECT_EQ(a.clock->ticks_ms(), idle_from + 300 + keyboard_repeat_settings().delay_ms);
}

// A screen reader whose service is stuck: its calls wait until they are interrupted.
class StuckReader : public ScreenReader {
 public:
  void say(const std::string&) override {
    std::unique_lock<std::mutex> lock(mutex_);
    woken_.wait(lock, [this] { return cut_; });
    throw std::runtime_error("interrupted");
  }
  void interrupt() override {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cut_ = true;
    }
    woken_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable woken_;
  bool cut_ = false;
};

// Starts the game with the screen reader connected and chosen as the output, and runs the
// loop once.
void start_with_the_screen_reader(HeadlessApp& a) {
  a->game().form_load();
  ASSERT_EQ(a->game().jaws, retrokit::Num(1));
  a->game().cycletype = 1;
  a->game().sapi = 3;
  a->run_pass();
}

// The loop never waits on a stuck screen reader, nor sleeps past the moment its line is given
// up on: with no key to wake it, the line is the voice's a second after it was said.
TEST(App, ALineAStuckScreenReaderHasNotTakenIsSpokenByTheVoiceWithoutAKey) {
  HeadlessApp a([] { return std::unique_ptr<ScreenReader>(std::make_unique<StuckReader>()); },
                ReaderLink::Calls::OWN_THREAD);
  start_with_the_screen_reader(a);
  a.heard.clear();
  const std::uint64_t said_at = a.clock->ticks_ms();
  a->game().sayit("Wheat harvested.");
  a.clock->advance(600);
  a->run_pass();
  EXPECT_EQ(a.clock->ticks_ms(), said_at + 1000);
  EXPECT_TRUE(a.heard.empty());
  a->run_pass();
  EXPECT_EQ(a.heard, (std::vector<std::string>{"SAY 0 Wheat harvested."}));
}

// A screen reader that refuses every line at once.
class RefusingReader : public ScreenReader {
 public:
  void say(const std::string&) override { throw std::runtime_error("refused"); }
};

// A line the screen reader refuses is the voice's at once: its answer wakes the loop's wait
// for input, which would otherwise last until the line was due to be given up on.
TEST(App, ALineTheScreenReaderRefusesWakesTheLoopAndIsSpokenAtOnce) {
  HeadlessApp a([] { return std::unique_ptr<ScreenReader>(std::make_unique<RefusingReader>()); },
                ReaderLink::Calls::OWN_THREAD);
  start_with_the_screen_reader(a);
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  a.heard.clear();
  a->game().sayit("Wheat harvested.");
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  bool woken = false;
  while (!woken && std::chrono::steady_clock::now() < give_up) {
    SDL_PumpEvents();
    woken = SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
    if (!woken) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_TRUE(woken);
  a->run_pass();
  EXPECT_EQ(a.heard, (std::vector<std::string>{"SAY 0 Wheat harvested."}));
}

// The window is given only what was drawn, at most once a display frame, and an idle window
// is given nothing at all.
TEST(App, TheWindowShowsOnlyWhatWasDrawnAtMostOnceAFrame) {
  HeadlessApp a;
  a->game().form_load();
  a->run_pass();
  const long at_start = a->presents();
  for (int pass = 0; pass < 10; ++pass) a->run_pass();
  EXPECT_EQ(a->presents(), at_start) << "an idle window is shown again";

  Game& g = a->game();
  SDL_Surface* screen = a->screen();
  g.form.line_bf(0, 0, 9, 9, KoColor(255, 0, 0));
  g.doevents();
  EXPECT_EQ(a->presents(), at_start + 1);
  EXPECT_EQ(pixel(screen, 5, 5), SDL_MapRGB(screen->format, 255, 0, 0));
  // A second drawing in the same frame waits for the next one; the main loop wakes for it.
  g.form.line_bf(0, 0, 9, 9, KoColor(0, 255, 0));
  g.doevents();
  EXPECT_EQ(a->presents(), at_start + 1);
  const std::uint64_t drawn_at = a.clock->ticks_ms();
  a->run_pass();
  EXPECT_EQ(a->presents(), at_start + 1);
  EXPECT_EQ(a.clock->ticks_ms(), drawn_at + 16);
  a->run_pass();
  EXPECT_EQ(a->presents(), at_start + 2);
  EXPECT_EQ(pixel(screen, 5, 5), SDL_MapRGB(screen->format, 0, 255, 0));

  // After something else covered the window, the whole canvas is shown again.
  fill(screen, 100, 100, 5, 5, 1, 2, 3);
  a.clock->advance(16);
  a->canvas_hidden();
  a->present();
  EXPECT_EQ(pixel(screen, 101, 101), SDL_MapRGB(screen->format, 6, 6, 6));
}

// A tick in which tasks finish and the shown land grows: its reports are heard in order, and
// the window shows, in one frame once the tick has run, the board as a full redraw of the
// game after the tick draws it, with the last report in the banner.
TEST(App, ATicksReportsAndItsRedrawAreShownInOneFrameAfterIt) {
  HeadlessApp a;
  SDL_SetWindowSize(a->window(), 1000, 640);
  Game& g = a->game();
  g.form_load();
  g.startusout();
  g.cycletype = 0;
  g.graphics = 1;
  g.drawscreen();
  a.clock->advance(16);
  a->run_pass();
  for (int i = 1; i <= 3; ++i) {
    g.task[i] = 7;  // finishes with a report on a cell of the first land
    g.tasktime[i] = 1;
    g.taskplot[i] = 1;
    g.taska[i] = i;
    g.taskb[i] = 1;
    g.taskc[i] = 1;
  }
  g.tasks = 3;
  g.growthtick = 4;        // the shown land grows on this tick
  g.tile[1][10][10] = 30;  // changed without being drawn: only a redraw shows it
  a.heard.clear();
  const long presents = a->presents();
  a.clock->advance(1000);
  a->run_pass();

  EXPECT_EQ(a.heard.size(), 3u);
  EXPECT_EQ(a->presents(), presents + 1);
  SDL_Surface* screen = a->screen();
  // Cell (10, 10) of 100 by 60 pixels: the storehouse's colour.
  EXPECT_EQ(pixel(screen, 950, 610), SDL_MapRGB(screen->format, 200, 180, 100));
  std::vector<Uint32> shown;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 1000; ++x) shown.push_back(pixel(screen, x, y));
  g.form.cls();
  g._paintscreen();
  g.form.settle();
  std::size_t differ = 0;
  for (int y = 0; y < 640; ++y)
    for (int x = 0; x < 1000; ++x) differ += shown[y * 1000 + x] != pixel(a->canvas(), x, y);
  EXPECT_EQ(differ, 0u);
  EXPECT_EQ(a.crashlog(), "");
}

TEST(App, TheFirewallLogsEveryErrorAnnouncesTheFirstAndPlayGoesOn) {
  HeadlessApp a;
  a->game().form_load();
  a.heard.clear();
  a->guard("form_keydown", [] { throw retrokit::IndexError("list index out of range"); });
  a->guard("form_resize", [] { throw std::runtime_error("resize failed"); });
  EXPECT_EQ(a.heard, (std::vector<std::string>{"SAY 0 " + std::string(App::kCrashNotice)}));
  const std::string log = a.crashlog();
  EXPECT_NE(log.find("retrokit::IndexError: list index out of range\r\n  in form_keydown\r\n"),
            std::string::npos);
  EXPECT_NE(log.find("resize failed\r\n  in form_resize\r\n"), std::string::npos);

  // The loop goes on: the next pass runs and presents.
  EXPECT_EQ(a->run_pass(), std::nullopt);
}

TEST(App, AFailingCrashNoticeIsLoggedToo) {
  HeadlessApp a;
  a->game().form_load();
  // The notice is spoken by the voice, which pumps the tick; a tick that fails then fails the
  // notice. A land shown beyond the land tables is such a fault.
  Game& g = a->game();
  g.introsound = 0;
  g.plots = 1;
  g.selected = 5000;
  a.clock->advance(1000);
  a->guard("form_keydown", [] { throw std::runtime_error("key failed"); });
  const std::string log = a.crashlog();
  EXPECT_NE(log.find("key failed\r\n  in form_keydown\r\n"), std::string::npos);
  const std::size_t notice = log.find("\r\n  in the crash notice\r\n  in the main loop\r\n");
  ASSERT_NE(notice, std::string::npos) << log;
  EXPECT_EQ(log.rfind("retrokit::IndexError: ", notice), log.rfind("\r\n\r\n", notice) + 4)
      << "the tick's own error is written: " << log;
  // Play goes on.
  g.selected = 1;
  EXPECT_EQ(a->run_pass(), std::nullopt);
}

TEST(App, LeavingOnPurposePassesThroughTheFirewallWithItsStatus) {
  HeadlessApp a;
  try {
    a->guard("form_keydown", [] { throw ProgramExit(3); });
    FAIL() << "ProgramExit was swallowed";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 3);
  }
  EXPECT_EQ(a.crashlog(), "");
  EXPECT_TRUE(a.heard.empty());
}

TEST(App, TheCanvasFollowsAResizeThatAWaitTookFromTheQueue) {
  HeadlessApp a;
  SDL_Surface* old = a->canvas();
  const int old_w = old->w, old_h = old->h;
  fill(old, 10, 10, 5, 5, 200, 100, 50);

  SDL_SetWindowSize(a->window(), old_w + 200, old_h + 100);
  // A wait of the game drops every event it does not use, the resize among them.
  a->flush_events();
  SDL_Event e;
  EXPECT_FALSE(a->poll_event(e));
  a->present();

  SDL_Surface* now = a->canvas();
  ASSERT_EQ(now->w, old_w + 200);
  ASSERT_EQ(now->h, old_h + 100);
  EXPECT_EQ(pixel(now, 12, 12), SDL_MapRGB(now->format, 200, 100, 50));
  EXPECT_EQ(pixel(now, old_w + 100, old_h + 50), SDL_MapRGB(now->format, 6, 6, 6));
  EXPECT_EQ(a->run_pass(), std::nullopt);

  // A smaller window cuts the picture off at the right and bottom (the pass above repainted).
  fill(a->canvas(), 10, 10, 5, 5, 200, 100, 50);
  SDL_SetWindowSize(a->window(), 100, 60);
  a->present();
  EXPECT_EQ(a->canvas()->w, 100);
  EXPECT_EQ(a->canvas()->h, 60);
  EXPECT_EQ(pixel(a->canvas(), 12, 12), SDL_MapRGB(a->canvas()->format, 200, 100, 50));
  EXPECT_EQ(a->run_pass(), std::nullopt);
}

TEST(App, PresentMagnifiesTheCursorsRegionBelowAnUnscaledBanner) {
  HeadlessApp a;
  // The background start-up gives the drawing object, with which the repaint clears.
  a->game().form.back_color = KoColor(6, 6, 6);
  SDL_SetWindowSize(a->window(), 1920, 1000);
  a->run_pass();
  ASSERT_EQ(a->canvas()->w, 1920);
  Game& g = a->game();
  g.form.line_bf(0, 0, 1919, BANNER_H - 1, KoColor(0, 0, 255));  // the banner strip
  g.form.line_bf(912, 472, 912, 472, KoColor(255, 0, 0));  // the centre of cell (5, 5) in mode 2

  g.graphics = 2;
  g.selecteda = 5;
  g.selectedb = 5;
  g.zoomlevel = 3;
  g.plots = 0;
  a->present();
  SDL_Surface* screen = a->screen();
  // No land yet: the canvas is shown as it is.
  EXPECT_EQ(pixel(screen, 912, 472), SDL_MapRGB(screen->format, 255, 0, 0));
  EXPECT_NE(pixel(screen, 913, 473), SDL_MapRGB(screen->format, 255, 0, 0));

  g.plots = 1;
  a.clock->advance(16);
  a->present();
  // Level 3 shows (612, 322, 600, 300) stretched 3.2 times over the board area, so the one red
  // pixel at canvas (912, 472) covers window pixels from (960, 520) on.
  EXPECT_EQ(pixel(screen, 961, 521), SDL_MapRGB(screen->format, 255, 0, 0));
  EXPECT_EQ(pixel(screen, 912, 472), SDL_MapRGB(screen->format, 6, 6, 6));
  EXPECT_EQ(pixel(screen, 5, 5), SDL_MapRGB(screen->format, 0, 0, 255));
  EXPECT_EQ(pixel(screen, 5, BANNER_H), SDL_MapRGB(screen->format, 6, 6, 6));
}

TEST(App, TheInputBoxWaitsOnTheHostsClockAndSpeaksThroughTheGame) {
  HeadlessApp a;
  a->game().form_load();
  a.heard.clear();
  std::uint64_t ticks_seen = 0;
  int sleeps = 0;
  a.clock->on_sleep = [&] {
    if (++sleeps != 3) return;
    ticks_seen = a.clock->ticks_ms();
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    down.key.keysym.sym = SDLK_h;
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.text[0] = 'h';
    SDL_Event enter = down;
    enter.key.keysym.sym = SDLK_RETURN;
    for (SDL_Event* e : {&down, &text, &enter}) SDL_PushEvent(e);
  };
  EXPECT_EQ(a->input_box("Name your land.", "", ""), "h");
  EXPECT_GT(ticks_seen, 0u);
  EXPECT_EQ(a.heard, (std::vector<std::string>{"SAY 0 Name your land.", "SAY 0 h"}));
}

}  // namespace
