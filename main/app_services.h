#pragma once
// AppServices: everything App needs from outside the process, handed over as one bundle. The
// program gets the real ones (system_services); a test or the script driver gets a fake clock,
// recording speech and audio, and the like, and runs the very same App and main loop.
#include <functional>
#include <memory>
#include <string>

#include "audio/audio_output.h"
#include "game/host.h"
#include "speech/speech_engine.h"

struct AppServices {
  // The program folder: sounds, logs, settings and saved games live here.
  std::string path;
  std::unique_ptr<HostClock> clock;
  // Makes the speech engine; called once, after the window is open.
  std::function<std::unique_ptr<SpeechEngine>()> make_speech;
  // Where sounds and music go; none keeps the audio module's own output.
  std::unique_ptr<AudioOutput> audio;
  // The native blocking message box (text, title), and how to speak its text.
  std::function<void(const std::string&, const std::string&,
                     const std::function<void(const std::string&)>&)>
      message_box;
  // Told of every change of the window title; may be empty.
  std::function<void(const std::string&)> title_changed;
  // Told of every menu line that is shown but left unread (sapi, text); may be empty.
  std::function<void(int, const std::string&)> menu_line_unread;
};

// The program folder: the folder of the program file, or its parent when only the parent has
// the "sounds" folder (a program run from its build folder).
std::string app_path();

// The clock, speech, audio and message box of the desktop the program runs on.
AppServices system_services();
