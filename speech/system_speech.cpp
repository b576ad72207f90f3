#include "speech/system_speech.h"

#include "speech/espeak_voice.h"
#include "speech/sdl_audio_sink.h"
#include "speech/speechd_reader.h"

std::unique_ptr<SpeechEngine> make_system_speech_engine() {
  std::unique_ptr<Voice> voice;
  try {
    voice = EspeakVoice::create(
        [](int sample_rate) { return std::make_unique<SdlAudioSink>(sample_rate); });
  } catch (...) {
    // No voice: the game shows its messages in the window title instead.
  }
  // A speech service can hang without closing its connection: the game never waits on it.
  return std::make_unique<SpeechEngine>(
      std::move(voice), []() -> std::unique_ptr<ScreenReader> { return SpeechdReader::connect(); },
      ReaderLink::Calls::OWN_THREAD);
}
