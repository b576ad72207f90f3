#include "audio/audio_mixin.h"

AudioMixin::AudioMixin() = default;
AudioMixin::~AudioMixin() = default;

void SoundBuffer::Stop() {}

void AudioMixin::audio_init(const std::string& folder) {
  audio_folder_ = folder;
  music = std::make_unique<MusicPlayer>();
}

void AudioMixin::set_audio_output(std::unique_ptr<AudioOutput> output) {
  audio_output_ = std::move(output);
}

void AudioMixin::makesound(const std::string&) {}
void AudioMixin::makesound(const std::string&, const retrokit::Num&, const retrokit::Num&) {}
void AudioMixin::makesound(const std::string&, const retrokit::Num&, const retrokit::Num&,
                           const retrokit::Num&) {}
void AudioMixin::newsong(const std::string&, const retrokit::Num&) {}
void AudioMixin::mp3loop(const retrokit::Num&) {}
void AudioMixin::mp3setvolume(const retrokit::Num&, const retrokit::Num&) {}
void AudioMixin::playtile(const retrokit::Num&, const retrokit::Num&, const retrokit::Num&,
                          const retrokit::Num&) {}
