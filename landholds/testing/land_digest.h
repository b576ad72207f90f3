#pragma once
// The fingerprint the golden land tests pin: both boards of a land as text, its FNV-1a checksum
// and the land's goods. One definition, so every golden figure is made the same way.
#include <cmath>
#include <cstdint>
#include <map>
#include <string>

#include "game/game.h"

namespace landtest {

// One land's boards as text: every cell of the 12 by 12 boards, ring included, in tenths.
inline std::string board_text(Game& g, int t) {
  std::string out;
  for (auto* board : {&g.tile, &g.dirt}) {
    for (int c = 0; c <= 11; ++c)
      for (int r = 0; r <= 11; ++r)
        out += std::to_string(std::lround((*board)[t][c][r].dbl() * 10)) + ' ';
    out += '|';
  }
  return out;
}

// FNV-1a, 64 bits.
inline std::uint64_t fnv1a(const std::string& s) {
  std::uint64_t h = 1469598103934665603ull;
  for (unsigned char ch : s) h = (h ^ ch) * 1099511628211ull;
  return h;
}

inline std::map<std::string, std::int64_t> goods_of(Game& g, int t) {
  std::map<std::string, std::int64_t> goods;
  for (retrokit::Num i = 1; i <= g.items; i += 1)
    if (g.itemat[i] == t) goods[g.item[i]] += g.amount[i].whole_value();
  return goods;
}

// The goods as "CODExN " in code order.
inline std::string goods_text(Game& g, int t) {
  std::string out;
  for (const auto& [code, n] : goods_of(g, t)) out += code + "x" + std::to_string(n) + " ";
  return out;
}

}  // namespace landtest
