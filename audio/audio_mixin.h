#pragma once
// AudioMixin: sound and music. Sounds are one-shot and overlap; music is one track at a time,
// looping, or played once for the title and story tracks that the game waits out. What is
// heard goes through an AudioOutput, so the game plays, and is tested, without a sound card.
// A missing file, or one that cannot be read, is silent and noted once in the debug log; sound
// never fails play.
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "audio/audio_output.h"
#include "retrokit/num.h"
#include "retrokit/reopen_schedule.h"
#include "retrokit/value.h"

class Game;
class AudioMixin;

// The music player: item 0 of musicloaded names the looping track ("" for none).
struct MusicPlayer {
  std::vector<std::string> musicloaded{""};
  retrokit::Num musicvolume = 85;
  retrokit::Num mutemusic = 0;
};

// A sound buffer of the module; item 0 of m_dsbuffer is the title or story track.
class SoundBuffer {
 public:
  explicit SoundBuffer(AudioMixin& owner) : owner_(&owner) {}
  // Ends the title or story track early; any other music plays on.
  void Stop();

 private:
  AudioMixin* owner_;
};

class AudioMixin {
 public:
  AudioMixin();
  ~AudioMixin();

  // The music folder, under the program folder; the title and story tracks are named from it
  // as "/../menu/title.mp3", so they live in the folder "menu" beside it.
  static constexpr const char* MUSIC_FOLDER = "music";

  std::vector<SoundBuffer> m_dsbuffer;
  std::unique_ptr<MusicPlayer> music;
  // Held for callers that expect it; no code reads it.
  retrokit::Value snd;

  // Starts the output for the program folder (the SDL mixer unless another output was set)
  // and makes the music player. Throws retrokit::Error when there is no audio device; the
  // game then stays silent.
  void audio_init(const std::string& folder);
  // Replaces the output; the shared test fixture records what would be heard.
  void set_audio_output(std::unique_ptr<AudioOutput> output);
  AudioOutput* audio_output() { return audio_output_.get(); }

  // A one-shot sound, its path as the game writes it. Loudness is in hundredths of a decibel
  // (0 full, negative quieter); the position too, taken off the far side: negative is further
  // left, positive further right. The four-value form ignores its last value.
  void makesound(const std::string& path);
  void makesound(const std::string& path, const retrokit::Num& loudness,
                 const retrokit::Num& position);
  void makesound(const std::string& path, const retrokit::Num& loudness,
                 const retrokit::Num& position, const retrokit::Num& unused);
  // Starts a track of the music folder, looping; with 100 it plays once and is the track
  // that item 0 of m_dsbuffer stops.
  void newsong(const std::string& name, const retrokit::Num& once = 0);
  // Starts the looping track again when it has run out.
  void mp3loop(const retrokit::Num& unused);
  // Music loudness in hundredths of a decibel: 0 full, -5000 and below silent.
  void mp3setvolume(const retrokit::Num& unused, const retrokit::Num& volume);
  // The sound of a cell: "sounds/terrain/tile<kind>.wav" on the surface (layer 1) and
  // "sounds/terrain/dirt<kind>.wav" underground, kind being the whole part of its tile code.
  void playtile(const retrokit::Num& land, const retrokit::Num& a, const retrokit::Num& b,
                const retrokit::Num& c);
  // Whether the one-shot sound asked for last, since forget_last_sound, was played: its file
  // was there and the mixer took it (read it and gave it a channel). A menu line leans on this
  // for the recording asked for just before it.
  bool last_sound_played() const { return last_sound_played_; }
  void forget_last_sound() { last_sound_played_ = false; }
  // Looks after the output's device: one that was lost is closed and the default device
  // opened again, at once and then about once a second while that fails, and the track that
  // was playing (or was asked for meanwhile) starts again on it. The output closes and opens
  // it on a thread of its own: the device counts as lost until a later look finds it open.
  // Sounds asked for while there is no device are not played later. Each loss and each return
  // goes to the debug log once. Never waits and never fails.
  void keep_sound_device();
  // Whether the sounds are heard, as far as the last look found: no output at all counts as
  // open, since there is nothing to get back.
  bool sound_device_open() const { return device_open_ || !audio_output_; }

 protected:
  Game& self();
  const Game& self() const;

 private:
  friend class SoundBuffer;
  std::string _audio_file(const std::string& written);
  double _music_loudness(double hundredths_db) const;
  // Starts a track of the music folder on the output, or keeps it for a device to come.
  void _play_song(const std::string& name, bool once);
  // Takes the result of the reopen asked for, at now_ms, once it has one; false while it
  // still runs.
  bool _take_reopened(std::uint64_t now_ms);

  std::unique_ptr<AudioOutput> audio_output_;
  std::string audio_folder_;
  // The output's own state: the track played once, and the files already noted as missing or
  // unreadable, by path as the game wrote it.
  bool once_song_ = false;
  std::set<std::string> files_noted_;
  // The output's device: whether it is open, when it is tried again, the last track started
  // and whether it starts again when the device is back.
  bool device_open_ = true;
  bool reopen_asked_ = false;
  ReopenSchedule reopening_;
  std::string song_;
  bool song_once_ = false;
  bool song_owed_ = false;
  bool last_sound_played_ = false;
  // The file found for each path as the game wrote it, "" for none, remembered for the run:
  // the disk is searched once a path, not at every key (a file put in place while the game
  // runs is heard from its next start).
  std::unordered_map<std::string, std::string> files_found_this_run_;
};
