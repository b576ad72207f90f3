#include "canvas/font_file.h"

#include <filesystem>

std::string canvas_font_file(const std::string& /*family*/) {
  // The stand-ins the install script puts on every machine, most alike in width first.
  static const char* const kFallbacks[] = {
      "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf",
      "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
  };
  for (const char* path : kFallbacks) {
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) return path;
  }
  return "";
}
