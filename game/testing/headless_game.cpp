#include "game/testing/headless_game.h"

#include <cstdlib>

namespace {

class RecordingVoice : public Voice {
 public:
  explicit RecordingVoice(std::vector<std::string>& out) : out_(out) {}
  void speak(const std::string& text) override { out_.push_back("SAY 0 " + text); }
  int rate() const override { return rate_; }
  void set_rate(int rate) override { rate_ = rate; }
  void set_volume(int) override {}

 private:
  // Refers to the host's transcript, which is declared before speech_ there and so outlives this
  // voice.
  std::vector<std::string>& out_;
  int rate_ = 0;
};

class RecordingReader : public ScreenReader {
 public:
  explicit RecordingReader(std::vector<std::string>& out) : out_(out) {}
  void say(const std::string& text) override { out_.push_back("SAY 3 " + text); }

 private:
  std::vector<std::string>& out_;
};

}  // namespace

HeadlessHost::HeadlessHost() {
  // Each fixture gets a folder of its own: logs, settings and saves never meet another test's.
  std::string tmpl = (std::filesystem::temp_directory_path() / "tidewrack2-test-XXXXXX").string();
  // mkdtemp fills in the Xs in place, so tmpl holds the real folder name afterwards.
  if (!mkdtemp(tmpl.data())) throw std::runtime_error("cannot make a test folder");
  path_ = tmpl;
  speech_ = std::make_unique<SpeechEngine>(std::make_unique<RecordingVoice>(transcript), [this] {
    // Read when the engine calls this, so a test can flip the flag after the host is built.
    if (!screen_reader_running) throw std::runtime_error("no screen reader");
    return std::make_unique<RecordingReader>(transcript);
  });
}

HeadlessHost::HeadlessHost(const std::string& shared_folder)
    : path_(shared_folder), owns_folder_(false) {
  speech_ = std::make_unique<SpeechEngine>(std::make_unique<RecordingVoice>(transcript), [this] {
    if (!screen_reader_running) throw std::runtime_error("no screen reader");
    return std::make_unique<RecordingReader>(transcript);
  });
}

HeadlessHost::~HeadlessHost() {
  if (!owns_folder_) return;
  std::error_code ec;
  // With ec given, a failed removal is reported there instead of thrown out of the destructor.
  std::filesystem::remove_all(path_, ec);
}

void HeadlessHost::pump_timers() {
  ++timer_pumps;
  if (on_pump_timers) on_pump_timers();
}

void HeadlessHost::release_due_events() {
  // The map is sorted by time, equal times in the order they were filed. At 2000 ms, events for
  // 1000 and 2000 move and one for 5000 stays.
  while (!scheduled.empty() && scheduled.begin()->first <= fake_clock.ticks_ms()) {
    queue.push_back(scheduled.begin()->second);
    scheduled.erase(scheduled.begin());
  }
}

bool HeadlessHost::poll_event(SDL_Event& event) {
  release_due_events();
  if (queue.empty()) return false;
  event = queue.front();
  queue.pop_front();
  return true;
}

void HeadlessHost::flush_events() {
  // Due events are released first so that they are dropped too; later ones stay scheduled.
  release_due_events();
  queue.clear();
}

void HeadlessHost::key_at(SDL_Keycode key, std::uint64_t at_ms) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event_at(event, at_ms);
}

void HeadlessHost::event_at(const SDL_Event& event, std::uint64_t at_ms) {
  scheduled.emplace(at_ms, event);
}

HeadlessGame::HeadlessGame() : game(std::make_unique<Game>(host)) {
  auto output = std::make_unique<RecordingOutput>(host.transcript);
  // Taken before the move, which leaves output null.
  audio = output.get();
  game->set_audio_output(std::move(output));
  // As start-up would: the recording voice is there, so messages are spoken.
  game->setupsapi();
}

HeadlessGame::HeadlessGame(const std::string& shared_folder)
    : host(shared_folder), game(std::make_unique<Game>(host)) {
  auto output = std::make_unique<RecordingOutput>(host.transcript);
  audio = output.get();
  game->set_audio_output(std::move(output));
  // As start-up would: the recording voice is there, so messages are spoken.
  game->setupsapi();
}

void HeadlessHost::set_window_title(const std::string& title) {
  title_ = title;
  transcript.push_back("TITLE " + title);
}

void HeadlessHost::message_box(const std::string& text, const std::string& title) {
  transcript.push_back("MSGBOX " + text + " | " + title);
}

std::string HeadlessHost::input_box(const std::string& prompt, const std::string& title,
                                    const std::string& default_text) {
  transcript.push_back("INPUTBOX " + prompt + " | " + title + " | " + default_text);
  if (input_answers.empty()) return std::string();
  std::string answer = std::move(input_answers.front());
  input_answers.pop_front();
  return answer;
}
