#pragma once
// What the rivals read in a job's texts, read once per text: the requirement groups sorted by
// what they ask of a land, and the food energy one run of the job is expected to bring. Each
// reading is kept beside the text it was read from and is read again as soon as the
// catalogue's text differs (a new catalogue, a loaded game), so it never disagrees with it.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "retrokit/num.h"

class Game;

namespace rivaljobs {

// An item group of a requirement text as the rivals read it: the code before the first "x"
// with the count after it (at least 1); a count written as a range ("x2-3") is no count, and
// the whole group is then the code, needed once. Testing and paying a job both read it so.
struct ItemGroup {
  std::string code;
  retrokit::Num count = 1;
};
ItemGroup read_item_group(const std::string& group);

// An item a job needs: the counts of every group that names it (letter case aside) added up,
// as starting the job pays them one after the other.
struct ItemNeed {
  std::string code;   // as the first group that names it writes it
  std::string ucode;  // upper case, as the item store compares codes
  retrokit::Num count = 0;
  int good = 0;        // the code's number among the goods the readings have met
  bool mined = false;  // got by mining: its suppliers may dig
};

// A cell condition: the code list after "T=" or "D=", its "/"-separated parts, and the
// parts that read as numbers, rounded to one decimal place.
struct CellCondition {
  std::string codes;
  std::vector<std::string> parts;
  std::vector<double> rounded;
};

struct Requirements {
  std::string source;
  bool online = false;                      // an "ONLINE" group: a rival never starts the job
  std::vector<retrokit::Num> energy_needs;  // each "ENERGYx" count
  std::vector<ItemNeed> test_words;         // "OFFLINE", "POPROOM" and "WORKER" groups, once
  std::vector<ItemNeed> items;              // in the order first named
  // The last "T=" and "D=" conditions.
  std::optional<CellCondition> surface;
  std::optional<CellCondition> underground;
  // The seed codes the text writes right after a "[", in the seeds' order.
  std::vector<std::string> seeds_named;
  // What the job consumes as a building project reads it: every group but the cell
  // conditions, the running time, energy and the test words, counts added up by exact code.
  std::vector<std::pair<std::string, retrokit::Num>> goods;
};

// The seed codes whose last units a rival keeps, in the order they are looked at.
extern const std::vector<std::string> SEED_CODES;

// A number to one decimal place, a half to the even tenth: how a part of a code list reads.
double nearest_tenth(double value);
// A cell's code as the rivals compare it: nudged up by 0.0001 first, so a code held a hair
// below its tenth still reads as that tenth.
double rounded_tenth(double code);
// The number a part of a code list holds, when it is one (a decimal number with an optional
// sign, point and exponent, blanks around it allowed); none for anything else.
std::optional<double> code_part_number(const std::string& part);
CellCondition read_cell_condition(const std::string& codes);

// The readings of every catalogue row, each until its text changes.
// A reading handed out stays where it is while later rows are read, so a chase may hold one
// while it descends.
class JobReadings {
 public:
  const Requirements& requirements(const Game& g, std::int64_t row);
  // The food energy one run of the job brings, weighted by each result group's chance.
  double food_yield(const Game& g, std::int64_t row);
  // A small number for each item code, the same for the whole run.
  int good(const std::string& code);

 private:
  std::unordered_map<std::string, int> goods_;
  struct FoodReading {
    std::string source;
    double yield = 0.0;
    bool read = false;
  };
  std::vector<std::unique_ptr<Requirements>> requirements_;
  std::vector<FoodReading> food_;
};

// One part of a result group (the groups' parts are joined by "+") as the rivals weigh it.
struct ResultPart {
  double chance;     // the percent written before the group's "%", 100 without one
  std::string code;  // the text before the first "x": an item code, or a cell change "T=5"
  double quantity;   // the mean of a range ("x2-3" is 2.5); a count below 1, or none, is 1
  bool tool;         // written with a leading "*": handed back, yields nothing
};
std::vector<ResultPart> read_results(const std::string& gives);

// The food value of a results text, read afresh.
double food_yield_of(const std::string& gives);
Requirements read_requirements(const std::string& requires);

}  // namespace rivaljobs
