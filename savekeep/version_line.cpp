// Reading a file's first line and telling whether it is a version text.
#include "savekeep/version_line.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <regex>
#include <string>

#include "game/game.h"
#include "retrokit/cp1252.h"
#include "retrokit/errors.h"
#include "savekeep/saved_game.h"

namespace {

// Reads in chunks, so the descriptor is left past the line's end; a caller that wants the contents
// afterwards must seek back.
std::string first_line_of(int fd) {
  std::string bytes;
  char chunk[4096];
  while (bytes.size() < MAX_SAVE_BYTES) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw retrokit::IOError(std::string("cannot read: ") + std::strerror(errno));
    if (n == 0) break;
    const std::string_view got(chunk, static_cast<std::size_t>(n));
    const std::size_t end = got.find_first_of("\r\n");
    // Without a line end in this chunk, end is npos, so substr takes the whole chunk and the line
    // continues with the next read.
    bytes.append(got.substr(0, end));
    if (end != std::string_view::npos) break;
  }
  const std::string line = retrokit::cp1252_decode(bytes);
  const char* blanks = " \t\r\n\v\f";
  const std::size_t start = line.find_first_not_of(blanks);
  if (start == std::string::npos) return "";
  // For "  2.8e " start is 2 and the last non-blank is 5, giving length 4.
  return line.substr(start, line.find_last_not_of(blanks) - start + 1);
}

}  // namespace

bool begins_with_version_text(int fd) {
  // The whole line must match, not just its beginning.
  return std::regex_match(first_line_of(fd), Game::_SAVE_VERSION);
}
