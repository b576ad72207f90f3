// Writing a file whole through a temporary file beside it.
#include "savekeep/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>
#include <vector>

#include "retrokit/errors.h"

namespace {

// The characters and the length of the part drawn afresh for each temporary file.
const std::string TEMP_DIGITS = "abcdefghijklmnopqrstuvwxyz0123456789";
constexpr std::size_t TEMP_DRAWN = 6;

[[noreturn]] void fail(const std::string& what, const std::string& path, int error) {
  throw retrokit::IOError(what + " " + path + ": " + std::strerror(error));
}

void write_all(int fd, const std::string& bytes, const std::string& path) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) fail("cannot write", path, n < 0 ? errno : ENOSPC);
    done += static_cast<std::size_t>(n);
  }
}

// Once the rename is done the new file is in place; syncing its folder makes the rename itself
// survive a power cut. A file system that cannot sync a folder leaves that to itself.
void sync_folder_of(const std::string& path, const DiskSync& sync) {
  std::filesystem::path folder = std::filesystem::path(path).parent_path();
  if (folder.empty()) folder = ".";
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  sync(fd);
  ::close(fd);
}

struct TempFile {
  int fd;
  std::string path;
};

// The temporary file gets a name of its own, drawn afresh, and is opened only when nothing had
// that name: whatever waits beside the file (a link planted to reach a file elsewhere, a file
// left by a killed save) is passed over, never written through or into.
TempFile create_temp_beside(const std::string& path) {
  thread_local std::mt19937_64 draws{std::random_device{}()};
  std::uniform_int_distribution<std::size_t> digit(0, TEMP_DIGITS.size() - 1);
  int error = EEXIST;
  for (int attempt = 0; attempt < 100 && error == EEXIST; ++attempt) {
    std::string temp = path + ".";
    for (std::size_t i = 0; i < TEMP_DRAWN; ++i) temp += TEMP_DIGITS.at(digit(draws));
    temp += TEMP_SUFFIX;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd >= 0) return {fd, temp};
    error = errno;
  }
  fail("cannot create a temporary file for", path, error);
}

// The permission bits the new file takes: those of the file it replaces, so that a save kept
// from other users stays so. A file its owner may not write was protected by the player and is
// not replaced. None when no regular file stands at the path.
std::optional<mode_t> mode_to_keep(const std::string& path) {
  struct stat old;
  if (::lstat(path.c_str(), &old) != 0) {
    if (errno == ENOENT) return std::nullopt;
    fail("cannot check", path, errno);
  }
  if (!S_ISREG(old.st_mode)) return std::nullopt;
  if ((old.st_mode & S_IWUSR) == 0) fail("cannot replace", path, EACCES);
  return old.st_mode & 0777;
}

}  // namespace

bool is_temp_file_name(const std::string& name) {
  const std::string suffix = TEMP_SUFFIX;
  const std::size_t tail = 1 + TEMP_DRAWN + suffix.size();
  if (name.size() <= tail) return false;
  const std::size_t point = name.size() - tail;
  if (name[point] != '.') return false;
  if (name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0) return false;
  const std::string drawn = name.substr(point + 1, TEMP_DRAWN);
  return drawn.find_first_not_of(TEMP_DIGITS) == std::string::npos;
}

void remove_left_temp_files(const std::string& folder) {
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (folder_fd < 0) return;
  DIR* entries = ::fdopendir(folder_fd);
  if (entries == nullptr) {
    ::close(folder_fd);
    return;
  }
  // Names first, removals after: a folder is not changed while it is being read.
  std::vector<std::string> names;
  while (const dirent* entry = ::readdir(entries)) {
    if (is_temp_file_name(entry->d_name)) names.emplace_back(entry->d_name);
  }
  for (const std::string& name : names) {
    struct stat st;
    if (::fstatat(folder_fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    // Should a folder take the name meanwhile, unlinkat refuses it.
    if (S_ISREG(st.st_mode) || S_ISLNK(st.st_mode)) ::unlinkat(folder_fd, name.c_str(), 0);
  }
  ::closedir(entries);
}

int sync_to_disk(int fd) {
  return ::fsync(fd);
}

void write_file_atomically(const std::string& path, const std::string& bytes,
                           const DiskSync& sync) {
  const std::optional<mode_t> mode = mode_to_keep(path);
  const auto [fd, temp] = create_temp_beside(path);
  try {
    // Before any byte is written, so that none is ever readable beyond the old file's readers.
    struct stat made;
    if (mode && (::fstat(fd, &made) != 0 || (made.st_mode & 0777) != *mode) &&
        ::fchmod(fd, *mode) != 0)
      fail("cannot set the permissions of", temp, errno);
    write_all(fd, bytes, temp);
    if (sync(fd) != 0) fail("cannot sync", temp, errno);
    struct stat written;
    if (::fstat(fd, &written) != 0) fail("cannot check", temp, errno);
    if (written.st_size != static_cast<off_t>(bytes.size())) fail("short file", temp, EIO);
  } catch (...) {
    ::close(fd);
    ::unlink(temp.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    fail("cannot close", temp, error);
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp.c_str());
    fail("cannot replace", path, error);
  }
  sync_folder_of(path, sync);
}
