/*
 * Turns the game's sound and music requests into calls on a single AudioOutput, working out stereo
 * factors and finding each file on the way. Effects pass from makesound through a per-run file
 * cache to the output, while newsong and mp3loop both reach it through _play_song, which remembers
 * the track. While device_open_ is false, effects are dropped and a track is just marked as owed.
 * The game has to call keep_sound_device repeatedly, since that is what notices a loss, asks for a
 * reopen and starts the owed track.
 */
#include "audio/audio_mixin.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "audio/sdl_mixer_output.h"
#include "audio/sound_path.h"
#include "game/game.h"
#include "retrokit/errors.h"
#include "retrokit/text.h"

namespace {

// Hundredths of a decibel to a loudness factor; -5000 and below is silence.
double factor_from_hundredths(double hundredths) {
  // -2000 gives a factor of 0.1; without this cut, -5000 would still give about 0.003 instead of
  // silence.
  if (hundredths <= -5000) return 0;
  return std::min(1.0, std::pow(10.0, hundredths / 2000.0));
}

}  // namespace

AudioMixin::AudioMixin() = default;
AudioMixin::~AudioMixin() = default;

void SoundBuffer::Stop() {
  AudioMixin& audio = *owner_;
  if (!audio.once_song_ || !audio.audio_output_) return;
  // With once_song_ cleared a second Stop does nothing, and forgetting the track keeps a returning
  // device from starting it again.
  audio.once_song_ = false;
  audio.song_.clear();
  audio.song_owed_ = false;
  audio.audio_output_->stop_song();
}

void AudioMixin::audio_init(const std::string& folder) {
  audio_folder_ = folder;
  files_found_this_run_.clear();
  if (!audio_output_) audio_output_ = std::make_unique<SdlMixerOutput>();
  std::string error;
  if (!audio_output_->open(error)) {
    // Dropping the output makes later calls return at their null checks instead of using a device
    // that did not open.
    audio_output_.reset();
    throw retrokit::Error("no audio device: " + error);
  }
  device_open_ = true;
  music = std::make_unique<MusicPlayer>();
}

void AudioMixin::set_audio_output(std::unique_ptr<AudioOutput> output) {
  audio_output_ = std::move(output);
  // A pending answer belonged to the former output; left set, keep_sound_device would wait for a
  // reopen the new one was not asked for.
  reopen_asked_ = false;
}

std::string AudioMixin::_audio_file(const std::string& written) {
  auto found = files_found_this_run_.find(written);
  if (found == files_found_this_run_.end())
    found = files_found_this_run_.emplace(written, find_sound_file(written, audio_folder_)).first;
  const std::string& file = found->second;
  // Empty results are cached too, and insert reports true only for a path not noted before, so a
  // repeated miss neither searches nor logs.
  if (file.empty() && files_noted_.insert(written).second) {
    self().debugprint("Sound file not found: " + written);
  }
  return file;
}

void AudioMixin::makesound(const std::string& path) {
  makesound(path, 0, 0);
}

void AudioMixin::makesound(const std::string& path, const retrokit::Num& loudness,
                           const retrokit::Num& position) {
  // Cleared before the early return, so a sound asked for without a device does not keep the
  // previous sound's result.
  last_sound_played_ = false;
  if (!audio_output_ || !device_open_) return;
  const double level = factor_from_hundredths(std::min(0.0, loudness.dbl()));
  const double pan = position.dbl();
  // Only the far side is reduced: loudness -1000 with position 2000 gives about 0.316 on the right
  // and a tenth of that, 0.032, on the left.
  const double left = level * (pan > 0 ? factor_from_hundredths(-pan) : 1.0);
  const double right = level * (pan < 0 ? factor_from_hundredths(pan) : 1.0);
  const SoundPlay played = audio_output_->play_sound(path, _audio_file(path), left, right);
  if (played == SoundPlay::UNREADABLE && files_noted_.insert(path).second) {
    self().debugprint("Sound file could not be read: " + path);
  }
  last_sound_played_ = played == SoundPlay::PLAYED;
}

void AudioMixin::makesound(const std::string& path, const retrokit::Num& loudness,
                           const retrokit::Num& position, const retrokit::Num&) {
  makesound(path, loudness, position);
}

