// One copy of the game per program folder: a second would share, and wipe, the first one's
// logs, settings and automatic save. The lock is an flock on a file of the folder, held by the
// open file for as long as the game object lives and dropped by the system if it dies.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "game/game.h"

namespace {
constexpr const char* LOCK_FILE = "tidewrack2.lock";
}

bool Game::_take_instance_lock() {
  if (_instance_lock >= 0) return true;
  const std::string path = (std::filesystem::path(app) / LOCK_FILE).string();
  const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // A folder where no lock file can be made cannot be checked; the game starts.
  if (fd < 0) return true;
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const bool held = errno == EWOULDBLOCK;
    ::close(fd);
    return !held;
  }
  _instance_lock = fd;
  return true;
}

void Game::_release_instance_lock() {
  if (_instance_lock < 0) return;
  ::close(_instance_lock);
  _instance_lock = -1;
}
