// The item store: one table of rows (code, amount, land) for every land, kept in code order,
// and the pseudo-items that reach a land's or its owner's counters instead of a row.
#include <algorithm>
#include <cstring>

#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

namespace {

// A key's land: lands compare by value (a loaded 1.0 is land 1), and -0.0 is land 0 as well.
std::uint64_t land_bits(const Num& land) {
  double d = land.dbl();
  if (d == 0.0) d = 0.0;
  std::uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// Whether ucase gives the code back as it is: plain ASCII without a small letter, as nearly
// every item code is.
bool plain_upper(std::string_view code) {
  return std::none_of(code.begin(), code.end(), [](char c) {
    return static_cast<unsigned char>(c) >= 0x80 || (c >= 'a' && c <= 'z');
  });
}

// Calls f with the code in upper case as ucase gives it, copied only when it is not already.
template <typename F>
auto with_upper(const std::string& code, F&& f) {
  if (plain_upper(code)) return f(std::string_view(code));
  const std::string upper = retrokit::ucase(code);
  return f(std::string_view(upper));
}

std::uint64_t key_hash(std::uint64_t land, std::string_view ucode) {
  std::uint64_t h = 0xcbf29ce484222325ULL;  // FNV-1a over the code
  for (char c : ucode) {
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ULL;
  }
  // The land mixed in, then every bit spread to the low ones the table's slot is taken from.
  h ^= land * 0x9e3779b97f4a7c15ULL;
  h ^= h >> 30;
  h *= 0xbf58476d1ce4e5b9ULL;
  h ^= h >> 27;
  h *= 0x94d049bb133111ebULL;
  h ^= h >> 31;
  return h;
}

// Room for `keys` keys with every slot at most half used.
std::size_t slots_for(std::size_t keys) {
  std::size_t n = 16;
  while (n < 2 * keys) n *= 2;
  return n;
}

}  // namespace

void SimMixin::_stampitems() {
  Game& g = self();
  ItemIndex& ix = _itemindex;
  ix.built = true;
  ix.count = g.items.whole_value();
  if (ix.count > 0) {
    ix.firstcode = g.item[1];
    ix.firstland = g.itemat[1];
    ix.lastcode = g.item[ix.count];
    ix.lastland = g.itemat[ix.count];
  }
}

bool SimMixin::_itemsunchanged() const {
  const Game& g = self();
  const ItemIndex& ix = _itemindex;
  if (!ix.built || g.items != Num(ix.count)) return false;
  if (ix.count == 0) return true;
  return g.item[1] == ix.firstcode && g.itemat[1] == ix.firstland &&
         g.item[ix.count] == ix.lastcode && g.itemat[ix.count] == ix.lastland;
}

bool SimMixin::_rowholds(std::int64_t r, std::uint64_t land, std::string_view ucode) const {
  const Game& g = self();
  if (r > g.items.whole_value() || land_bits(g.itemat[r]) != land) return false;
  return with_upper(g.item[r], [&](std::string_view u) { return u == ucode; });
}

std::int64_t SimMixin::_indexedrow(std::uint64_t hash, std::uint64_t land, std::string_view ucode,
                                   bool& stale) const {
  const std::vector<ItemSlot>& slots = _itemindex.slots;
  if (slots.empty()) return 0;
  const std::size_t mask = slots.size() - 1;
  for (std::size_t i = hash & mask; slots[i].row != 0; i = (i + 1) & mask) {
    if (slots[i].hash != hash) continue;
    if (_rowholds(slots[i].row, land, ucode)) return slots[i].row;
    stale = true;  // or another key of the same hash, which a rebuild tells apart
  }
  return 0;
}

void SimMixin::_indexrow(std::uint64_t hash, std::uint64_t land, std::string_view ucode,
                         std::int64_t r) {
  ItemIndex& ix = _itemindex;
  bool stale = false;
  if (_indexedrow(hash, land, ucode, stale) != 0) return;
  // Into the first free slot from the hash's own on.
  auto place = [](std::vector<ItemSlot>& slots, const ItemSlot& slot) {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = slot.hash & mask;
    while (slots[i].row != 0) i = (i + 1) & mask;
    slots[i] = slot;
  };
  if (2 * (ix.used + 1) > ix.slots.size()) {
    std::vector<ItemSlot> old = std::move(ix.slots);
    ix.slots.assign(slots_for(ix.used + 1), ItemSlot{});
    for (const ItemSlot& slot : old) {
      if (slot.row != 0) place(ix.slots, slot);
    }
  }
  place(ix.slots, ItemSlot{hash, r});
  ++ix.used;
}

void SimMixin::reindexitems() {
  Game& g = self();
  ItemIndex& ix = _itemindex;
  const std::int64_t n = std::max<std::int64_t>(g.items.whole_value(), 0);
  // Room for every row at once: a loaded late game's 12,000 rows would grow the table often.
  ix.slots.assign(slots_for(static_cast<std::size_t>(n)), ItemSlot{});
  ix.used = 0;
  for (std::int64_t r = 1; r <= n; ++r) {
    const std::uint64_t land = land_bits(g.itemat[r]);
    with_upper(g.item[r], [&](std::string_view u) { _indexrow(key_hash(land, u), land, u, r); });
  }
  _stampitems();
}

std::int64_t SimMixin::_finditem(const Num& t, const std::string& ucode) {
  if (!_itemsunchanged()) reindexitems();
  const std::uint64_t land = land_bits(t);
  const std::uint64_t hash = key_hash(land, ucode);
  bool stale = false;
  const std::int64_t r = _indexedrow(hash, land, ucode, stale);
  if (r != 0 || !stale) return r;
  reindexitems();  // a row was rewritten behind the store's back
  return _indexedrow(hash, land, ucode, stale);
}

void SimMixin::_insertitem(const Num& t, const std::string& code, const Num& n) {
  Game& g = self();
  std::int64_t last = g.items.whole_value();
  std::int64_t at = last + 1;
  // The new row goes directly after the last row whose code is not greater than its own,
  // looking from the end; rows after it move down one place.
  if (last > 0 && !(code > g.item[last])) {
    // Check the table has room before anything moves: a full store must fail unchanged.
    (void)g.item[last + 1];
    at = last;
    while (at >= 1 && !(g.item[at] <= code)) --at;
    ++at;
    for (std::int64_t r = last; r >= at; --r) {
      g.item[r + 1] = std::move(g.item[r]);
      g.amount[r + 1] = g.amount[r];
      g.itemat[r + 1] = g.itemat[r];
    }
    for (ItemSlot& slot : _itemindex.slots) {
      if (slot.row >= at) ++slot.row;
    }
  }
  g.item[at] = code;
  g.amount[at] = n;
  g.itemat[at] = t;
  g.items = last + 1;
  const std::uint64_t land = land_bits(t);
  with_upper(code, [&](std::string_view u) { _indexrow(key_hash(land, u), land, u, at); });
  _stampitems();
  // The panel shows the new row from the next frame on: a tick that adds a dozen rows draws
  // it once, not once a row.
  if (g.graphics == 2) g.redraw_soon();
}

void SimMixin::additem(const Num& t, const std::string& tempm, const Num& temp) {
  Game& g = self();
  std::string u = retrokit::ucase(tempm);
  if (u == "POPROOM") return;
  if (u == "SLAVE") {
    g.pop[t] += temp;
    g.popfree[t] += temp;
    if (g.popfree[t] > g.pop[t]) g.popfree[t] = g.pop[t];
    return;
  }
  if (u == "WORKER") {
    g.popfree[t] += temp;
    return;
  }
  if (u == "LOSTPOP") {
    g.pop[t] -= temp;
    if (g.pop[t] < 0) g.pop[t] = 0;  // a land with no workers has none left to lose
    return;
  }
  if (u == "MAXPOP") {
    g.maxpop[t] += temp;
    return;
  }
  if (u == "COIN") {
    g.gold[g.plotowner[t]] += temp;
    return;
  }
  if (u == "ENERGY") {
    g.energy[t] += temp;
    return;
  }
  if (u == "SCORE") {
    g.score[g.plotowner[t]] += temp;
    return;
  }
  if (u == "HELP" || u == "SPEED") return;

  if (std::int64_t r = _finditem(t, u)) {
    g.amount[r] += temp;
    return;
  }
  _insertitem(t, tempm, temp);
}

Num SimMixin::hasitem(const Num& t, const std::string& tempm) {
  Game& g = self();
  std::string u = retrokit::ucase(tempm);
  if (u == "POPROOM" && g.pop[t] < g.maxpop[t]) return 1;
  if (u == "WORKER" && g.popfree[t] >= 2) return 1;
  if (u == "COIN") return g.gold[g.plotowner[t]];
  if (u == "ONLINE" && g.onlinesettings != 0) return 1;
  if (u == "OFFLINE" && g.onlinesettings == 0) return 1;
  if (u == "ENERGY") return g.energy[t];

  std::int64_t r = _finditem(t, u);
  if (r == 0) return 0;
  if (g.amount[r] < 0) g.amount[r] = 0;
  return g.amount[r];
}
