/*
 * Drives the text input box with made-up SDL events and checks the text it returns, what it
 * speaks, what it draws and what it leaves in the event queue. Most tests queue their keys before
 * calling run, because run blocks until it takes an ending key or a quit event; the others feed it
 * from the pump callback while it loops. The layout and prompt wrapping are checked as plain
 * functions without a window. The message box is tested on its failure path, where its text must
 * still be printed and spoken.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "dialogs/input_box.h"
#include "dialogs/input_box_layout.h"
#include "dialogs/message_box.h"
#include "retrokit/errors.h"

namespace {

// Queues a key press alone. The box reads only the key symbol from it, so no text is entered
// unless push_text follows.
void push_key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.state = SDL_PRESSED;
  e.key.keysym.sym = key;
  SDL_PushEvent(&e);
}

// Queues typed text without a key press. The event holds a small fixed buffer, so SDL_strlcpy cuts
// longer text and still ends it with a null.
void push_text(const std::string& text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  SDL_strlcpy(e.text.text, text.c_str(), sizeof e.text.text);
  SDL_PushEvent(&e);
}

// A key that types: its key press, then the text it produced, as SDL delivers them.
void type(const std::string& chars) {
  // The press has to come first, because the box ignores text that arrives before any key press.
  for (char c : chars) {
    push_key(static_cast<SDL_Keycode>(c));
    push_text(std::string(1, c));
  }
}

void push(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  SDL_PushEvent(&e);
}

// Peeks at up to 64 waiting events and leaves them in the queue, which shows what the main loop
// would still receive after the box has closed.
std::vector<Uint32> pending_event_types() {
  SDL_PumpEvents();
  std::vector<SDL_Event> events(64);
  const int n = SDL_PeepEvents(events.data(), 64, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
  std::vector<Uint32> types;
  for (int i = 0; i < n; ++i) types.push_back(events[i].type);
  return types;
}

// Gives each test a hidden 500 by 400 window and a say function that records lines in spoken. SDL
// is started and shut down around each test, so no event carries over to the next.
struct InputBoxTest : ::testing::Test {
  SDL_Window* window = nullptr;
  std::vector<std::string> spoken;
  InputBox::SayFn say = [this](const std::string& s) { spoken.push_back(s); };

  void SetUp() override {
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    window = SDL_CreateWindow("test", 0, 0, 500, 400, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    // With text input already on, the box neither starts nor stops it.
    SDL_StartTextInput();
    // Creating the window queues events of its own; they are removed so that the tests see only
    // what they push.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    if (window) SDL_DestroyWindow(window);
    SDL_Quit();
  }
  // Reads one pixel of the window surface, which must have four bytes a pixel: the pitch is in
  // bytes, so a pitch of 2000 divided by 4 moves 500 pixels for each row.
  Uint32 pixel(int x, int y) {
    SDL_Surface* s = SDL_GetWindowSurface(window);
    return static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x];
  }
  // Maps a colour to the surface's own format, so that it can be compared with a raw value from
  // pixel().
  Uint32 rgb(Uint8 r, Uint8 g, Uint8 b) {
    return SDL_MapRGB(SDL_GetWindowSurface(window)->format, r, g, b);
  }
};

TEST_F(InputBoxTest, DefaultIsSpokenAfterThePromptAndReturnedOnEnter) {
  InputBox box(window, say);
  push_key(SDLK_RETURN);
  EXPECT_EQ(box.run("How many?", "Market", "12"), "12");
  // Prompt and default are spoken as one line, joined by two blanks.
  EXPECT_EQ(spoken, (std::vector<std::string>{"How many?  12"}));
}

TEST_F(InputBoxTest, TypingAndDeletingAreSpoken) {
  InputBox box(window, say);
  type("ab c");
  push_key(SDLK_BACKSPACE);
  push_key(SDLK_BACKSPACE);  // over the blank
  push_key(SDLK_KP_ENTER);
  EXPECT_EQ(box.run("Name your land."), "ab");
  // A typed blank is spoken as the word space, but a deleted one is spoken as itself, so the last
  // line is that blank followed by " deleted".
  EXPECT_EQ(spoken, (std::vector<std::string>{"Name your land.", "a", "b", "space", "c",
                                              "c deleted", "  deleted"}));
}

TEST_F(InputBoxTest, BackspaceOnAnEmptyEntrySaysNothing) {
  InputBox box(window, say);
  push_key(SDLK_BACKSPACE);
  push_key(SDLK_RETURN);
  EXPECT_EQ(box.run("Name?"), "");
  EXPECT_EQ(spoken, (std::vector<std::string>{"Name?"}));
}

TEST_F(InputBoxTest, DeletesWholeCharactersNotBytes) {
  InputBox box(window, say);
  push_key(SDLK_BACKSPACE);
  push_key(SDLK_RETURN);
  // Ö takes two bytes in UTF-8; removing only one would leave a broken character at the end.
  EXPECT_EQ(box.run("Name?", "", "Åsa Ö"), "Åsa ");
  EXPECT_EQ(spoken.back(), "Ö deleted");
}

// Key presses add nothing by themselves, and the tab, 0x7F and U+0085 texts are filtered out. Only
// é gets through, so it alone is spoken and returned.
TEST_F(InputBoxTest, OnlyPrintableTextIsTyped) {
  InputBox box(window, say);
  push_key(SDLK_TAB);
  push_text("\t");
  push_key(SDLK_F1);
  push_key(SDLK_LEFT);
  push_key(SDLK_LSHIFT);
  push_key(SDLK_DELETE);
  push_text("\x7f");
  push_key(SDLK_a);
  push_text("\xc2\x85");  // a control character of the upper range
  push_key(SDLK_e);
  push_text("é");
  push_key(SDLK_RETURN);
  EXPECT_EQ(box.run("Cheat?"), "é");
  EXPECT_EQ(spoken, (std::vector<std::string>{"Cheat?", "é"}));
}

TEST_F(InputBoxTest, EscapeCancelsWhateverWasTyped) {
  InputBox box(window, say);
  type("lastsave");
  push_key(SDLK_ESCAPE);
  // The entry held the default and the typed letters by then, yet the result is empty, the same as
  // for Enter on an empty entry.
  EXPECT_EQ(box.run("Load which game?", "", "x"), "");
}

TEST_F(InputBoxTest, CloseRequestEndsTheBoxAndReachesTheMainLoop) {
  InputBox box(window, say);
  type("ab");
  push(SDL_QUIT);
  EXPECT_EQ(box.run("Name?"), "");
  // The box takes the quit event out of the queue and pushes it back before it returns, so exactly
  // one is left.
  EXPECT_EQ(pending_event_types(), (std::vector<Uint32>{SDL_QUIT}));
}

TEST_F(InputBoxTest, EventsAfterTheClosingKeyAndOtherEventsAreLost) {
  InputBox box(window, say);
  push(SDL_MOUSEBUTTONDOWN);
  push(SDL_WINDOWEVENT);
  push_key(SDLK_RETURN);
  type("x");
  EXPECT_EQ(box.run("Name?"), "");
  // One pass takes the whole queue, so the press and text of x are already out of it when Enter
  // ends the box.
  EXPECT_TRUE(pending_event_types().empty());
}

TEST_F(InputBoxTest, TextOfTheKeyThatOpenedTheBoxIsNotTyped) {
  // The player typed "c" to open the cheat box: its text is still queued when the box opens.
  push_text("c");
  InputBox box(window, say);
  type("k");
  push_key(SDLK_RETURN);
  EXPECT_EQ(box.run("Cheat?"), "k");
}

TEST_F(InputBoxTest, PumpRunsEveryPassAndItsSpeechIsHeardInOrder) {
  InputBox box(window, say);
  int passes = 0;
  // The pump runs after a pass has handled its events, so what it queues is read in the next pass.
  // The 7 from pass 2 is entered in pass 3, and the Enter from pass 3 ends the box in a fourth
  // pass, before the pump is called again; hence the count of 3.
  const auto pump = [&] {
    ++passes;
    if (passes == 1) say("Task finished.");
    if (passes == 2) type("7");
    if (passes == 3) push_key(SDLK_RETURN);
  };
  EXPECT_EQ(box.run("How many?", "", "", pump), "7");
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(spoken, (std::vector<std::string>{"How many?", "Task finished.", "7"}));
}

TEST_F(InputBoxTest, DrawsTheBoxOverTheWindowAndPutsTheWindowBack) {
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  // A colour the box never uses, so an untouched or restored pixel can be told from a drawn one.
  SDL_FillRect(screen, nullptr, rgb(6, 6, 6));
  InputBox box(window, say);
  const InputBoxLayout layout = input_box_layout(500, 400);
  ASSERT_EQ(layout.x, 20);
  ASSERT_EQ(layout.width, 460);
  int passes = 0;
  Uint32 frame = 0, outside = 0, inside = 0, entry = 0;
  const auto pump = [&] {
    if (++passes == 2) {  // the first pass has drawn the box
      frame = pixel(layout.x, layout.y + 50);
      outside = pixel(layout.x - 1, layout.y + 50);
      inside = pixel(layout.x + 5, layout.y + 80);
      // The entry strip runs from x 30 to 469, so x 468 lies near its right end, clear of the
      // caret drawn at the left.
      entry = pixel(layout.x + layout.width - 12, layout.entry_y + 12);
      push_key(SDLK_RETURN);
    }
  };
  box.run("Name your land.", "", "", pump);
  EXPECT_EQ(frame, rgb(255, 255, 255));
  EXPECT_EQ(outside, rgb(6, 6, 6));
  EXPECT_EQ(inside, rgb(60, 60, 60));
  EXPECT_EQ(entry, rgb(255, 255, 255));
  // The same spot as the frame sample, read after run has returned: the saved picture is back.
  EXPECT_EQ(pixel(layout.x, layout.y + 50), rgb(6, 6, 6));
}

TEST_F(InputBoxTest, WithoutAWindowTheKeysStillWork) {
  // A null window skips saving and drawing, so no font is needed either.
  InputBox box(nullptr, say);
  type("ok");
  push_key(SDLK_RETURN);
  EXPECT_EQ(box.run("Name?"), "ok");
}

TEST(InputBoxLayout, BoxIsCentredAndNarrowsInSmallWindows) {
  struct Case {
    int w, h, x, y, width, entry_y;
  };
  // The width is the window's less 40, at most 560: 1920 gives 560 and x = (1920 - 560) / 2 = 680.
  // The top is (h - 140) / 2 rounded down, so a height of 101 gives -20 rather than -19, and the
  // entry lies 106 below the top.
  for (const auto& c : std::vector<Case>{{500, 400, 20, 130, 460, 236},
                                         {600, 300, 20, 80, 560, 186},
                                         {1920, 1000, 680, 430, 560, 536},
                                         {300, 101, 20, -20, 260, 86}}) {
    const InputBoxLayout box = input_box_layout(c.w, c.h);
    EXPECT_EQ(box.x, c.x) << c.w;
    EXPECT_EQ(box.y, c.y) << c.h;
    EXPECT_EQ(box.width, c.width) << c.w;
    EXPECT_EQ(box.height, 140);
    EXPECT_EQ(box.entry_y, c.entry_y) << c.h;
  }
}

TEST(InputBoxLayout, PromptWrapsAtWordsAndNeverBreaksOne) {
  // Ten pixels a character.
  const auto measure = [](const std::string& s) { return static_cast<int>(s.size()) * 10; };
  // "Type the" measures 80, and adding " name" would make 130, over the limit of 100, so a new
  // line starts.
  EXPECT_EQ(wrap_prompt("Type the name of the new land", 100, measure),
            (std::vector<std::string>{"Type the", "name of", "the new", "land"}));
  // Two blanks give an empty word, which the trimming swallows.
  EXPECT_EQ(wrap_prompt("a  b", 100, measure), (std::vector<std::string>{"a b"}));
  // The long word measures 200 and gets a line of its own, wider than the limit.
  EXPECT_EQ(wrap_prompt("Name Supercalifragilistic now", 100, measure),
            (std::vector<std::string>{"Name", "Supercalifragilistic", "now"}));
  // An empty prompt still gives one line, an empty one.
  EXPECT_EQ(wrap_prompt("", 100, measure), (std::vector<std::string>{""}));
}

TEST(MessageBox, TextIsPrintedAndSpokenEvenWhenNoBoxCanBeShown) {
  // No display: the box cannot open, and the failure reaches the caller.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::vector<std::string> spoken;
  // Standard error is captured because the text is printed there as well as spoken.
  testing::internal::CaptureStderr();
  EXPECT_THROW(msgbox("This game is already running.", "Tidewrack 2",
                      [&](const std::string& s) { spoken.push_back(s); }),
               retrokit::Error);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("This game is already running."),
            std::string::npos);
  EXPECT_EQ(spoken, (std::vector<std::string>{"This game is already running."}));
}

}  // namespace
