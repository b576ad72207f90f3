#pragma once
// The bytes a fuzz target is given, as a file the readers can open: an anonymous file in
// memory, so that running the targets touches no disk.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

class FuzzFile {
 public:
  FuzzFile() : fd_(memfd_create("tidewrack2-fuzz", 0)) {
    if (fd_ < 0) std::abort();
    path_ = "/proc/self/fd/" + std::to_string(fd_);
  }
  // Replaces the file's bytes; the path names them.
  const std::string& holding(const void* bytes, std::size_t size) {
    if (ftruncate(fd_, 0) != 0) std::abort();
    if (size > 0 && pwrite(fd_, bytes, size, 0) != static_cast<ssize_t>(size)) std::abort();
    return path_;
  }
  const std::string& holding(const std::string& bytes) {
    return holding(bytes.data(), bytes.size());
  }

 private:
  int fd_;
  std::string path_;
};
