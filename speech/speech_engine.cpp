#include "speech/speech_engine.h"

#include <chrono>
#include <limits>

SpeechEngine::SpeechEngine(std::unique_ptr<Voice> voice, ReaderFactory reader_factory)
    : voice_(std::move(voice)), reader_factory_(std::move(reader_factory)) {
  if (!voice_) return;
  try {
    voice_->set_rate(3);
    voice_->set_volume(100);
  } catch (...) {
    // A voice that will not take its rate or volume is no voice at all.
    voice_.reset();
  }
}

SpeechEngine::~SpeechEngine() = default;

void SpeechEngine::say(const std::string& text) {
  // A failing speech service must never reach play: the first failure ends the call, and the
  // next say tries the same output again (the screen reader on a new connection).
  try {
    if (mode == VOICE && voice_) {
      voice_->speak(text);
      // Queued all the same: it plays from there once the device is back. Meanwhile a screen
      // reader that follows the title reads the line.
      if (!text.empty() && !voice_->has_output()) set_title(text);
    }
    // The second title mode also sent a key chord to a screen reader that reads the title on
    // it; Linux screen readers follow the title themselves, so no keys are synthesized.
    if (mode == TITLE || mode == TITLE_AND_CHORD) set_title(text);
    if (mode == SCREEN_READER) say_to_reader(text);
  } catch (...) {
  }
}

void SpeechEngine::say_to_reader(const std::string& text) {
  if (reader_ && send_to_reader(text)) return;
  // Only a connection that loadjaws made is made again.
  if (!reader_lost_ || !reader_factory_ || !reader_reconnecting_.try_now(now_ms())) return;
  try {
    reader_ = reader_factory_();
  } catch (...) {
    reader_.reset();
  }
  if (!reader_) return;
  reader_lost_ = false;
  // The line once more, on the new connection; should that fail too, the next line tries.
  send_to_reader(text);
}

bool SpeechEngine::send_to_reader(const std::string& text) {
  try {
    reader_->say(text);
    reader_has_lines_ = !text.empty();
    if (reader_reconnecting_.holds(now_ms())) note("The screen reader's connection is back.");
    return true;
  } catch (...) {
    // A restarted speech service leaves the old connection dead for good.
    reader_.reset();
    reader_lost_ = true;
    reader_has_lines_ = false;
    if (reader_reconnecting_.lost()) note("The screen reader's connection was lost.");
    return false;
  }
}

void SpeechEngine::key_pressed() {
  if (!reader_ || !reader_has_lines_) return;
  reader_has_lines_ = false;
  try {
    reader_->say("");
  } catch (...) {
  }
}

void SpeechEngine::silence() {
  if (!voice_) return;
  try {
    voice_->speak("");
  } catch (...) {
  }
}

int SpeechEngine::rate() const {
  return voice_ ? voice_->rate() : 3;
}

void SpeechEngine::set_rate(const retrokit::Num& value) {
  if (!voice_) return;
  try {
    const std::int64_t whole = value.trunc();
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return;
    voice_->set_rate(static_cast<int>(whole));
  } catch (...) {
  }
}

void SpeechEngine::loadjaws() {
  // A second call replaces the first connection.
  reader_.reset();
  reader_has_lines_ = false;
  reader_lost_ = false;
  try {
    if (reader_factory_) reader_ = reader_factory_();
  } catch (...) {
    reader_.reset();
  }
  jaws = reader_ ? 1 : 0;
}

void SpeechEngine::set_title_setter(TitleSetter setter) {
  title_setter_ = std::move(setter);
}

void SpeechEngine::set_title(const std::string& text) {
  if (!title_setter_) return;
  // The same text twice would leave the title unchanged and a screen reader that follows it
  // silent: a leading blank makes every call a change.
  const std::string shown = (last_title_ && *last_title_ == text) ? " " + text : text;
  title_setter_(shown);
  last_title_ = shown;
}

void SpeechEngine::set_clock(std::function<std::uint64_t()> clock) {
  clock_ = std::move(clock);
}

void SpeechEngine::set_notes(SpeechNote note) {
  note_ = std::move(note);
}

void SpeechEngine::keep_outputs() {
  if (!voice_) return;
  try {
    voice_->keep_output(now_ms(), [this](const std::string& line) { note(line); });
  } catch (...) {
  }
}

std::uint64_t SpeechEngine::now_ms() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SpeechEngine::note(const std::string& line) const {
  if (!note_) return;
  try {
    note_(line);
  } catch (...) {
  }
}
