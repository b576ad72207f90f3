// The saved-game file, record by record: one list that both the writer and the reader walk,
// so the two cannot drift apart. Each row names one record (or a run of them) with the
// revision of the file that brought it; a file holds the rows up to the revision its save tag
// declares, and a record added in a later revision is one more row with its revision.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <utility>

#include "retrokit/fresh_pages.h"
#include "savekeep/saved_game.h"

namespace {

using retrokit::Num;

// How one record, or a run of records, of a T is written and read.
template <class T>
struct Field {
  std::function<void(LineWriter&, const T&)> write;
  std::function<void(SaveReader&, T&)> read;
};
template <class T>
using Fields = std::vector<Field<T>>;

template <class T>
Field<T> num(Num T::*m) {
  return {[m](LineWriter& w, const T& s) { w.print(s.*m); },
          [m](SaveReader& r, T& s) { s.*m = r.num(); }};
}

template <class T>
Field<T> text(std::string T::*m) {
  return {[m](LineWriter& w, const T& s) { w.print(s.*m); },
          [m](SaveReader& r, T& s) { s.*m = r.text(); }};
}

// The two layers of a land, cell by cell: column by column, each column's rows in order, and
// a cell's surface code on the line before its underground code.
template <class T>
Field<T> board(SavedLand::Board T::*tile, SavedLand::Board T::*dirt) {
  return {[=](LineWriter& w, const T& s) {
            for (int x = 0; x < 10; ++x) {
              for (int y = 0; y < 10; ++y) {
                w.print((s.*tile)[x][y]);
                w.print((s.*dirt)[x][y]);
              }
            }
          },
          [=](SaveReader& r, T& s) {
            for (int x = 0; x < 10; ++x) {
              for (int y = 0; y < 10; ++y) {
                (s.*tile)[x][y] = r.tile();
                (s.*dirt)[x][y] = r.tile();
              }
            }
          }};
}

template <class Row>
void write_row(LineWriter& w, const Fields<Row>& fields, const Row& row) {
  for (const Field<Row>& f : fields) f.write(w, row);
}

template <class Row>
void read_row(SaveReader& r, const Fields<Row>& fields, Row& row) {
  for (const Field<Row>& f : fields) f.read(r, row);
}

// A count, then that many rows; the count may not pass the table's size.
template <class T, class Row>
Field<T> counted(std::vector<Row> T::*rows, std::int64_t most, Fields<Row> fields) {
  return {[=](LineWriter& w, const T& s) {
            w.print(static_cast<std::int64_t>((s.*rows).size()));
            for (const Row& row : s.*rows) write_row(w, fields, row);
          },
          [=](SaveReader& r, T& s) {
            const std::int64_t n = r.count(most);
            std::vector<Row>& read = s.*rows;
            read.clear();
            // Room for every row at once (a late game's rows would otherwise be held twice
            // while the table grows), but no more than the rest of the file can hold: a file
            // that claims many rows and ends early costs little.
            read.reserve(std::min(static_cast<std::size_t>(n), r.bytes_left() / fields.size()));
            retrokit::take_pages_now(read.data(), read.capacity() * sizeof(Row));
            for (std::int64_t i = 0; i < n; ++i) read_row(r, fields, read.emplace_back());
          }};
}

// More records of each row of a table whose count came earlier in the file.
template <class T, class Rows, class Row = typename Rows::value_type>
Field<T> each(Rows T::*rows, Fields<Row> fields) {
  return {[=](LineWriter& w, const T& s) {
            for (const Row& row : s.*rows) write_row(w, fields, row);
          },
          [=](SaveReader& r, T& s) {
            for (Row& row : s.*rows) read_row(r, fields, row);
          }};
}

template <class T, std::size_t N>
Field<T> texts(std::array<std::string, N> T::*lines) {
  return {[=](LineWriter& w, const T& s) {
            for (const std::string& line : s.*lines) w.print(line);
          },
          [=](SaveReader& r, T& s) {
            for (std::string& line : s.*lines) line = r.text();
          }};
}

// The save tag: the revision of everything after it. A file that ends before it is of the
// oldest layout; a line that is no tag of this game announces nothing, unless the file ends in
// the beginning of a tag, where it was cut short.
Field<SavedGame> save_tag() {
  static const std::string stem = "T2SP";
  return {[](LineWriter& w, const SavedGame&) { w.print(stem + std::to_string(SAVE_REVISION)); },
          [](SaveReader& r, SavedGame& s) {
            s.revision = 0;
            if (r.eof()) return;
            const std::string tag = r.text();
            for (int rev = 1; rev <= SAVE_REVISION; ++rev) {
              if (tag == stem + std::to_string(rev)) s.revision = rev;
            }
            if (r.eof() && !tag.empty() && tag.size() <= stem.size() &&
                stem.compare(0, tag.size(), tag) == 0)
              throw SaveFileError("the file ends inside its save tag");
          }};
}

Field<SavedGame> rivals_block() {
  return {[](LineWriter& w, const SavedGame& s) { AIMixin::rivals_serialize(w, s.rivals); },
          [](SaveReader& r, SavedGame& s) {
            AIMixin::rivals_deserialize(r, s.revision, s.rivals,
                                        {static_cast<std::int64_t>(s.jobs.size()),
                                         static_cast<std::int64_t>(s.lands.size())});
          }};
}

// A land's 210 lines: its name and owner, its two boards, its workers and food energy. The land
// dump holds the same record.
const Fields<SavedLand>& land_record() {
  using L = SavedLand;
  static const Fields<L> fields = {text(&L::name),
                                   num(&L::owner),
                                   num(&L::pa),
                                   num(&L::protected_),
                                   board(&L::tile, &L::dirt),
                                   num(&L::pop),
                                   num(&L::maxpop),
                                   num(&L::popfree),
                                   num(&L::idle),
                                   num(&L::plottrees),
                                   num(&L::energy)};
  return fields;
}

struct Record {
  int since;  // the revision that brought the record; 0 for the base records
  Field<SavedGame> field;
};

const std::vector<Record>& records() {
  using G = SavedGame;
  static const std::vector<Record> table = {
      // The base records, in every saved game.
      {0, text(&G::version)},
      {0, counted(&G::players, MAX_PLAYERS, {text(&SavedPlayer::name), num(&SavedPlayer::gold)})},
      {0, counted(&G::lands, MAX_LANDS, land_record())},
      {0, counted(&G::items, MAX_ITEMS,
                  {text(&SavedItem::code), num(&SavedItem::amount), num(&SavedItem::land)})},
      {0, counted(&G::jobs, MAX_JOBS,
                  {text(&SavedJob::name), text(&SavedJob::desc), text(&SavedJob::requires),
                   text(&SavedJob::gives), text(&SavedJob::completed)})},
      {0, counted(&G::tasks, MAX_TASKS,
                  {num(&SavedTask::job), num(&SavedTask::land), num(&SavedTask::a),
                   num(&SavedTask::b), num(&SavedTask::c), num(&SavedTask::time)})},
      {0, num(&G::growthtick)},
      {0, num(&G::cycletype)},
      {0, num(&G::cyclechoice)},
      {0, num(&G::cyclelast)},
      {0, text(&G::cyclesearch)},
      {0, num(&G::selected)},
      {0, num(&G::selecteda)},
      {0, num(&G::selectedb)},
      {0, num(&G::selectedc)},
      {0, num(&G::reviewingpast)},
      {0, texts(&G::review)},
      {0, save_tag()},
      // Score, quests, bonus tags and the special jobs' arguments.
      {1, num(&G::score)},
      {1, texts(&G::quests)},
      {1, each(&G::lands, Fields<SavedLand>{text(&SavedLand::bonus)})},
      {1, each(&G::tasks, Fields<SavedTask>{num(&SavedTask::var1), num(&SavedTask::var2),
                                            text(&SavedTask::var3)})},
      // Stage, achievements and the memory of meals.
      {2, num(&G::stage)},
      {2, each(&G::achievements, Fields<SavedAchievement>{num(&SavedAchievement::achievement),
                                                          num(&SavedAchievement::achievement2)})},
      {2,
       each(&G::meals, Fields<SavedMeal>{text(&SavedMeal::lastfood), num(&SavedMeal::lastfood2)})},
      {3, num(&G::playseconds)},
      {6, num(&G::totalfinished)},
      {4, rivals_block()},
  };
  return table;
}

bool inside(const Num& v, std::int64_t low, std::int64_t high) {
  return v >= low && v <= high;
}

// What the game could not hold although every record was read.
void check(const SavedGame& s) {
  for (const SavedLand& land : s.lands) check_land(land);
  const auto lands = static_cast<std::int64_t>(s.lands.size());
  if (lands > 0 && !(s.selected >= 1 && s.selected <= lands && inside(s.selecteda, 1, 10) &&
                     inside(s.selectedb, 1, 10) && inside(s.selectedc, 1, 2)))
    throw SaveFileError("the board cursor is outside the board");
  const auto jobs = static_cast<std::int64_t>(s.jobs.size());
  for (const SavedTask& t : s.tasks) {
    if (t.time == 0) continue;  // a free slot
    if (t.job < 1 || t.job > jobs || t.land < 1 || t.land > lands || !inside(t.a, 0, 10) ||
        !inside(t.b, 0, 10) || !inside(t.c, 0, 2))
      throw SaveFileError("a task runs outside the lands or their boards");
  }
}

// Every record the file's revision holds, then what the game could not hold.
SavedGame read_from(SaveReader& r) {
  SavedGame game;
  for (const Record& rec : records()) {
    if (rec.since <= game.revision) rec.field.read(r, game);
  }
  check(game);
  return game;
}

}  // namespace

