#include "game/game.h"

#include <SDL.h>

#include "game/debug_log.h"
#include "readerpane/reader_pane.h"
#include "retrokit/text.h"
#include "speech/speech_engine.h"

void SurfaceFree::operator()(SDL_Surface* surface) const {
  SDL_FreeSurface(surface);
}

const std::set<std::string> Game::_NOT_SAVES = {
    ".exe", ".dll", ".txt", ".ini", ".log", ".wav", ".mp3", ".png", ".bmp", ".jpg", ".zip", ".bat",
    ".md", ".json", ".c", ".html", ".manifest",
    // The program's own build: sources, compiled objects, shared libraries, build recipes.
    ".cpp", ".o", ".so", ".cmake"};

const std::regex Game::_SAVE_VERSION(R"(^\d+(?:\.\d+)?[A-Za-z]?$)");

// Every other attribute of the game object starts at its member initialiser: the lists and
// the story label empty, no rivals, no sprite sheet, the one-second tick enabled at 1000 ms.
Game::Game(GameHost& host)
    : application(&host),
      app(host.path()),
      speech(&host.speech()),
      form([this] { return application->canvas(); }),
      readerpane(std::make_unique<ReaderPane>(
          [this] { return _game_hwnd() ? application->window() : nullptr; },
          [this](const std::string& text) { _story_say(text); },
          [this] { application->pump_timers(); }, [this] { _storylabel_closed(); })) {
  // The reading window waits on the host's clock and takes events through its pump, which
  // makes the game's key repeats: a held key repeats there as everywhere else.
  readerpane->set_waits(
      {[this](int ms) { application->sleep_ms(ms); }, [this] { application->gather_events(); }});
  storylabel._show = [this](const std::string& text) { _show_storylabel(text); };
  // The speech engine tries its lost outputs again on the host's clock and notes their losses
  // and returns in the game's debug log.
  speech->set_clock([this] { return application->ticks_ms(); });
  speech->set_notes([this](const std::string& line) { debugprint(line); });
  init_state();
  init_plots_state();
  // The state tables hold other start values for these two.
  version = VERSION;
  onlinesettings = 0;
}

Game::~Game() {
  speech->set_notes(nullptr);
  speech->set_clock(nullptr);
  // Every file handed to the writer is on disk before another copy of the game may start.
  _disk_writer.finish();
  _release_instance_lock();
}

std::string Game::caption() {
  return application->window_title();
}

void Game::set_caption(const retrokit::Value& value) {
  application->set_window_title(retrokit::plain_text(value));
}

void Game::debugprint(const retrokit::Value& text) {
  append_to_debug_log(app, retrokit::plain_text(text));
}

void Game::msgbox(const retrokit::Value& text, const retrokit::Value& title) {
  application->message_box(retrokit::plain_text(text), retrokit::plain_text(title));
}

std::string Game::inputbox(const retrokit::Value& prompt, const retrokit::Value& title,
                           const retrokit::Value& default_text) {
  return application->input_box(retrokit::plain_text(prompt), retrokit::plain_text(title),
                                retrokit::plain_text(default_text));
}
