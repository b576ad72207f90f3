// A typed name reaches no other folder and no file the program keeps for itself.
#include "savekeep/save_names.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <filesystem>

#include "retrokit/errors.h"
#include "retrokit/text.h"
#include "savekeep/atomic_file.h"
#include "savekeep/version_line.h"

namespace {

// The files the program writes beside the saved games.
const std::array<const char*, 7> OWN_FILES = {"progress.ini", "language.txt",    "debuglog.txt",
                                              "crashlog.txt", "tidewrack2.lock", "items.txt",
                                              "plots.txt"};

// The programs this project builds; a save under one of their names would replace the program
// when the game folder is the program's own.
const std::array<const char*, 2> PROGRAMS = {"tidewrack2", "tidewrack2-driver"};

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
  return std::filesystem::read_symlink("/proc/self/exe", ec).filename().string();
}

bool names_own_file(const std::string& name) {
  const std::string lower = retrokit::lcase(name);
  for (const char* own : OWN_FILES) {
    if (lower == retrokit::lcase(own)) return true;
  }
  for (const char* program : PROGRAMS) {
    if (lower == retrokit::lcase(program)) return true;
  }
  static const std::string running = retrokit::lcase(running_program());
  return lower == running;
}

// Nothing at the path, or a regular file that begins as a saved game. Only a regular file that
// stands there itself is read (never one reached through a link, never a device or a fifo), and
// only while it is still the file looked at.
bool holds_nothing_or_a_save(const std::string& path) {
  struct stat seen;
  if (::lstat(path.c_str(), &seen) != 0) return errno == ENOENT;
  if (!S_ISREG(seen.st_mode)) return false;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  bool save = false;
  struct stat opened;
  try {
    save = ::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == seen.st_dev &&
           opened.st_ino == seen.st_ino && begins_with_version_text(fd);
  } catch (const retrokit::IOError&) {
  }
  ::close(fd);
  return save;
}

}  // namespace

bool save_name_allowed(const std::string& name) {
  if (name.empty() || name == ".") return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  if (name.find("..") != std::string::npos || holds_control(name)) return false;
  if (ends_with(name, TEMP_SUFFIX)) return false;
  for (const char* own : OWN_FILES) {
    if (name == own) return false;
  }
  return true;
}

bool save_may_write(const std::string& folder, const std::string& name) {
  if (!save_name_allowed(name) || names_own_file(name)) return false;
  return holds_nothing_or_a_save((std::filesystem::path(folder) / name).string());
}
