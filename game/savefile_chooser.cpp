// The saved-game chooser: the saved games of the program folder read out newest first, walked
// with the arrow keys. A typed name is checked when the game is loaded, by the rule saving follows.
#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <filesystem>

#include "game/game.h"
#include "retrokit/errors.h"
#include "retrokit/text.h"
#include "savekeep/save_names.h"
#include "savekeep/saved_game.h"
#include "savekeep/version_line.h"

namespace fs = std::filesystem;

namespace {

const char* const TYPE_PROMPT = "Enter the file name to load, or leave blank to cancel.";

// The extension with its point, or "" when the name has none: a point with nothing but
// points before it starts no extension.
std::string extension_of(const std::string& name) {
  const std::size_t dot = name.rfind('.');
  if (dot == std::string::npos) return "";
  if (name.find_first_not_of('.') >= dot) return "";
  return name.substr(dot);
}

// Opened without waiting, so that a fifo put at the name meanwhile holds nothing up.
bool marked_as_saved_game(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool marked = false;
  try {
    marked = begins_with_version_text(fd);
  } catch (const retrokit::IOError&) {
  }
  ::close(fd);
  return marked;
}

double modification_time(const fs::path& path) {
  struct stat st;
  if (::stat(path.c_str(), &st) != 0)
    throw fs::filesystem_error("cannot stat", path,
                               std::error_code(errno, std::generic_category()));
  return static_cast<double>(st.st_mtim.tv_sec) + st.st_mtim.tv_nsec / 1e9;
}

// "%B %d, %I:%M %p" in English, whatever the locale of the system.
std::string spoken_time(double mtime) {
  static const char* const MONTHS[] = {"January",   "February", "March",    "April",
                                       "May",       "June",     "July",     "August",
                                       "September", "October",  "November", "December"};
  const std::time_t seconds = static_cast<std::time_t>(mtime);
  std::tm t{};
  localtime_r(&seconds, &t);
  const int hour12 = t.tm_hour % 12 == 0 ? 12 : t.tm_hour % 12;
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%s %02d, %02d:%02d %s", MONTHS[t.tm_mon], t.tm_mday, hour12,
                t.tm_min, t.tm_hour < 12 ? "AM" : "PM");
  return buffer;
}

}  // namespace

std::vector<Game::SaveFileEntry> Game::list_savefiles() {
  // The automatic save may still be on its way to the disk: listed before it lands, it would
  // be missing, or an older game would be offered as the newest.
  _disk_writer.finish();
  std::vector<SaveFileEntry> entries;
  std::error_code ec;
  fs::directory_iterator it(app, ec);
  if (ec) return entries;
  for (fs::directory_iterator end; it != end; it.increment(ec)) {
    if (ec) break;
    const fs::path path = it->path();
    const std::string name = path.filename().string();
    std::error_code type_ec;
    if (!fs::is_regular_file(path, type_ec)) continue;
    if (_NOT_SAVES.count(retrokit::lcase(extension_of(name)))) continue;
    // The program's own files, and a save cut short in its temporary file, are no saved games.
    if (!save_name_allowed(name)) continue;
    try {
      if (fs::file_size(path) > MAX_SAVE_BYTES) continue;
      if (!marked_as_saved_game(path)) continue;
      entries.push_back({name, modification_time(path)});
    } catch (const fs::filesystem_error&) {
      continue;
    }
  }
  std::stable_sort(
      entries.begin(), entries.end(),
      [](const SaveFileEntry& a, const SaveFileEntry& b) { return a.mtime > b.mtime; });
  return entries;
}

void Game::_say_savefile(const std::string& name, double mtime) {
  const std::string label = name == "lastsave" ? "lastsave, auto save" : name;
  sayit(retrokit::cat(label, ", saved ", spoken_time(mtime)), 1);
}

std::string Game::pick_savefile() {
  const std::vector<SaveFileEntry> entries = list_savefiles();
  const std::int64_t count = static_cast<std::int64_t>(entries.size());
  if (count > 0) {
    sayit(retrokit::cat("Choose a saved game.  ", count,
                        " found.  Use the arrows, Enter to load, T to type a name, or Escape."));
  } else {
    sayit("No saved games found.  Press T to type a file name, or Escape to cancel.");
  }
  std::int64_t index = 0;
  if (count > 0) _say_savefile(entries[0].name, entries[0].mtime);

  std::uint64_t frame_end = application->ticks_ms();
  while (true) {
    for (const SDL_Event& event : _take_events()) {
      if (event.type == SDL_QUIT) {
        // The main loop shuts the program down, as after a close during play.
        application->push_event(event);
        return "";
      }
      if (event.type != SDL_KEYDOWN) continue;
      const SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_ESCAPE) return "";
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        if (count > 0) return entries[static_cast<std::size_t>(index)].name;
        continue;
      }
      if (key == SDLK_t) {
        if (sapi == 0) sayit(TYPE_PROMPT, 1);
        return inputbox(TYPE_PROMPT, "Load game");
      }
      if (count == 0) continue;
      std::int64_t next;
      if (key == SDLK_UP) {
        next = index - 1;
      } else if (key == SDLK_DOWN) {
        next = index + 1;
      } else if (key == SDLK_HOME) {
        next = 0;
      } else if (key == SDLK_END) {
        next = count - 1;
      } else {
        continue;
      }
      if (next < 0 || next >= count) {
        index = ((next % count) + count) % count;
        makesound(app + "/sounds/menu/wrapV.wav");
      } else {
        index = next;
        makesound(app + "/sounds/menu/arrowV.wav");
      }
      const SaveFileEntry& entry = entries[static_cast<std::size_t>(index)];
      _say_savefile(entry.name, entry.mtime);
    }
    application->present();
    application->pump_timers();
    // At most 60 passes a second.
    const std::uint64_t now = application->ticks_ms();
    if (now - frame_end < 16) application->sleep_ms(static_cast<int>(16 - (now - frame_end)));
    frame_end = application->ticks_ms();
  }
}
