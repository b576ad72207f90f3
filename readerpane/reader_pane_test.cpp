/*
 * Tests the reading window through its public functions, with real SDL events and a hidden window.
 * Keys are queued before show is called, because show returns only when the window closes; keys
 * needed later are pushed from the pump or the sleep function while it is open. A test that opens
 * the window must therefore let an Escape, a close request or an error come, or show would not
 * return. The results are read mainly from what was spoken and from counts of closes and pumps.
 */
#include "readerpane/reader_pane.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace {

void push_key(SDL_Keycode key, Uint16 mod = KMOD_NONE) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  e.key.keysym.mod = mod;
  SDL_PushEvent(&e);
}

void keys(std::initializer_list<SDL_Keycode> list) {
  for (SDL_Keycode k : list) push_key(k);
}

// Pumps first, since peeking alone would miss events not yet gathered, and leaves what it finds on
// the queue.
std::vector<Uint32> pending_event_types() {
  SDL_PumpEvents();
  SDL_Event events[64];
  const int n = SDL_PeepEvents(events, 64, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  std::vector<Uint32> types;
  for (int i = 0; i < n; ++i) types.push_back(events[i].type);
  return types;
}

// Three short lines (none wraps in the test window), the second empty, the third with blanks.
const std::string TOPIC = "Wood and stone\n\n  Eat bread  ";

struct ReaderPaneTest : ::testing::Test {
  SDL_Window* window = nullptr;
  std::vector<std::string> spoken;
  int closes = 0;
  int pumps = 0;
  std::function<void()> on_pump;

  std::unique_ptr<ReaderPane> make() {
    return std::make_unique<ReaderPane>([this] { return window; },
                                        [this](const std::string& s) { spoken.push_back(s); },
                                        [this] {
                                          // Counted before on_pump runs, so pumps is 1 in the
                                          // first pass.
                                          ++pumps;
                                          if (on_pump) on_pump();
                                        },
                                        [this] {
                                          ++closes;
                                          // As the game does: every event still queued is dropped.
                                          SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
                                        });
  }

  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 800, 500, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // Creating the window can queue events of its own, which would mix with those the tests push
    // and count.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
  // What was said after the whole text was read out.
  std::vector<std::string> caret_speech() const {
    // Needs at least one spoken text, so it is for showings with caret speech, where the whole
    // text comes first.
    return std::vector<std::string>(spoken.begin() + 1, spoken.end());
  }
};

TEST_F(ReaderPaneTest, LineKeysSpeakTheLineAtTheCaret) {
  auto pane = make();
  // The third Down and the third Up find no further line and repeat the present one. All three
  // lines fit on one page, so Page Down and Page Up go to the last and the first line.
  keys({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN, SDLK_UP, SDLK_UP, SDLK_UP, SDLK_END, SDLK_HOME,
        SDLK_PAGEDOWN, SDLK_PAGEUP, SDLK_ESCAPE});
  EXPECT_TRUE(pane->show(TOPIC, "Help", true));
  EXPECT_EQ(spoken.front(), TOPIC);
  EXPECT_EQ(caret_speech(),
            (std::vector<std::string>{"blank", "Eat bread", "Eat bread", "blank", "Wood and stone",
                                      "Wood and stone", "Wood and stone", "Wood and stone",
                                      "Eat bread", "Wood and stone"}));
  EXPECT_EQ(closes, 1);
}

TEST_F(ReaderPaneTest, CharacterKeysSpeakTheCharacterRightOfTheCaret) {
  auto pane = make();
  // Index 14 is the break after "stone", 15 the empty line and 16 the first blank of the third
  // line.
  keys({SDLK_LEFT,   // at the start: stays, speaks the first character
        SDLK_RIGHT,  // o
        SDLK_END,    // line
        SDLK_LEFT,   // e
        SDLK_RIGHT,  // after the last character: blank
        SDLK_RIGHT,  // over the break onto the empty line: blank
        SDLK_RIGHT,  // onto the third line: space
        SDLK_LEFT,   // back to the empty line: blank
        SDLK_ESCAPE});
  EXPECT_TRUE(pane->show(TOPIC, "", true));
  EXPECT_EQ(caret_speech(), (std::vector<std::string>{"W", "o", "Wood and stone", "e", "blank",
                                                      "blank", "space", "blank"}));
}

TEST_F(ReaderPaneTest, EndOfTheTextSpeaksBlankAndModifiersMoveFurther) {
  auto pane = make();
  // Goes to 29, after the last character: the line there is spoken trimmed, and Right cannot move
  // on and says blank.
  push_key(SDLK_END, KMOD_CTRL);
  push_key(SDLK_RIGHT);
  push_key(SDLK_HOME, KMOD_CTRL);
  push_key(SDLK_RIGHT, KMOD_CTRL);  // by a word
  push_key(SDLK_ESCAPE);
  EXPECT_TRUE(pane->show(TOPIC, "", true));
  EXPECT_EQ(caret_speech(),
            (std::vector<std::string>{"Eat bread", "blank", "Wood and stone", "a"}));
}

TEST_F(ReaderPaneTest, SelectionIsSpokenFromItsStart) {
  auto pane = make();
  // Anchor and caret then go 2-3, 2-4, both 3 after the plain Left, then 3-2, 3-1 and 3-15. Speech
  // takes the smaller of each pair, so the last move names the first line though the caret is on
  // the empty one.
  keys({SDLK_RIGHT, SDLK_RIGHT});
  push_key(SDLK_RIGHT, KMOD_LSHIFT);  // from index 2: speaks index 2 ...
  push_key(SDLK_RIGHT, KMOD_LSHIFT);  // ... and again
  push_key(SDLK_LEFT);                // collapses one left of the caret, at index 3
  push_key(SDLK_LEFT, KMOD_LSHIFT);   // selects index 2 leftward
  push_key(SDLK_LEFT, KMOD_LSHIFT);
  push_key(SDLK_DOWN, KMOD_LSHIFT);  // extends by a line: the line of the start
  push_key(SDLK_ESCAPE, KMOD_LSHIFT);
  EXPECT_TRUE(pane->show(TOPIC, "", true));
  EXPECT_EQ(caret_speech(),
            (std::vector<std::string>{"o", "o", "o", "o", "d", "o", "o", "Wood and stone"}));
}

TEST_F(ReaderPaneTest, WithoutCaretSpeechNothingIsSpokenAndEscapeStillCloses) {
  auto pane = make();
  keys({SDLK_DOWN, SDLK_RIGHT, SDLK_ESCAPE});
  EXPECT_TRUE(pane->show(TOPIC, "", false));
  EXPECT_TRUE(spoken.empty());
  EXPECT_EQ(closes, 1);
  EXPECT_FALSE(pane->is_open());
}

TEST_F(ReaderPaneTest, AltEscapeNeitherClosesNorSpeaks) {
  auto pane = make();
  push_key(SDLK_ESCAPE, KMOD_LALT);
  push_key(SDLK_DOWN, KMOD_LALT);
  on_pump = [this] {
    if (pumps == 2) push_key(SDLK_ESCAPE);
  };
  EXPECT_TRUE(pane->show(TOPIC, "", true));
  EXPECT_EQ(pumps, 3);  // one pass for the Alt keys, one for Escape, one after it
  EXPECT_TRUE(caret_speech().empty());
}

TEST_F(ReaderPaneTest, NoGameWindowMeansNoShowing) {
  ReaderPane none;
  EXPECT_FALSE(none.available());
  EXPECT_FALSE(none.show(TOPIC));
  ReaderPane failing([]() -> SDL_Window* { throw std::runtime_error("no window"); },
                     [this](const std::string& s) { spoken.push_back(s); });
  EXPECT_FALSE(failing.available());
  EXPECT_FALSE(failing.show(TOPIC, "", true));
  EXPECT_TRUE(spoken.empty());
  EXPECT_TRUE(make()->available());
}

TEST_F(ReaderPaneTest, TheTickRunsWhileTheTextIsOpenAndItsSpeechIsHeard) {
  auto pane = make();
  on_pump = [this] {
    // Stands for speech of the tick itself: it lands between the whole text and the first caret
    // move.
    if (pumps == 1) spoken.push_back("Task finished.");
    if (pumps == 2) push_key(SDLK_DOWN);
    if (pumps == 3) push_key(SDLK_ESCAPE);
  };
  EXPECT_TRUE(pane->show(TOPIC, "", true));
  EXPECT_EQ(caret_speech(), (std::vector<std::string>{"Task finished.", "blank"}));
  // The Escape pushed in pass 3 is taken in pass 4, whose pump still runs.
  EXPECT_EQ(pumps, 4);
}

TEST_F(ReaderPaneTest, ErrorOfTheTickTakesTheWindowDownWithoutTheCloseFunction) {
  auto pane = make();
  push_key(SDLK_DOWN);
  // The Down is handled first, then the pump of the same pass throws.
  on_pump = [] { throw std::runtime_error("tick failed"); };
  EXPECT_THROW(pane->show(TOPIC, "", true), std::runtime_error);
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(pane->is_open());
  // The next showing works as the first did.
  on_pump = nullptr;
  push_key(SDLK_ESCAPE);
  // Succeeds only because the error path released the window and cleared open_.
  EXPECT_TRUE(pane->show(TOPIC));
  EXPECT_EQ(closes, 1);
}

TEST_F(ReaderPaneTest, FailingVoiceLeavesTheWindowWorking) {
  int calls = 0;
  ReaderPane pane([this] { return window; },
                  [&](const std::string&) {
                    ++calls;
                    throw std::runtime_error("voice gone");
                  });
  keys({SDLK_DOWN, SDLK_RIGHT, SDLK_ESCAPE});
  EXPECT_TRUE(pane.show(TOPIC, "", true));
  // One for the whole text and one for each of the two moves; Escape speaks nothing.
  EXPECT_EQ(calls, 3);
}

TEST_F(ReaderPaneTest, CloseRequestEndsTheShowingAndIsKeptForTheMainLoop) {
  auto pane = make();
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  push_key(SDLK_DOWN);  // after the request: never handled
  EXPECT_TRUE(pane->show(TOPIC, "", true));
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(caret_speech(), std::vector<std::string>{});
  // The fixture's close function empties the queue, which removes the Down; the request is there
  // because it is put back after that function has run.
  EXPECT_EQ(pending_event_types(), (std::vector<Uint32>{SDL_QUIT}));
}

TEST_F(ReaderPaneTest, DrawsYellowTextOnBlackAndRewrapsOnResize) {
  auto pane = make();
  const std::string paragraph =
      "The goblins came down from the hills in the night and took the grain from the northern "
      "field, and the people of the land went hungry until the spring.";
  bool black = false, yellow = false;
  // The pump runs after the events and before the drawing of its pass: pass 2 reads what pass 1
  // drew, and the three Downs pushed in pass 3 are handled in pass 4, before the Escape.
  on_pump = [&] {
    if (pumps == 1) {
      push_key(SDLK_DOWN);
    } else if (pumps == 2) {
      SDL_Surface* s = SDL_GetWindowSurface(window);
      const auto* px = static_cast<const Uint32*>(s->pixels);
      // In the top pixel row, 20 from the right edge: 8 pixels left of the 12-pixel scroll bar.
      black = px[s->w - 20] == SDL_MapRGB(s->format, 0, 0, 0);
      for (int i = 0; i < s->w * 40 && !yellow; ++i) {
        yellow = px[i] == SDL_MapRGB(s->format, 255, 255, 0);
      }
      // Narrower: more rows.
      SDL_SetWindowSize(window, 400, 500);
    } else if (pumps == 3) {
      keys({SDLK_DOWN, SDLK_DOWN, SDLK_DOWN});
    } else if (pumps == 4) {
      push_key(SDLK_ESCAPE);
    }
  };
  EXPECT_TRUE(pane->show(paragraph, "", true));
  EXPECT_TRUE(black);
  EXPECT_TRUE(yellow);
  // The first Down reached the second row; after the resize three more still find rows.
  const auto said = caret_speech();
  ASSERT_EQ(said.size(), 4u);
  for (const auto& row : said) {
    EXPECT_NE(row, "blank");
    EXPECT_NE(paragraph.find(row), std::string::npos) << row;
  }
  EXPECT_NE(said[1], said[2]);
  EXPECT_NE(said[2], said[3]);
}

}  // namespace

namespace {

TEST_F(ReaderPaneTest, WaitsOnTheHostsClockAndEventPumpWhenGiven) {
  auto pane = make();
  int sleeps = 0, gathers = 0, slept_ms = 0;
  // Once set, the loop takes gathered events without pumping itself and sleeps through the first
  // function, 15 ms a pass.
  pane->set_waits({[&](int ms) {
                     ++sleeps;
                     slept_ms += ms;
                     if (sleeps == 2) push_key(SDLK_ESCAPE);
                   },
                   [&] { ++gathers; }});
  EXPECT_TRUE(pane->show(TOPIC, "Help", false));
  // Escape came with the second sleep; the third pass took it.
  EXPECT_EQ(gathers, 3);
  // The pass that takes Escape still sleeps, so three passes give 3 sleeps and 45 ms.
  EXPECT_EQ(sleeps, 3);
  EXPECT_GT(slept_ms, 0);
}

}  // namespace
