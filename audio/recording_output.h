#pragma once
// RecordingOutput: hears nothing and writes what the game asked for into a transcript, one
// line each: "SOUND <path as the game wrote it>", "SONG <track name>" (with " ONCE" for a
// track played once), "SONG STOP". A sound counts as played when a file was found for it. A
// test can take its device away, keep it from opening, and keep every channel busy.
#include <string>
#include <vector>

#include "audio/audio_output.h"

class RecordingOutput : public AudioOutput {
 public:
  explicit RecordingOutput(std::vector<std::string>& transcript) : transcript_(transcript) {}

  bool open(std::string& error) override;
  bool working() override { return open_ && !lost_; }
  void close() override;
  SoundPlay play_sound(const std::string& written, const std::string& file, double left,
                       double right) override;
  void play_song(const std::string& name, const std::string& file, bool once) override;
  void stop_song() override;
  bool song_playing() override { return playing_; }
  void set_song_volume(double volume) override { song_volume = volume; }

  // The last sound's file and loudness, and the music's loudness, for tests of the mapping.
  std::string last_file;
  double last_left = 0;
  double last_right = 0;
  double song_volume = 1;
  // A test ends the current track as if it had run out.
  void song_ran_out() { playing_ = false; }
  // A test takes the device away, as when it is unplugged or fails a write.
  void lose_device() { lost_ = true; }
  // While set, every channel is busy: sounds are still asked for but none is played.
  bool channels_busy = false;
  // Opens that fail before one succeeds, and how many opens were tried.
  int opens_failing = 0;
  int opens_tried = 0;

 private:
  std::vector<std::string>& transcript_;
  bool playing_ = false;
  bool open_ = true;
  bool lost_ = false;
};
