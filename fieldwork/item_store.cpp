// The item store: one table of rows (code, amount, land) for every land, kept in code order,
// and the pseudo-items that reach a land's or its owner's counters instead of a row.
#include <algorithm>
#include <cstring>

#include "game/game.h"
#include "retrokit/text.h"

using retrokit::Num;

std::string SimMixin::_itemkey(const Num& land, const std::string& ucode) {
  // Lands compare by value (a loaded 1.0 is land 1), so the key holds the value's bits.
  double d = land.dbl();
  if (d == 0.0) d = 0.0;  // -0.0 is land 0 as well
  char bits[sizeof d];
  std::memcpy(bits, &d, sizeof d);
  std::string key(bits, sizeof bits);
  key += ucode;
  return key;
}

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

void SimMixin::reindexitems() {
  Game& g = self();
  ItemIndex& ix = _itemindex;
  ix.rows.clear();
  std::int64_t n = g.items.whole_value();
  // Buckets for every row at once: a loaded late game's 12,000 rows would rehash a dozen times.
  ix.rows.reserve(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)));
  for (std::int64_t r = 1; r <= n; ++r) {
    // emplace keeps the first row of a key: the one a scan from row 1 would find.
    ix.rows.emplace(_itemkey(g.itemat[r], retrokit::ucase(g.item[r])), ItemRow{r, g.item[r]});
  }
  _stampitems();
}

std::int64_t SimMixin::_finditem(const Num& t, const std::string& ucode) {
  Game& g = self();
  if (!_itemsunchanged()) reindexitems();
  std::string key = _itemkey(t, ucode);
  for (int attempt = 0; attempt < 2; ++attempt) {
    auto it = _itemindex.rows.find(key);
    if (it == _itemindex.rows.end()) return 0;
    std::int64_t r = it->second.row;
    if (r <= g.items.whole_value() && g.item[r] == it->second.code && g.itemat[r] == t) return r;
    reindexitems();  // a row was rewritten behind the store's back
  }
  return 0;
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
    for (auto& entry : _itemindex.rows) {
      if (entry.second.row >= at) ++entry.second.row;
    }
  }
  g.item[at] = code;
  g.amount[at] = n;
  g.itemat[at] = t;
  g.items = last + 1;
  _itemindex.rows.emplace(_itemkey(t, retrokit::ucase(code)), ItemRow{at, code});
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
