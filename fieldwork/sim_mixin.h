#pragma once
// SimMixin: the job engine and the item store of the game object. Jobs are offered, tested,
// started into task slots and finished by reading the bracket strings of the job catalogue;
// items of every land live in one store. Its code reaches the rest of the game only through
// self(), the one game object.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "retrokit/num.h"

class Game;

class SimMixin {
 public:
  using Num = retrokit::Num;

  // Fills the job tables with the fixed catalogue (at start-up and for every new game).
  void jobslist();

  // Land cells. The two searches pick random cells of a land until one fits: grass or tall
  // grass on the surface, plain dirt underground. z and w are not read. When no cell of the
  // land fits they return (0, 0) at once, without a draw.
  std::pair<int, int> findmegrass(const Num& t, const Num& z, const Num& w);
  std::pair<int, int> findmedirt(const Num& t, const Num& z, const Num& w);
  // Reveals one underground cell; a column or row off the board is no error and changes nothing.
  void expose(const Num& t, const Num& tempa, const Num& tempb);

  // The player's first land of a new game; returns its number (0 when no land can be made).
  Num newplot(const Num& tempa, const Num& tempprotected, const Num& tempplayer = 0);
  // Starts a new game on a freshly generated first land.
  void startusout();
  // The one-second tick.
  void timer1_timer();

  // Bracket strings.
  // The token of the first group of a bracket string ("T=3" for "[T=3][TIMEx1.5]").
  std::string nextbracket(const std::string& tempm) const;
  // Appends to list3 each item code that the string names, once.
  void breakdown(const std::string& tempmrequires);

  // The item store and its pseudo-items.
  void additem(const Num& t, const std::string& tempm, const Num& temp);
  Num hasitem(const Num& t, const std::string& tempm);
  // Rebuilds the lookup index of the store. Whoever writes item, itemat or items directly
  // (a loaded game, a new game) may call it; the store also notices most such writes itself.
  void reindexitems();

  // Qualification: 1 when the job can start, else 0.
  int stagecheck(const Num& z);
  int jobqualify(const Num& t, const Num& tempselected, const Num& tempa, const Num& tempb,
                 const Num& tempc);
  // Fills list2 with the rows of the jobs that can start on the cursor cell.
  void listjobs();

  // Starts job tempjob on land t; returns the task slot, or 0 when nothing started.
  int takejob(const Num& t, const Num& tempjob, const Num& tempa = 0, const Num& tempb = 0,
              const Num& tempc = 0);
  // Ends the task in slot t and returns its spoken report.
  std::string finishjob(const Num& t);
  // HELP or SPEED applied to every running task of every land.
  void perform(const std::string& tempm2, const Num& temp);

 protected:
  Game& self();
  const Game& self() const;

 private:
  // The lookup index of the item store, kept beside its tables (item, amount, itemat,
  // items). Those tables stay the truth: saved games fill them whole, a new game sets items
  // to 0, and other parts read their rows directly, so the index is only a cache of "which
  // row holds this land's code" and must never disagree with a plain scan from row 1.
  //
  // It is checked before every use. The store's shape (the row count and the codes and lands
  // of the first and last rows) is compared with what the index last saw, and a row the index
  // names is checked to still hold the land and code looked for; any difference rebuilds the
  // index from the tables. A direct write that keeps all of those (a row in the middle renamed
  // in place) cannot be seen this way: whoever does that calls reindexitems().
  //
  // The index is a table of slots, each the hash of a key (the land and the upper-case code)
  // and the first row that holds it; the key itself is read back from the store's own tables.
  // Building the index of a loaded late game's 12,000 rows thus allocates nothing a row.
  struct ItemSlot {
    std::uint64_t hash = 0;
    std::int64_t row = 0;  // 0: an empty slot
  };
  struct ItemIndex {
    std::vector<ItemSlot> slots;  // a power of two of them, at most half used
    std::size_t used = 0;
    bool built = false;
    std::int64_t count = 0;
    std::string firstcode, lastcode;
    Num firstland, lastland;
  };
  ItemIndex _itemindex;

  void _stampitems();
  bool _itemsunchanged() const;
  // Whether row r of the store holds the land (as keys compare it) and the upper-case code.
  bool _rowholds(std::int64_t r, std::uint64_t land, std::string_view ucode) const;
  // The row the index names for a key, 0 when none; `stale` is set when a slot of the key's
  // hash names a row that no longer holds a key of that hash.
  std::int64_t _indexedrow(std::uint64_t hash, std::uint64_t land, std::string_view ucode,
                           bool& stale) const;
  // Names row r for the key unless the index names a row for it already (the first row of a
  // key is the one a scan from row 1 finds).
  void _indexrow(std::uint64_t hash, std::uint64_t land, std::string_view ucode, std::int64_t r);
  // The first row of land t whose code matches ucode (already upper case), 0 when none.
  std::int64_t _finditem(const Num& t, const std::string& ucode);
  void _insertitem(const Num& t, const std::string& code, const Num& n);
  // Clears what a task slot holds besides its job, time and land: its cell and its three
  // task variables, so that nothing of an earlier task reaches the next one in the slot.
  void _clear_task_extras(std::int64_t slot);
};
