// A typed name reaches no other folder, no name the game looks up, and replaces only a saved
// game.
#include "savekeep/save_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "retrokit/errors.h"
#include "retrokit/text.h"
#include "savekeep/atomic_file.h"
#include "savekeep/saved_game.h"
#include "savekeep/version_line.h"

namespace {

namespace fs = std::filesystem;

enum class Kind {
  OwnFile,  // a file the program keeps beside the saved games, never loaded or offered either
  Folder,   // a folder the program reads files from
  Program,  // a program this project builds
};

struct LookedUp {
  const char* name;
  Kind kind;
};

// Every name the game looks up in its folder. A save may take none of them in any letter case:
// the sound and music folders are found whatever their case, so a save "sounds" would stand in
// for the folder "Sounds", and a folder on a disk that ignores case holds each name under every
// spelling. The program folder is the game folder when no folder is given, so the programs and
// the sprite sheet's folder are among them. The automatic save "lastsave" is a saved game, which
// a save may replace.
const std::array<LookedUp, 13> LOOKED_UP = {{
    {"progress.ini", Kind::OwnFile},  // the settings
    {"language.txt", Kind::OwnFile},  // the phrase translations
    {"debuglog.txt", Kind::OwnFile},  // the logs
    {"crashlog.txt", Kind::OwnFile},
    {"tidewrack2.lock", Kind::OwnFile},  // the lock of the one running copy
    {"items.txt", Kind::OwnFile},        // the developers' item list and land dump
    {"plots.txt", Kind::OwnFile},
    {"sounds", Kind::Folder},  // the sounds, with the recorded menu lines
    {"music", Kind::Folder},   // the looping tracks
    {"menu", Kind::Folder},    // the title and story tracks
    {"data", Kind::Folder},    // the sprite sheet, looked for beside the program file
    {"tidewrack2", Kind::Program},
    {"tidewrack2-driver", Kind::Program},
}};

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Control characters of ASCII, and the C1 controls U+0080 to U+009F as UTF-8.
bool holds_control(const std::string& name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < name.size()) {
      const auto next = static_cast<unsigned char>(name[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

// The name of the running program's file, whatever it was renamed to.
std::string running_program() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).filename().string();
}

bool names_looked_up(const std::string& name) {
  const std::string lower = retrokit::lcase(name);
  for (const LookedUp& looked_up : LOOKED_UP) {
    if (lower == retrokit::lcase(looked_up.name)) return true;
  }
  static const std::string running = retrokit::lcase(running_program());
  return lower == running;
}

// The whole file open at fd, from its start; past the largest saved game nothing more is read.
std::string bytes_of(int fd, off_t size) {
  std::string bytes;
  bytes.reserve(
      static_cast<std::size_t>(std::clamp<off_t>(size, 0, static_cast<off_t>(MAX_SAVE_BYTES) + 1)));
  char chunk[65536];
  while (bytes.size() <= MAX_SAVE_BYTES) {
    const ssize_t n = ::pread(fd, chunk, sizeof chunk, static_cast<off_t>(bytes.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw retrokit::IOError(std::string("cannot read: ") + std::strerror(errno));
    if (n == 0) break;
    bytes.append(chunk, static_cast<std::size_t>(n));
  }
  return bytes;
}

// A saved game stands at the path: a regular file that begins as one and that "Load game" reads
// whole, by its own reading. Only a regular file that stands there itself is read (never one
// reached through a link, never a device or a fifo), and only while it is still the file
// looked at.
bool holds_a_save(const std::string& path) {
  struct stat seen;
  if (::lstat(path.c_str(), &seen) != 0 || !S_ISREG(seen.st_mode)) return false;
  if (static_cast<std::uintmax_t>(seen.st_size) > MAX_SAVE_BYTES) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool save = false;
  try {
    struct stat opened;
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == seen.st_dev &&
        opened.st_ino == seen.st_ino && begins_with_version_text(fd)) {
      read_saved_game_bytes(bytes_of(fd, opened.st_size));
      save = true;
    }
  } catch (const std::exception&) {
    // Unreadable, cut short, damaged or too large: no saved game.
  }
  ::close(fd);
  return save;
}

bool holds_nothing_or_a_save(const std::string& path) {
  struct stat seen;
  if (::lstat(path.c_str(), &seen) != 0) return errno == ENOENT;
  return holds_a_save(path);
}

// Whether the folder holds the name in another letter case as anything but a saved game: a disk
// that ignores case would replace that under the typed name. A folder that cannot be read may
// hold one.
bool other_spelling_is_no_save(const std::string& folder, const std::string& name) {
  const std::string lower = retrokit::lcase(name);
  std::error_code ec;
  fs::directory_iterator it(folder, ec);
  for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
    const std::string other = it->path().filename().string();
    if (other != name && retrokit::lcase(other) == lower && !holds_a_save(it->path().string()))
      return true;
  }
  return static_cast<bool>(ec);
}

}  // namespace

bool save_name_allowed(const std::string& name) {
  if (name.empty() || name == ".") return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  if (name.find("..") != std::string::npos || holds_control(name)) return false;
  if (ends_with(name, TEMP_SUFFIX)) return false;
  for (const LookedUp& looked_up : LOOKED_UP) {
    if (looked_up.kind == Kind::OwnFile && name == looked_up.name) return false;
  }
  return true;
}

bool save_may_write(const std::string& folder, const std::string& name) {
  if (!save_name_allowed(name) || names_looked_up(name)) return false;
  if (other_spelling_is_no_save(folder, name)) return false;
  return holds_nothing_or_a_save((fs::path(folder) / name).string());
}
