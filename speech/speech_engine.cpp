#include "speech/speech_engine.h"

SpeechEngine::SpeechEngine(std::unique_ptr<Voice> voice, ReaderFactory reader_factory)
    : voice_(std::move(voice)), reader_factory_(std::move(reader_factory)) {
  if (voice_) voice_->set_rate(rate_);
}

SpeechEngine::~SpeechEngine() = default;

void SpeechEngine::say(const std::string& text) {
  try {
    if (mode == 3) {
      if (reader_) reader_->say(text);
    } else if (voice_) {
      voice_->speak(text);
    }
  } catch (...) {
    // A failing speech service must never reach play.
  }
}

void SpeechEngine::silence() {
  try {
    if (voice_) voice_->stop();
  } catch (...) {
  }
}

int SpeechEngine::rate() const {
  return voice_ ? rate_ : 3;
}

void SpeechEngine::set_rate(int rate) {
  if (!voice_) return;
  rate_ = rate;
  try {
    voice_->set_rate(rate);
  } catch (...) {
  }
}

void SpeechEngine::loadjaws() {
  try {
    reader_ = reader_factory_ ? reader_factory_() : nullptr;
  } catch (...) {
    reader_ = nullptr;
  }
  jaws = reader_ ? 1 : 0;
}

void SpeechEngine::set_title_setter(std::function<void(const std::string&)> setter) {
  title_setter_ = std::move(setter);
}
