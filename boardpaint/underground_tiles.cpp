// The underground tile table: one row for each kind from 0 to 18, and the tunnel sprites that
// join a tunnel to the passages beside it.
#include <array>
#include <cstdint>

#include "boardpaint/tile_looks.h"
#include "retrokit/numbers.h"

namespace {

constexpr int NO_SPRITE = -1;

// By kind. The sheet does not follow the kinds: limestone lies between stone and coal, silver
// opens its row and salt lies between gold and ruby.
const std::array<TileLook, 19> UNDERGROUND_TILES = {{
    {{0, 0, 0}, "Unknown", {0, 13}},
    {{100, 70, 40}, "Dirt", {1, 13}},
    {{250, 190, 100}, "Exit", {2, 13}},
    {{200, 140, 80}, "Tunnel", {NO_SPRITE, NO_SPRITE}},
    {{50, 50, 50}, "Stone", {0, 16}},
    {{25, 25, 25}, "Coal", {2, 16}},
    {{190, 120, 70}, "Copper", {3, 16}},
    {{70, 70, 90}, "Tin", {4, 16}},
    {{90, 90, 90}, "Iron", {5, 16}},
    {{255, 255, 50}, "Gold", {1, 17}},
    {{255, 30, 30}, "Ruby", {3, 17}},
    {{30, 255, 30}, "Emerald", {4, 17}},
    {{255, 255, 60}, "Topaz", {5, 17}},
    {{30, 30, 255}, "Saphire", {0, 18}},
    {{255, 255, 255}, "Diamond", {1, 18}},
    {{150, 200, 150}, "Limestone", {1, 16}},
    {{200, 200, 200}, "Salt", {2, 17}},
    {{200, 200, 220}, "Silver", {0, 17}},
    {{200, 80, 100}, "Storage cache", {2, 18}},
}};

struct TunnelCase {
  bool left, right, above, below;
  SpriteCell sprite;
};

// Every combination of joining sides but none at all has a sprite of its own.
const std::array<TunnelCase, 15> TUNNEL_SPRITES = {{
    {true, true, true, true, {3, 13}},
    {false, true, false, true, {4, 13}},
    {true, false, false, true, {5, 13}},
    {false, false, true, false, {0, 14}},
    {false, false, false, true, {1, 14}},
    {true, false, false, false, {2, 14}},
    {false, true, false, false, {3, 14}},
    {false, true, true, false, {4, 14}},
    {true, false, true, false, {5, 14}},
    {true, true, false, false, {0, 15}},
    {false, false, true, true, {1, 15}},
    {true, true, true, false, {2, 15}},
    {true, true, false, true, {3, 15}},
    {true, false, true, true, {4, 15}},
    {false, true, true, true, {5, 15}},
}};

}  // namespace

const TileLook* underground_look(const retrokit::Num& code) {
  const std::int64_t kind = retrokit::vint(code).whole_value();
  const std::int64_t last = static_cast<std::int64_t>(UNDERGROUND_TILES.size()) - 1;
  if (kind > last || kind < -last) return nullptr;
  return &UNDERGROUND_TILES[static_cast<std::size_t>(kind < 0 ? -kind : kind)];
}

std::optional<SpriteCell> tunnel_sprite(bool left, bool right, bool above, bool below) {
  for (const TunnelCase& c : TUNNEL_SPRITES) {
    if (c.left == left && c.right == right && c.above == above && c.below == below) return c.sprite;
  }
  return std::nullopt;
}

bool joins_tunnel(const retrokit::Num& code) {
  return code == 3 || code == 2;
}
