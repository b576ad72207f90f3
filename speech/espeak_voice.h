#pragma once
// EspeakVoice: the voice, espeak-ng running inside the game. Text is synthesized on a thread of
// its own and handed to an AudioSink as it is made, from its first audible sample on, so speak
// returns at once and a new text cuts the one before off, both what is still being made and
// what is queued for playing.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "retrokit/errors.h"
#include "speech/audio_sink.h"
#include "speech/speech_engine.h"

// espeak-ng's data files are not installed.
class EspeakDataMissing : public retrokit::Error {
 public:
  using retrokit::Error::Error;
};

struct EspeakCallback;

class EspeakVoice : public Voice {
 public:
  using SinkFactory = std::function<std::unique_ptr<AudioSink>(int sample_rate)>;

  // espeak-ng keeps one synthesizer per process, so only one EspeakVoice may live at a time.
  // make_sink gets the synthesizer's sample rate. Throws EspeakDataMissing when espeak-ng's
  // data is not installed, retrokit::Error when espeak-ng fails otherwise, another voice is
  // alive, or make_sink throws.
  static std::unique_ptr<EspeakVoice> create(const SinkFactory& make_sink);
  ~EspeakVoice() override;
  EspeakVoice(const EspeakVoice&) = delete;
  EspeakVoice& operator=(const EspeakVoice&) = delete;

  void speak(const std::string& text) override;
  int rate() const override;
  // Refuses (throws) a rate outside -10 to 10.
  void set_rate(int rate) override;
  // Refuses (throws) a volume outside 0 to 100.
  void set_volume(int volume) override;
  bool keep_output(std::uint64_t now_ms, const SpeechNote& note) override;
  bool has_output() const override;

  int sample_rate() const { return sample_rate_; }
  // Whether a text is waiting or being synthesized (its samples may still be playing after).
  bool speaking() const;

  // The rate scale -10..10 in espeak-ng's words per minute: 0 is its normal pace, every step
  // of 10 triples or thirds it, within what espeak-ng can speak.
  static int words_per_minute(int rate);

 private:
  friend struct EspeakCallback;

  EspeakVoice();
  void synthesis_loop();
  // Whether the last text spoken is waiting or being synthesized; under mutex_.
  bool synthesizing_last() const;
  // Gives 1 to stop the synthesis: the text has been cut off.
  int take_samples(const short* samples, int count);

  int sample_rate_ = 0;
  std::unique_ptr<AudioSink> sink_;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::optional<std::string> pending_;
  // Every speak starts a new generation; samples of an older one are dropped.
  std::uint64_t generation_ = 0;
  std::uint64_t synthesizing_ = 0;
  // The text being synthesized has made its first audible sample.
  bool heard_ = false;
  int rate_ = 0;
  int volume_ = 100;
  bool busy_ = false;
  bool quit_ = false;
  std::thread thread_;
};
