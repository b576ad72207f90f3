// Mapping the font file read-only and opening sizes of it from memory.
#include "canvas/mapped_font_file.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

MappedFontFile::MappedFontFile(std::string path) : path_(std::move(path)) {
  const int fd = ::open(path_.c_str(), O_RDONLY | O_CLOEXEC);
  // data_ stays null after any failure here, which sends open() to the path instead.
  if (fd < 0) return;
  struct stat st {};
  // mmap refuses a length of zero, so an empty file is left unmapped.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
    void* data =
        ::mmap(nullptr, static_cast<std::size_t>(st.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) {
      data_ = data;
      size_ = static_cast<std::size_t>(st.st_size);
    }
  }
  ::close(fd);
}

MappedFontFile::~MappedFontFile() {
  if (data_) ::munmap(data_, size_);
}

TTF_Font* MappedFontFile::open(int px) const {
  // SDL takes the memory's size as an int, so a larger file is opened by path.
  if (!data_ || size_ > static_cast<std::size_t>(SDL_MAX_SINT32)) {
    return TTF_OpenFont(path_.c_str(), px);
  }
  SDL_RWops* memory = SDL_RWFromConstMem(data_, static_cast<int>(size_));
  if (!memory) return nullptr;
  // The 1 hands the stream to the font library, which closes it with the font or on failure; the
  // mapping itself remains this object's.
  return TTF_OpenFontRW(memory, 1, px);
}
