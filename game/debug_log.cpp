// Appending to the game's logs.
#include "game/debug_log.h"

#include <cstdio>
#include <filesystem>

#include "retrokit/cp1252.h"

void append_to_log_file(const std::string& folder, const char* name, const std::string& text) {
  std::string bytes;
  for (char c : retrokit::cp1252_encode(text)) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  const std::string path = (std::filesystem::path(folder) / name).string();
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return;
  // Unbuffered, the text goes to the file in one write however long it is.
  std::setvbuf(f, nullptr, _IONBF, 0);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

void append_to_debug_log(const std::string& folder, const std::string& text) {
  append_to_log_file(folder, "debuglog.txt", text + "\n");
}
