// The rivals' block of a saved game, its last records: the rival count and the rival mode,
// then each rival's saved fields with its score, and its tasks. One list of lines for a rival
// and one for a task serve both the writer and the reader, each line with the revision that
// brought it; a rival or task read from an older revision keeps a new one's value for the
// lines it lacks. Everything is checked as it is read, so that the game can take the block
// as it stands: rivals on player numbers of their own, tasks on jobs and lands of the file.
#include <functional>
#include <string>
#include <vector>

#include "landholds/raid_units.h"
#include "rivalmind/ai_mixin.h"
#include "rivalmind/rival_tables.h"

namespace {

using retrokit::Num;

// Player numbers a rival can hold: above the player's own, within the widened player tables.
constexpr std::int64_t kFirstRival = 2;
constexpr std::int64_t kLastRival = 15;
constexpr std::int64_t kMostRivals = kLastRival - kFirstRival + 1;
// No rival runs more tasks than the game itself has task slots.
constexpr std::int64_t kMostTasks = 9999;
// The preset of a rival whose saved preset names none.
constexpr const char* kFallbackPreset = "regular";

// One line of a section: the revision that brought it, how it is written and how it is read.
template <class T>
struct Line {
  int since;
  std::function<void(LineWriter&, const T&, const SavedRivals&)> write;
  std::function<void(SaveReader&, T&, SavedRivals&)> read;
};

// A line that holds one number or one text of the record as it stands.
template <class T>
Line<T> num(int since, Num T::*field) {
  return {since, [field](LineWriter& f, const T& row, const SavedRivals&) { f.print(row.*field); },
          [field](SaveReader& f, T& row, SavedRivals&) { row.*field = f.num(); }};
}
template <class T>
Line<T> text(int since, std::string T::*field) {
  return {since, [field](LineWriter& f, const T& row, const SavedRivals&) { f.print(row.*field); },
          [field](SaveReader& f, T& row, SavedRivals&) { row.*field = f.text(); }};
}

// The player number: one of a rival's own, and no other rival's.
Line<Rival> player_number() {
  return {4, [](LineWriter& f, const Rival& r, const SavedRivals&) { f.print(r.pid); },
          [](SaveReader& f, Rival& r, SavedRivals& block) {
            r.pid = f.num();
            if (r.pid < kFirstRival || r.pid > kLastRival) {
              throw SaveFileError("a rival's player number is out of range");
            }
            // The scores read so far are those of the rivals before this one.
            if (block.scores.count(r.pid.whole_value()) != 0) {
              throw SaveFileError("two rivals hold one player number");
            }
          }};
}

// The preset, read as the fallback when it names none of the presets exactly.
Line<Rival> preset() {
  return {4, [](LineWriter& f, const Rival& r, const SavedRivals&) { f.print(r.preset); },
          [](SaveReader& f, Rival& r, SavedRivals&) {
            r.preset = f.text();
            if (rivaltables::find_preset(r.preset) == nullptr) r.preset = kFallbackPreset;
          }};
}

// The rival's entry of the score table, kept beside the records.
Line<Rival> score() {
  return {4,
          [](LineWriter& f, const Rival& r, const SavedRivals& block) {
            const auto found = block.scores.find(r.pid.whole_value());
            f.print(found == block.scores.end() ? Num(0) : found->second);
          },
          [](SaveReader& f, Rival& r, SavedRivals& block) {
            block.scores[r.pid.whole_value()] = f.num();
          }};
}

// A rival's section, up to its task count.
const std::vector<Line<Rival>>& rival_lines() {
  static const std::vector<Line<Rival>> lines = {
      player_number(),          preset(),
      text(4, &Rival::name),    score(),
      num(4, &Rival::produced), num(4, &Rival::seed),
      num(6, &Rival::finished), num(6, &Rival::raid_clock),
  };
  return lines;
}

// A task's section.
const std::vector<Line<RivalTask>>& task_lines() {
  static const std::vector<Line<RivalTask>> lines = {
      num(4, &RivalTask::job),      num(4, &RivalTask::plot),       num(4, &RivalTask::a),
      num(4, &RivalTask::b),        num(4, &RivalTask::time),       text(5, &RivalTask::role),
      num(6, &RivalTask::atk_type), num(6, &RivalTask::atk_target),
  };
  return lines;
}

template <class T>
void write_section(LineWriter& f, const std::vector<Line<T>>& lines, const T& row,
                   const SavedRivals& block) {
  for (const Line<T>& line : lines) line.write(f, row, block);
}

template <class T>
void read_section(SaveReader& f, const std::vector<Line<T>>& lines, int revision, T& row,
                  SavedRivals& block) {
  for (const Line<T>& line : lines) {
    if (line.since <= revision) line.read(f, row, block);
  }
}

// A task the rivals' turn could not finish: its job, land or cell lies outside the game, or it
// is a raid by a unit no raid has or on no land.
void check_task(const RivalTask& t, const RivalBlockBounds& bounds) {
  const auto inside = [](const Num& v, std::int64_t low, std::int64_t high) {
    return v >= low && v <= high;
  };
  if (!inside(t.job, 1, bounds.jobs) || !inside(t.plot, 1, bounds.lands) || !inside(t.a, 0, 10) ||
      !inside(t.b, 0, 10)) {
    throw SaveFileError("a rival's task lies outside the jobs or the lands");
  }
  if (t.atk_type != 0 && (raidunits::unit_of(t.atk_type.whole_value()) == nullptr ||
                          !inside(t.atk_target, 1, bounds.lands))) {
    throw SaveFileError("a rival's raid has no unit or no target land");
  }
}

}  // namespace

void AIMixin::rivals_serialize(LineWriter& f, const SavedRivals& block) {
  f.print(static_cast<std::int64_t>(block.rivals.size()));
  f.print(block.rivalmode);
  for (const Rival& r : block.rivals) {
    write_section(f, rival_lines(), r, block);
    f.print(static_cast<std::int64_t>(r.tasks.size()));
    for (const RivalTask& t : r.tasks) write_section(f, task_lines(), t, block);
  }
}

void AIMixin::rivals_deserialize(SaveReader& f, int revision, SavedRivals& block,
                                 const RivalBlockBounds& bounds) {
  block.rivals.clear();
  block.scores.clear();
  // A file that ends where the block would begin was saved before the game had rivals.
  if (f.eof()) {
    block.rivalmode = 0;
    return;
  }
  const std::int64_t rivals = f.count(kMostRivals);
  block.rivalmode = f.num();
  for (std::int64_t i = 0; i < rivals; ++i) {
    // Turn and donation countdowns, the opening book and the working counters are not saved:
    // they start as a new rival's.
    Rival r;
    read_section(f, rival_lines(), revision, r, block);
    const std::int64_t tasks = f.count(kMostTasks);
    for (std::int64_t k = 0; k < tasks; ++k) {
      RivalTask t;
      read_section(f, task_lines(), revision, t, block);
      check_task(t, bounds);
      r.tasks.push_back(std::move(t));
    }
    block.rivals.push_back(std::move(r));
  }
}
