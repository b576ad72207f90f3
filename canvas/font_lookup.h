#pragma once
// Finds the file of a font family through fontconfig. The game names Windows families
// ("microsoftsansserif", "Arial") that Linux machines seldom have; those fall back to an
// installed sans-serif face of like width.
#include <string>

struct FontFile {
  // Empty when the machine has no usable font at all.
  std::string path;
  // Whether the face itself is bold (a regular face must be emboldened by the caller).
  bool bold = false;
};

// The family's bold or regular face; failing that Liberation Sans, DejaVu Sans, then whatever
// sans-serif face fontconfig offers. Family names match without regard to case or blanks.
FontFile lookup_font_file(const std::string& family, bool bold);

// Loads the machine's font configuration now rather than at the first text drawn: it reads
// every font folder's cache, which a program can do on a thread of its own while it starts.
// Safe from any thread; later lookups wait for a load still under way.
void prepare_fonts();
