// Appending a line to the debug log.
#include "game/debug_log.h"

#include <cstdio>
#include <filesystem>

#include "retrokit/cp1252.h"

void append_to_debug_log(const std::string& folder, const std::string& text) {
  std::string line;
  for (char c : retrokit::cp1252_encode(text + "\n")) {
    if (c == '\n') line += '\r';
    line += c;
  }
  const std::string path = (std::filesystem::path(folder) / "debuglog.txt").string();
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return;
  // Unbuffered, the line goes to the file in one write however long it is.
  std::setvbuf(f, nullptr, _IONBF, 0);
  std::fwrite(line.data(), 1, line.size(), f);
  std::fclose(f);
}
