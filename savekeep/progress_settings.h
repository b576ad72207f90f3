#pragma once
// ProgressSettings: the settings that "progress.ini" carries from one run to the next, apart
// from the game object, and the file's eleven lines. Reading starts from the settings the game
// holds, reads the file over them line by line and checks their ranges.
#include <exception>
#include <string>

#include "retrokit/num.h"

struct ProgressSettings {
  retrokit::Num sapi, sapirate, difficulty;
  std::string reserved;  // line 4, kept as read and written back as held
  retrokit::Num graphics, menusettings, musicvolume, channel, radiomode, zoomlevel;
};

// The bytes of the settings file.
std::string write_settings(const ProgressSettings& settings);
// The settings after reading the file at path over start and checking them, and the error that
// ended the reading early, if one did. A file that cannot be read fails, and nothing is read. A
// line with a number past any whole number, or an endless one, ends the reading: the lines
// before it stay read, and the rest keep their values from start.
struct SettingsRead {
  ProgressSettings settings;
  std::exception_ptr failure;
};
SettingsRead read_settings(const std::string& path, ProgressSettings start);
