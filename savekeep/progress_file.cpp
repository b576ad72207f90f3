// The settings file of the game folder: read once at start-up, written after each settings key
// (off the game thread) and when the game ends.
#include <filesystem>

#include "game/debug_log.h"
#include "game/game.h"
#include "retrokit/text.h"
#include "savekeep/progress_settings.h"
#include "speech/speech_engine.h"

namespace {

std::string settings_path(const Game& g) {
  return (std::filesystem::path(g.app) / "progress.ini").string();
}

}  // namespace

ProgressSettings IOMixin::_capture_settings() const {
  const Game& g = self();
  return {g.sapi,         g.sapirate,    g.difficulty, g.reservedsetting, g.graphics,
          g.menusettings, g.musicvolume, g.channel,    g.radiomode,       g.zoomlevel};
}

void IOMixin::_take_settings(const ProgressSettings& s) {
  Game& g = self();
  g.sapi = s.sapi;
  g.sapirate = s.sapirate;
  g.difficulty = s.difficulty;
  g.reservedsetting = s.reserved;
  g.graphics = s.graphics;
  g.menusettings = s.menusettings;
  g.musicvolume = s.musicvolume;
  g.channel = s.channel;
  g.radiomode = s.radiomode;
  g.zoomlevel = s.zoomlevel;
}

void IOMixin::loadprogress() {
  Game& g = self();
  const std::string path = settings_path(g);
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return;
  const SettingsRead read = read_settings(path, _capture_settings());
  // The lines read before one that cannot be read take effect all the same.
  _take_settings(read.settings);
  try {
    g.speech->set_rate(g.sapirate);
  } catch (const std::exception& e) {
    g.debugprint(retrokit::cat("speech rate apply failed: ", e.what()));
  }
  if (read.failure) std::rethrow_exception(read.failure);
}

void IOMixin::_saveprogress() {
  Game& g = self();
  g._disk_writer.write_now(settings_path(g), write_settings(_capture_settings()));
}

// A settings key hands the file to the writer and is answered at once; a settings file still
// waiting to be written gives way to this newer one.
void IOMixin::saveprogress() {
  Game& g = self();
  const std::string folder = g.app;
  const auto failed = [folder](const std::string& error) {
    append_to_debug_log(folder, retrokit::cat("saveprogress failed: ", error));
  };
  try {
    g._disk_writer.hand_over(settings_path(g), write_settings(_capture_settings()), failed);
  } catch (const std::exception& e) {
    failed(e.what());
  }
}
