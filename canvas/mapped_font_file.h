#pragma once
// A font file mapped into memory. The renderer reads a glyph's outline and hinting the first
// time a size draws it; from a file that is a seek and a read of the system's for each glyph,
// which made the first report lines of a tick cost twice the later ones.
#include <cstddef>
#include <string>

typedef struct _TTF_Font TTF_Font;

class MappedFontFile {
 public:
  explicit MappedFontFile(std::string path);
  ~MappedFontFile();
  MappedFontFile(const MappedFontFile&) = delete;
  MappedFontFile& operator=(const MappedFontFile&) = delete;

  // The font at `px` pixels, read from memory; from the file itself when it could not be
  // mapped. Null, with the renderer's error set, when the file is no font. The font must be
  // closed before this file goes.
  TTF_Font* open(int px) const;

  bool mapped() const { return data_ != nullptr; }

 private:
  std::string path_;
  void* data_ = nullptr;
  std::size_t size_ = 0;
};