void write_land(LineWriter& w, const SavedLand& land) {
  write_row(w, land_record(), land);
}

void read_land(SaveReader& r, SavedLand& land) {
  read_row(r, land_record(), land);
}

void check_land(const SavedLand& land) {
  if (!inside(land.owner, 0, MAX_PLAYERS)) throw SaveFileError("a land's owner is no player");
  for (int x = 0; x < 10; ++x) {
    for (int y = 0; y < 10; ++y) {
      if (!inside(land.tile[x][y], -MAX_CELL_CODE, MAX_CELL_CODE) ||
          !inside(land.dirt[x][y], -MAX_CELL_CODE, MAX_CELL_CODE))
        throw SaveFileError("a cell code too large for the rules");
    }
  }
}

std::string write_saved_game(const SavedGame& game) {
  LineWriter w;
  // A land takes about 1,300 bytes; items and task slots about 25 each.
  w.reserve(16384 + 1400 * game.lands.size() + 30 * (game.items.size() + game.tasks.size()));
  for (const Record& rec : records()) rec.field.write(w, game);
  return w.bytes();
}

SavedGame read_saved_game(const std::string& path) {
  if (std::filesystem::file_size(path) > MAX_SAVE_BYTES)
    throw SaveFileError("the file is larger than any saved game");
  SaveReader r(path);
  return read_from(r);
}

SavedGame read_saved_game_bytes(std::string bytes) {
  if (bytes.size() > MAX_SAVE_BYTES) throw SaveFileError("the file is larger than any saved game");
  SaveReader r(retrokit::KoFileReader::holding(std::move(bytes)));
  return read_from(r);
}
