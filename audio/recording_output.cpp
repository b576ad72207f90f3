/*
 * Sound and song requests are logged without a look at open_ or lost_, so the transcript shows
 * what was asked even with the device gone.
 */
#include "audio/recording_output.h"

bool RecordingOutput::open(std::string& error) {
  ++opens_tried;
  // With opens_failing at 2, two opens fail and the third succeeds.
  if (opens_failing > 0) {
    --opens_failing;
    error = "no audio device";
    return false;
  }
  open_ = true;
  lost_ = false;
  return true;
}

void RecordingOutput::close() {
  open_ = false;
  // A stop_song right after this writes no SONG STOP.
  playing_ = false;
}

SoundPlay RecordingOutput::play_sound(const std::string& written, const std::string& file,
                                      double left, double right) {
  transcript_.push_back("SOUND " + written);
  last_file = file;
  last_left = left;
  last_right = right;
  return file.empty() || channels_busy ? SoundPlay::DROPPED : SoundPlay::PLAYED;
}

void RecordingOutput::play_song(const std::string& name, const std::string&, bool once) {
  transcript_.push_back("SONG " + name + (once ? " ONCE" : ""));
  playing_ = true;
}

void RecordingOutput::stop_song() {
  if (playing_) transcript_.push_back("SONG STOP");
  playing_ = false;
}
