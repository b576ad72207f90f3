#pragma once
// AudioOutput: where sound and music go. The game names every file as it writes it; the
// output is handed both that name and the file found for it ("" when there is none), so a
// player's sound tree plays whatever its letter case, and a test can hear what was asked for.
#include <optional>
#include <string>
#include <utility>

// What became of a sound handed to the output: the mixer took it (loaded and given a channel),
// its file could not be read, or it was dropped (no file, no device, or every channel busy).
enum class SoundPlay { PLAYED, UNREADABLE, DROPPED };

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts the output device; false, with a description in error, when there is none.
  virtual bool open(std::string& error) = 0;
  // Whether the device open started still plays: false once it was removed or failed to take
  // a buffer.
  virtual bool working() { return true; }
  // Lets the device go, with every sound and the track; open starts one again. The music's
  // loudness is kept for it.
  virtual void close() {}
  // Lets a lost device go and opens the default one in its place. An output whose device can
  // hang does both on a thread of its own and returns at once; it counts as not open, and
  // plays nothing, until reopened has told how that went.
  virtual void reopen() {
    close();
    std::string error;
    reopened_ = open(error);
  }
  // Whether the device reopen asked for opened, told once it is known and only once; nothing
  // while it is still being opened, or when no reopen was asked for. Never waits.
  virtual std::optional<bool> reopened() { return std::exchange(reopened_, std::nullopt); }
  // One sound that overlaps any others; left and right are loudness factors from 0 to 1.
  virtual SoundPlay play_sound(const std::string& written, const std::string& file, double left,
                               double right) = 0;
  // Replaces the current track; it loops until stopped unless once is set.
  virtual void play_song(const std::string& name, const std::string& file, bool once) = 0;
  virtual void stop_song() = 0;
  virtual bool song_playing() = 0;
  // Loudness factor of the music, 0 to 1.
  virtual void set_song_volume(double volume) = 0;

 private:
  std::optional<bool> reopened_;
};
