#include "speech/espeak_voice.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>

namespace {

// espeak-ng's synthesizer is one per process: this is the voice that owns it, if any. It only
// routes espeak-ng's callback; no game state lives here.
std::atomic<EspeakVoice*> owner{nullptr};
std::atomic<bool> claimed{false};

// How much audio espeak-ng makes before it hands it over: small, so the first sound of a text
// comes quickly and a cut-off stops the synthesis soon.
constexpr int BUFFER_MS = 20;
// How many steps of niceness the synthesis thread takes below the game thread.
constexpr int SYNTHESIS_NICER = 5;

std::string status_text(espeak_ng_STATUS status) {
  char buffer[512] = {0};
  espeak_ng_GetStatusCodeMessage(status, buffer, sizeof buffer);
  return buffer;
}

}  // namespace

struct EspeakCallback {
  static int on_samples(short* samples, int count, espeak_EVENT*) {
    EspeakVoice* voice = owner.load();
    return voice ? voice->take_samples(samples, count) : 1;
  }
};

namespace {

// espeak-ng is started once per process and never shut down: its shutdown does not survive a
// second start. Gives ENS_OK, or why it could not start.
espeak_ng_STATUS start_espeak() {
  static const espeak_ng_STATUS status = [] {
    espeak_ng_InitializePath(nullptr);
    espeak_ng_ERROR_CONTEXT context = nullptr;
    espeak_ng_STATUS result = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    if (result == ENS_OK) {
      result = espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, BUFFER_MS, nullptr);
    }
    if (result == ENS_OK) result = espeak_ng_SetVoiceByName(ESPEAKNG_DEFAULT_VOICE);
    if (result == ENS_OK) espeak_SetSynthCallback(&EspeakCallback::on_samples);
    return result;
  }();
  return status;
}

}  // namespace

std::unique_ptr<EspeakVoice> EspeakVoice::create(const SinkFactory& make_sink) {
  const espeak_ng_STATUS status = start_espeak();
  if (status != ENS_OK) {
    const std::string why = "espeak-ng cannot start: " + status_text(status);
    if (status == static_cast<espeak_ng_STATUS>(ENOENT)) throw EspeakDataMissing(why);
    throw retrokit::Error(why);
  }
  bool expected = false;
  if (!claimed.compare_exchange_strong(expected, true)) {
    throw retrokit::Error("espeak-ng is already in use by another voice");
  }
  // From here on the voice's destructor gives espeak-ng up again.
  std::unique_ptr<EspeakVoice> voice(new EspeakVoice());
  voice->sample_rate_ = espeak_ng_GetSampleRate();
  voice->sink_ = make_sink(voice->sample_rate_);
  if (!voice->sink_) throw retrokit::Error("the voice has nowhere to play");
  owner = voice.get();
  voice->thread_ = std::thread([v = voice.get()] { v->synthesis_loop(); });
  return voice;
}

EspeakVoice::EspeakVoice() = default;

EspeakVoice::~EspeakVoice() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    quit_ = true;
    ++generation_;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
  owner = nullptr;
  sink_.reset();
  claimed = false;
}

void EspeakVoice::speak(const std::string& text) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    ++generation_;
    if (text.empty()) {
      pending_.reset();
    } else {
      pending_ = text;
    }
    // Under the lock: once this returns, no sample of an older text can be queued again.
    sink_->clear();
  }
  wake_.notify_all();
}

int EspeakVoice::rate() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return rate_;
}

void EspeakVoice::set_rate(int rate) {
  if (rate < -10 || rate > 10) throw retrokit::Error("the voice's rate runs from -10 to 10");
  std::lock_guard<std::mutex> lock(mutex_);
  rate_ = rate;
}

void EspeakVoice::set_volume(int volume) {
  if (volume < 0 || volume > 100) throw retrokit::Error("the voice's volume runs from 0 to 100");
  std::lock_guard<std::mutex> lock(mutex_);
  volume_ = volume;
}

// The sink is made once and kept for the voice's life; its device is looked after on the
// game's thread, apart from the synthesis.
bool EspeakVoice::keep_output(std::uint64_t now_ms, const SpeechNote& note) {
  // Asked before the device: a line whose synthesis ends meanwhile leaves its audio queued.
  bool unfinished = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    unfinished = synthesizing_last();
  }
  const AudioSink::DeviceNews news = sink_->keep_device(now_ms, note);
  return news.lost_now && (news.audio_queued || unfinished);
}

bool EspeakVoice::has_output() const {
  return sink_->has_device();
}

bool EspeakVoice::synthesizing_last() const {
  // A text cut off may still be in the synthesizer until its next samples are refused.
  return pending_.has_value() || (busy_ && synthesizing_ == generation_);
}

bool EspeakVoice::speaking() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return busy_ || pending_.has_value();
}

int EspeakVoice::words_per_minute(int rate) {
  const double wpm = espeakRATE_NORMAL * std::pow(3.0, rate / 10.0);
  return std::clamp(static_cast<int>(std::lround(wpm)), espeakRATE_MINIMUM, espeakRATE_MAXIMUM);
}

void EspeakVoice::synthesis_loop() {
  // Synthesis keeps ahead of the audio device easily; woken by a new line, it must not take
  // the core of the game thread, which is still answering the key or drawing the frame. So it
  // runs a few steps below the game's priority (a thread may always lower its own).
  const int game_nice = getpriority(PRIO_PROCESS, 0);
  setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)),
              std::min(game_nice + SYNTHESIS_NICER, 19));
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return quit_ || pending_.has_value(); });
    if (quit_) return;
    const std::string text = std::move(*pending_);
    pending_.reset();
    synthesizing_ = generation_;
    heard_ = false;
    busy_ = true;
    const int wpm = words_per_minute(rate_);
    const int volume = volume_;
    lock.unlock();
    // espeak-ng is touched only from this thread while the voice lives.
    espeak_ng_SetParameter(espeakRATE, wpm, 0);
    espeak_ng_SetParameter(espeakVOLUME, volume, 0);
    // Plain text, no markup: whatever the game says is read, never interpreted.
    espeak_ng_Synthesize(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8,
                         nullptr, nullptr);
    lock.lock();
    busy_ = false;
  }
}

int EspeakVoice::take_samples(const short* samples, int count) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (quit_ || generation_ != synthesizing_) return 1;
  if (!samples || count <= 0) return 0;
  const std::int16_t* from = reinterpret_cast<const std::int16_t*>(samples);
  const std::int16_t* end = from + count;
  if (!heard_) {
    // The line starts where it is first heard: the device is not handed its silence first.
    from = std::find_if(from, end,
                        [](std::int16_t s) { return s >= AUDIBLE_LEVEL || s <= -AUDIBLE_LEVEL; });
    heard_ = from != end;
  }
  if (from != end) sink_->play(from, static_cast<std::size_t>(end - from));
  return 0;
}