// Mute is read at the call, so a change to mutemusic is heard only after the next mp3setvolume or
// newsong.
double AudioMixin::_music_loudness(double hundredths_db) const {
  if (music && music->mutemusic.truthy()) return 0;
  return factor_from_hundredths(hundredths_db);
}

void AudioMixin::newsong(const std::string& name, const retrokit::Num& once) {
  if (!audio_output_) return;
  const bool played_once = once == 100;
  const std::string written = audio_folder_ + "/" + MUSIC_FOLDER + "/" + name;
  if (played_once && m_dsbuffer.empty()) m_dsbuffer.emplace_back(*this);
  once_song_ = played_once;
  // A musicvolume of 85 becomes -5000 + 4250 = -750 hundredths, a factor of about 0.42; 0 becomes
  // -5000, which is silence.
  if (music) {
    // The empty name keeps mp3loop from repeating a track meant to play once.
    music->musicloaded[0] = played_once ? "" : name;
    // The player's volume in percent, on the scale mp3setvolume is given.
    audio_output_->set_song_volume(
        _music_loudness(-5000.0 + music->musicvolume.dbl() / 100.0 * 5000.0));
  }
  _play_song(name, played_once);
}

void AudioMixin::mp3loop(const retrokit::Num&) {
  if (!audio_output_ || !music || music->musicloaded[0].empty()) return;
  if (audio_output_->song_playing()) return;
  _play_song(music->musicloaded[0], false);
}

void AudioMixin::_play_song(const std::string& name, bool once) {
  song_ = name;
  song_once_ = once;
  // Each request overwrites song_, so of several made without a device only the last one starts
  // later.
  if (!device_open_) {
    song_owed_ = true;
    return;
  }
  audio_output_->play_song(name, _audio_file(audio_folder_ + "/" + MUSIC_FOLDER + "/" + name),
                           once);
}

bool AudioMixin::_take_reopened(std::uint64_t now_ms) {
  if (!reopen_asked_) return true;
  const std::optional<bool> opened = audio_output_->reopened();
  if (!opened) return false;
  reopen_asked_ = false;
  // Must be set before _play_song below, which would otherwise mark the track as owed again. A
  // failed reopen still returns true, which lets the caller try again.
  device_open_ = *opened;
  if (device_open_) reopening_.opened(now_ms);
  if (device_open_ && song_owed_) {
    song_owed_ = false;
    _play_song(song_, song_once_);
  }
  return true;
}

void AudioMixin::keep_sound_device() {
  if (!audio_output_) return;
  try {
    const std::uint64_t now = self().application->ticks_ms();
    // Until a reopen has ended the device counts as lost and the output is left alone.
    if (!_take_reopened(now)) return;
    if (device_open_ && !audio_output_->working()) {
      // A track that had run out before the device went stays silent.
      song_owed_ = !song_.empty() && audio_output_->song_playing();
      device_open_ = false;
      if (reopening_.lost()) self().debugprint("The sound device was lost.");
    }
    // Not an else of the loss check: the look that finds the device gone can ask for the reopen at
    // once.
    if (!device_open_ && reopening_.try_now(now)) {
      audio_output_->reopen();
      // Set after reopen returns, so if that throws, later looks do not wait for an answer.
      reopen_asked_ = true;
      // An output whose device cannot hang has opened it already.
      _take_reopened(now);
    }
    if (device_open_ && reopening_.holds(now)) self().debugprint("The sound device is back.");
  } catch (const std::exception&) {
    // Sound never stops play.
  }
}

void AudioMixin::mp3setvolume(const retrokit::Num&, const retrokit::Num& volume) {
  if (!audio_output_) return;
  audio_output_->set_song_volume(_music_loudness(volume.dbl()));
}

void AudioMixin::playtile(const retrokit::Num& land, const retrokit::Num& a, const retrokit::Num& b,
                          const retrokit::Num& c) {
  const bool underground = c == 2;
  const retrokit::Num code = underground ? self().dirt[land][a][b] : self().tile[land][a][b];
  // Rounds down, then negatives are raised to 0 below: 31.7 gives 31, while -6.1 gives -7 and so
  // names kind 0.
  const std::int64_t kind = static_cast<std::int64_t>(std::floor(code.dbl()));
  makesound(retrokit::cat(self().app, "/sounds/terrain/", underground ? "dirt" : "tile",
                          std::max<std::int64_t>(kind, 0), ".wav"));
}
