// The language file: phrases of the English messages and their translations, one pair after
// the other, kept longest phrase first so that a longer phrase is translated before a shorter
// one it contains.
#include <exception>
#include <filesystem>

#include "game/game.h"
#include "retrokit/errors.h"
#include "retrokit/file_reader.h"
#include "retrokit/text.h"

namespace {
constexpr std::int64_t MAX_PAIRS = 6000;

// The next non-empty line; "" once the file has ended first.
std::string next_filled_line(retrokit::KoFileReader& reader) {
  std::string line;
  while (line.empty() && !reader.eof()) line = reader.line_input();
  return line;
}
}  // namespace

void Game::loadlanguagefile() {
  const std::string path = (std::filesystem::path(app) / "language.txt").string();
  langs = 0;
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    debugprint("Using English.");
    return;
  }
  debugprint("Loading language file");
  try {
    retrokit::KoFileReader reader(path);
    language = reader.line_input();
    debugprint(retrokit::cat("Language set to ", language));
    while (!reader.eof()) {
      const std::string phrase = next_filled_line(reader);
      const std::string translation = next_filled_line(reader);
      if (phrase.empty() || translation.empty()) break;
      const std::int64_t count = langs.whole_value();
      // Among phrases of equal length the one read later goes first.
      std::int64_t place = 1;
      const std::int64_t length = retrokit::kolen(phrase);
      while (place <= count && retrokit::kolen(lang1[place]) > length) ++place;
      if (count >= MAX_PAIRS)
        throw retrokit::IndexError("more than 6000 phrases; the rest are not read");
      for (std::int64_t i = count; i >= place; --i) {
        lang1[i + 1] = std::move(lang1[i]);
        lang2[i + 1] = std::move(lang2[i]);
      }
      lang1[place] = phrase;
      lang2[place] = translation;
      langs = count + 1;
    }
  } catch (const std::exception& e) {
    debugprint(retrokit::cat("ERROR in LOADLANGUAGEFILE: ", e.what()));
  }
}
