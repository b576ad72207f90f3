#include "speech/speech_engine.h"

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
  // next say tries the same output again.
  try {
    if (mode == VOICE && voice_) voice_->speak(text);
    // The second title mode also sent a key chord to a screen reader that reads the title on
    // it; Linux screen readers follow the title themselves, so no keys are synthesized.
    if (mode == TITLE || mode == TITLE_AND_CHORD) set_title(text);
    if (mode == SCREEN_READER && reader_) {
      reader_->say(text);
      reader_has_lines_ = !text.empty();
    }
  } catch (...) {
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
