#pragma once
// AudioMixin: sound and music. Until the audio module is joined, the music player does not exist
// and no sound is heard; the calls are there so every caller already makes them.
#include <memory>
#include <string>
#include <vector>

#include "retrokit/num.h"

class Game;

// The music player: item 0 of musicloaded names the track on the music channel ("" for none).
struct MusicPlayer {
  std::vector<std::string> musicloaded{""};
  retrokit::Num musicvolume;
  retrokit::Num mutemusic;
};

class AudioMixin {
 public:
  // Made by the audio start-up; absent until then.
  std::unique_ptr<MusicPlayer> music;

  // Keeps the loaded track playing.
  void mp3loop(int) {}
  // Starts a one-shot sound and returns at once.
  void makesound(const std::string&) {}

 protected:
  Game& self();
  const Game& self() const;
};
