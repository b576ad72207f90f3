#pragma once
// The game's real voice for the benchmarks: espeak-ng into the SDL audio sink, on the audio
// driver SDL_AUDIODRIVER names (the dummy one asks for a buffer every device period, as a
// sound card does), with two listeners: when a text reached the voice, and what the audio
// device was handed, buffer by buffer.
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "speech/espeak_voice.h"
#include "speech/sdl_audio_sink.h"
#include "speech/speech_engine.h"

using BenchClock = std::chrono::steady_clock;

inline double ms_between(BenchClock::time_point from, BenchClock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// What the player would hear, as the audio device was handed it.
struct Heard {
  std::mutex mutex;
  std::condition_variable changed;
  // Clears of the sink's queue so far (one for each line the voice was given).
  std::uint64_t clears = 0;
  // When the device was handed its first buffer filled after the latest clear: the old
  // line's audio stops there.
  BenchClock::time_point stopped_at;
  // When the device was first handed an audible sample filled after the latest clear.
  std::optional<BenchClock::time_point> audible_at;
  // When a text last reached the voice, and which.
  BenchClock::time_point said_at;
  std::string said;

  void tap(const std::int16_t* samples, std::size_t count, std::uint64_t cleared) {
    const auto now = BenchClock::now();
    const bool audible = std::any_of(samples, samples + count, [](std::int16_t s) {
      return s >= AUDIBLE_LEVEL || s <= -AUDIBLE_LEVEL;
    });
    std::lock_guard<std::mutex> lock(mutex);
    if (cleared != clears) {
      clears = cleared;
      stopped_at = now;
      audible_at.reset();
    }
    if (audible && !audible_at) audible_at = now;
    changed.notify_all();
  }
  // Waits until a line given after `before` clears was heard; false after 10 seconds.
  bool wait_heard(std::uint64_t before) {
    std::unique_lock<std::mutex> lock(mutex);
    return changed.wait_for(lock, std::chrono::seconds(10),
                            [&] { return clears > before && audible_at.has_value(); });
  }
  std::uint64_t clears_now() {
    std::lock_guard<std::mutex> lock(mutex);
    return clears;
  }
};

// Passes every call to the real voice, noting when a text reached it.
class NotingVoice : public Voice {
 public:
  NotingVoice(std::unique_ptr<Voice> voice, Heard& heard)
      : voice_(std::move(voice)), heard_(heard) {}
  void speak(const std::string& text) override {
    {
      std::lock_guard<std::mutex> lock(heard_.mutex);
      heard_.said_at = BenchClock::now();
      heard_.said = text;
    }
    voice_->speak(text);
  }
  int rate() const override { return voice_->rate(); }
  void set_rate(int rate) override { voice_->set_rate(rate); }
  void set_volume(int volume) override { voice_->set_volume(volume); }
  bool keep_output(std::uint64_t now_ms, const SpeechNote& note) override {
    return voice_->keep_output(now_ms, note);
  }
  bool has_output() const override { return voice_->has_output(); }

 private:
  std::unique_ptr<Voice> voice_;
  Heard& heard_;
};

// The voice the game makes, heard through `heard`; throws where espeak-ng or the audio device
// cannot start.
inline std::unique_ptr<Voice> make_heard_voice(Heard& heard) {
  auto voice = EspeakVoice::create([&heard](int sample_rate) {
    auto sink = std::make_unique<SdlAudioSink>(sample_rate);
    sink->set_tap([&heard](const std::int16_t* samples, std::size_t count, std::uint64_t clears) {
      heard.tap(samples, count, clears);
    });
    return sink;
  });
  return std::make_unique<NotingVoice>(std::move(voice), heard);
}
