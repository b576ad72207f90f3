// The line-end repair tool: a text file rewritten so that every line ends in CR LF.
#include <fstream>
#include <iterator>

#include "game/game.h"
#include "retrokit/cp1252.h"
#include "retrokit/errors.h"
#include "savekeep/atomic_file.h"
#include "savekeep/line_writer.h"

std::vector<std::string> IOMixin::_ko_lines_cr(const std::string& text) {
  std::vector<std::string> pieces;
  const std::size_t n = text.size();
  std::size_t pos = 0, start = 0;
  while (pos < n) {
    if (text[pos] != '\r') {
      ++pos;
      continue;
    }
    pieces.push_back(text.substr(start, pos - start));
    pos += (pos + 1 < n && text[pos + 1] == '\n') ? 2 : 1;
    start = pos;
  }
  if (start < n) pieces.push_back(text.substr(start));
  return pieces;
}

// Within a piece every LF ends a line, an empty one too; what follows the last LF is a line
// only when it holds something. The repaired text replaces the file whole, so a failure on
// the way leaves the file as it was.
void IOMixin::fixfile(const std::string& tempm) {
  try {
    std::ifstream in(tempm, std::ios::binary);
    if (!in) throw retrokit::IOError("cannot open " + tempm);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw retrokit::IOError("cannot read " + tempm);
    LineWriter out;
    for (const std::string& piece : _ko_lines_cr(retrokit::cp1252_decode(bytes))) {
      std::size_t start = 0;
      for (std::size_t lf = piece.find('\n'); lf != std::string::npos;
           lf = piece.find('\n', start)) {
        out.print(piece.substr(start, lf - start));
        start = lf + 1;
      }
      if (start < piece.size()) out.print(piece.substr(start));
    }
    write_file_atomically(tempm, out.bytes());
  } catch (const std::exception&) {
    // The tool reports nothing.
  }
}
