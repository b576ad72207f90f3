#pragma once
// AudioOutput: where sound and music go. The game names files as it writes them; the
// output gets both that name and the file found for it ("" when there is none).
#include <string>

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the output device; false when there is none.
  virtual bool open(std::string& error) = 0;
  // One sound, overlapping any others. volume 0..1 per side.
  virtual void play_sound(const std::string& written, const std::string& file, double left,
                          double right) = 0;
  // Replaces the current track; loops until stopped unless once.
  virtual void play_song(const std::string& name, const std::string& file, bool once) = 0;
  virtual void stop_song() = 0;
  virtual bool song_playing() = 0;
  // 0..1.
  virtual void set_song_volume(double volume) = 0;
};
