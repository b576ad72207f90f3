#pragma once
// AudioMixin: sound and music. Sounds are one-shot and overlap; music is one track at a time,
// looping, or played once for the title and story tracks that the game waits out. What is
// heard goes through an AudioOutput, so the game plays, and is tested, without a sound card.
#include <memory>
#include <string>
#include <vector>

#include "audio/audio_output.h"
#include "retrokit/num.h"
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
  // Ends the track early; a track already over is left alone.
  void Stop();

 private:
  AudioMixin* owner_;
};

class AudioMixin {
 public:
  AudioMixin();
  ~AudioMixin();

  std::vector<SoundBuffer> m_dsbuffer;
  std::unique_ptr<MusicPlayer> music;
  // Held for callers that expect it; no code reads it.
  retrokit::Value snd;

  // Starts the output for the program folder (the SDL mixer unless another output was set)
  // and makes the music player. Throws when the output cannot start; play then stays silent.
  void audio_init(const std::string& folder);
  // Replaces the output; the shared test fixture records what would be heard.
  void set_audio_output(std::unique_ptr<AudioOutput> output);
  AudioOutput* audio_output() { return audio_output_.get(); }

  // A one-shot sound, as the game writes its path. Loudness is in hundredths of a decibel
  // (0 full, negative quieter); position runs from -10000 (left only) to 10000 (right only),
  // also in hundredths of a decibel taken off the other side.
  void makesound(const std::string& path);
  void makesound(const std::string& path, const retrokit::Num& loudness,
                 const retrokit::Num& position);
  void makesound(const std::string& path, const retrokit::Num& loudness,
                 const retrokit::Num& position, const retrokit::Num& unused);
  // Starts a track from the music folder; with 100 it plays once and is the intro sound.
  void newsong(const std::string& name, const retrokit::Num& once = 0);
  // Keeps the loaded track going (started again when it has run out).
  void mp3loop(const retrokit::Num& unused);
  // Music volume in hundredths of a decibel: 0 full, -5000 silent.
  void mp3setvolume(const retrokit::Num& unused, const retrokit::Num& volume);
  // The sound of the cell at column a, row b of the land shown, in layer c.
  void playtile(const retrokit::Num& land, const retrokit::Num& a, const retrokit::Num& b,
                const retrokit::Num& c);

 protected:
  Game& self();
  const Game& self() const;

 private:
  friend class SoundBuffer;
  std::unique_ptr<AudioOutput> audio_output_;
  std::string audio_folder_;
};
