// The item list dump: every code that the results of the job catalogue name, numbered in the
// order the catalogue first names it, written to "items.txt".
#include <algorithm>
#include <filesystem>
#include <optional>

#include "game/game.h"
#include "retrokit/errors.h"
#include "retrokit/text.h"
#include "retrokit/utf8.h"
#include "savekeep/atomic_file.h"
#include "savekeep/line_writer.h"

std::pair<std::string, std::string> IOMixin::_nextbracket(const std::string& tempm) {
  const std::size_t p = tempm.find(']');
  if (p == std::string::npos) throw retrokit::ValueError("no closing bracket in " + tempm);
  // The first character is dropped whatever it is, however many bytes it takes.
  const std::size_t first = p == 0 ? 0 : retrokit::utf8::decode_at(tempm, 0).len;
  return {first >= p ? std::string() : tempm.substr(first, p - first), tempm.substr(p + 1)};
}

namespace {

// The code a result group names, or nothing for a group that names none (cell changes, the
// random pools, and parts that share one roll). The order of the cuts decides what is left.
std::optional<std::string> code_of(std::string g) {
  const std::size_t percent = g.find('%');
  if (percent != std::string::npos) g = g.substr(percent + 1);
  const std::size_t x = g.find('x');
  if (x != std::string::npos) g = g.substr(0, x);
  const std::string head = g.substr(0, 2);
  const std::string upper = retrokit::ucase(g);
  if (head == "T=" || head == "D=" || upper == "RANDOMFOOD" || upper == "RANDOMCASH" ||
      upper == "RANDOMLIVE")
    return std::nullopt;
  if (!g.empty() && g[0] == '*') g = g.substr(1);
  if (g.find('+') != std::string::npos) return std::nullopt;
  return g;
}

}  // namespace

void IOMixin::itemdump() {
  Game& g = self();
  std::vector<std::string> found;
  const std::int64_t jobs = g.jobs.whole_value();
  for (std::int64_t i = 1; i <= jobs; ++i) {
    std::string t = g.gives[i];
    while (!t.empty() && t.find(']') != std::string::npos) {
      auto [group, rest] = _nextbracket(t);
      t = rest;
      const std::optional<std::string> code = code_of(group);
      if (code && std::find(found.begin(), found.end(), *code) == found.end())
        found.push_back(*code);
    }
  }
  LineWriter out;
  for (std::size_t n = 1; n <= found.size(); ++n) {
    out.print("if z = " + std::to_string(n) + " then tempm2$ = \"" + found[n - 1] + "\"");
  }
  write_file_atomically((std::filesystem::path(g.app) / "items.txt").string(), out.bytes());
  g.itemdumpcount = static_cast<std::int64_t>(found.size());
}
