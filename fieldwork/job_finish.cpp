// Finishing a job: the results of the task's job are applied from left to right to its land,
// its cell and the item store, then the task ends with its spoken report.
#include "fieldwork/bracket_walk.h"
#include "fieldwork/finish_rules.h"
#include "game/game.h"
#include "retrokit/text.h"

using fieldwork::number_in;
using fieldwork::starts_with;
using retrokit::Num;
using retrokit::Value;

namespace {

// finishjob tests the running total for equality right after adding one, so protection is lifted
// once, by that very task, and protection set later stays.
const std::int64_t kProtectionEnds = 500;

// One list of the report (gained, kept or lost). Each entry ends with a numbered marker that
// join() turns into ", ", " and " or ".".
struct ReportList {
  std::string text;
  std::int64_t n = 0;

  void add(const std::string& words) {
    ++n;
    text += retrokit::cat(words, "[", n, "]");
  }
  // With four entries, markers 1 and 2 become ", ", marker 3 " and " and marker 4 ".". A single
  // entry has no "[0]" to replace, so it only gets its full stop.
  std::string joined() const {
    std::string s = text;
    for (std::int64_t k = 1; k <= n - 2; ++k) s = retrokit::replace(s, marker(k), ", ");
    s = retrokit::replace(s, marker(n - 1), " and ");
    return retrokit::replace(s, marker(n), ".");
  }
  static std::string marker(std::int64_t k) { return retrokit::cat("[", k, "]"); }
};

// What one finishjob call gathers for its report. A starred part goes to kept when its group
// succeeds and to lost when the chance fails; T=, D= and GROW set terrain, REVEAL does not.
struct Walk {
  ReportList gained, kept, lost;
  bool terrain = false;
};

// The one draw of a count written as a range ("2-3"), or the plain count; "n" is a minus.
Num part_count(Game& g, const std::string& text) {
  // The dash is looked for first, so a minus has to be spelled "n3"; "-3" would be read as a
  // range. For "2-3" the draw is vint(rnd * 2) + 2, which gives 2 or 3.
  std::size_t dash = text.find('-');
  if (dash != std::string::npos) {
    Num lo = number_in(text.substr(0, dash));
    Num hi = number_in(text.substr(dash + 1));
    return retrokit::vint(g.rnd() * ((1 + hi) - lo)) + lo;
  }
  if (starts_with(text, "n")) return number_in("-" + text.substr(1));
  return number_in(text);
}

// Expects an upper-case code and returns nullptr, without a draw, when it names no random list.
// Rolls start at 1, so a roll of 4 for RANDOMCASH takes index 3, BARLEY.
const char* random_pick(Game& g, const std::string& ucode) {
  static const char* const kFood[] = {"APPLE", "POTATO", "CORN"};
  static const char* const kCash[] = {"C.SEED", "H.SEED", "OLIVES",  "BARLEY",
                                      "GRAPES", "BEET",   "FLOWERS", "WHEAT"};
  static const char* const kLive[] = {"EGG", "CALF", "HORSE", "LAMB"};
  if (ucode == "RANDOMFOOD") return kFood[fieldwork::roll(g, 3).whole_value() - 1];
  if (ucode == "RANDOMCASH") return kCash[fieldwork::roll(g, 8).whole_value() - 1];
  if (ucode == "RANDOMLIVE") return kLive[fieldwork::roll(g, 4).whole_value() - 1];
  return nullptr;
}

}  // namespace

// Each part is applied before the next one is read, so a later part works on the cell and store as
// earlier parts left them. HELP returns early with its own report; raids and carts leave the
// ending to other methods.
std::string SimMixin::finishjob(const Num& t) {
  Game& g = self();
  const Num land = g.taskplot[t];
  const Num a = g.taska[t];
  const Num b = g.taskb[t];
  const Num row = g.task[t];
  const std::string name = g.job[row];
  Walk walk;

  auto lead_in = [&] { return retrokit::cat(g.saycoords(g.taska[t]), " ", g.taskb[t], ".  "); };
  auto finish_sound = [&] {
    g.makesound(retrokit::cat(g.app, "\\sounds\\finish\\", g.finishsound[g.task[t]], ".wav"), 0, 0,
                0);
  };

  std::string remaining = g.gives[row];
  while (!remaining.empty()) {
    std::string group = fieldwork::take_group(remaining);
    Num chance = 100;
    std::size_t pct = group.find('%');
    if (pct != std::string::npos) {
      chance = number_in(group.substr(0, pct));
      group.erase(0, pct + 1);
    }
    chance = fieldwork::chance_rule(g, group, chance);
    // At 100 or more the roll is skipped and this test uses up no random number. With a chance of
    // 75, a roll of 75 succeeds and 76 fails.
    if (chance < 100 && fieldwork::roll(g, 100) > chance) {
      if (starts_with(group, "*")) {
        std::string parts = group;
        for (;;) {
          std::size_t plus = parts.find('+');
          std::string part = parts.substr(0, plus);
          if (starts_with(part, "*")) walk.lost.add(retrokit::cat(g.itemname(part.substr(1), 1)));
          if (plus == std::string::npos) break;
          parts.erase(0, plus + 1);
        }
      }
      continue;
    }

    std::string parts = group;
    for (;;) {
      std::size_t plus = parts.find('+');
      std::string part = parts.substr(0, plus);
      if (plus == std::string::npos) {
        parts.clear();
      } else {
        parts.erase(0, plus + 1);
      }

      fieldwork::CountedCode cc = fieldwork::split_count(part);
      std::string code = cc.code;
      // The count is drawn before the rules see the part. If it ends at 0, which "0-2" can give,
      // the rest of the part is skipped: no store change and no entry in the report.
      Num count = cc.has_count ? part_count(g, cc.count) : Num(1);
      fieldwork::withheld_part_rule(g, name, code, count);
      if (count != 0) {
        fieldwork::part_rules(g, t, name, code, count, remaining);

        if (starts_with(part, "T=") && count == 1) {
          Num v = number_in(part.substr(2));
          // Must run before the cell is overwritten. Whole parts are compared, so going from 2 to
          // 2.1 fells nothing, while going from 2.1 to 0 counts as a felled tree.
          if (retrokit::vint(g.tile[land][a][b]) == 2 && retrokit::vint(v) != 2) {
            g.plottrees[land] += 1;  // a tree felled
          }
          g.tile[land][a][b] = fieldwork::surface_rule(g, v);
          g.drawtile(land, a, b);
          walk.terrain = true;
        } else if (starts_with(part, "D=")) {
          Num v = number_in(part.substr(2));
          g.dirt[land][a][b] = v;
          // Other values, such as 18, change only the cell itself. At a = 1 the neighbour a - 1 is
          // 0, so expose has to accept coordinates outside the board.
          if (v == 2 || v == 3) {
            g.expose(land, a, b);
            g.expose(land, a - 1, b);
            g.expose(land, a + 1, b);
            g.expose(land, a, b - 1);
            g.expose(land, a, b + 1);
            fieldwork::underground_rule(g, land);
          }
          g.drawtile(land, a, b);
          walk.terrain = true;
        } else {
          // These rules and the achievements see the code as the job spells it. A random code is
          // swapped for its item only afterwards, so a rule about barley does not reach drawn
          // barley.
          fieldwork::item_rules(g, name, code, count);
          fieldwork::camp_gold_rule(g, t, name, code);
          g.achievements(g.plotowner[land], code, count);
          std::string u = retrokit::ucase(code);
          if (const char* pick = random_pick(g, u)) {
            code = pick;
            u = code;
          }
          if (u == "REVEAL") {
            for (Num x = a - 1; x <= a + 1; x += 1) {
              for (Num y = b - 1; y <= b + 1; y += 1) g.expose(land, x, y);
            }
            g.expose(land, a - 2, b);
            g.expose(land, a + 2, b);
            g.expose(land, a, b - 2);
            g.expose(land, a, b + 2);
          } else if (u == "GROW") {
            Num& cell = g.tile[land][a][b];
            // Rounding holds the stage at one decimal however often it is raised. From 19.3 the
            // sum is 19.4, which the cap below brings back to 19.3.
            cell = retrokit::vround(cell + 0.1 * count, 1);
            // A crop never passes its last stage.
            if (cell - retrokit::vint(cell) > 0.3) cell = retrokit::vint(cell) + 0.3;
            walk.terrain = true;
          } else if (u == "HELP") {
            // The sound and the report look the job up through g.task[t], so both must be done
            // before that slot is rewritten below.
            finish_sound();
            std::string report = retrokit::cat(lead_in(), g.completed[g.task[t]]);
            std::int64_t most = 0;
            Num maxtime = 0;
            std::int64_t tasks = g.tasks.whole_value();
            for (std::int64_t i = 1; i <= tasks; ++i) {
              // The strict comparison lets the lower slot win a tie. The search covers the
              // selected land, not the land of task t.
              if (Num(i) != t && g.taskplot[i] == g.selected && g.tasktime[i] > 0 &&
                  g.tasktime[i] > maxtime) {
                most = i;
                maxtime = g.tasktime[i];
              }
            }
            if (most != 0) {
              std::int64_t jobs = g.jobs.whole_value();
              for (std::int64_t j = 1; j <= jobs; ++j) {
                if (g.job[j] == "Assisting someone in need") {
                  // With 601 left, half is 300: the helper gets 301 and the helped task keeps 300.
                  // With 1 left, half is 0 and both end with 1.
                  Num half = retrokit::vint(maxtime / 2);
                  g.task[t] = j;
                  g.tasktime[t] = half + 1;
                  // A task cut to 0 would count as free and never finish.
                  g.tasktime[most] = half < 1 ? Num(1) : half;
                  break;
                }
              }
            }
            // Leaves before the total is raised or the worker freed. If someone was helped, the
            // slot now runs the assisting job and comes through here again when that ends.
            return report;
          } else {
            // The code goes on to be listed as gained and handed to additem, which keeps no row
            // for it.
            if (u == "SPEED") {
              std::int64_t tasks = g.tasks.whole_value();
              for (std::int64_t i = 1; i <= tasks; ++i) {
                if (Num(i) != t && g.taskplot[i] == g.selected && g.tasktime[i] > 0) {
                  g.tasktime[i] -= count;
                  if (g.tasktime[i] < 1) g.tasktime[i] = 1;
                }
              }
            }
            if (count > 0) {
              if (starts_with(code, "*")) {
                code.erase(0, 1);
                walk.kept.add(retrokit::cat(count, " ", g.itemname(code, count)));
              } else {
                walk.gained.add(retrokit::cat(count, " ", g.itemname(code, count)));
              }
            }
            // Worked out again because the star may have been stripped since u was set.
            std::string su = retrokit::ucase(code);
            if (su == "PLOT") {
              g.settle_complete(t);
            } else if (su.compare(0, 5, "QUEST") == 0) {
              g.quest_additem(land, code, count);
            } else {
              additem(land, code, count);
            }
          }
        }
      }
      if (plus == std::string::npos) break;
    }
  }

  std::string sentence;
  if (walk.gained.n > 0) sentence += "  You have gained " + walk.gained.joined();
  if (walk.kept.n > 0) sentence += "  You were able to keep " + walk.kept.joined();
  if (walk.lost.n > 0) sentence += "  You didn't get back " + walk.lost.joined();
  if (walk.terrain) sentence += "  The terrain has been changed.";

  g.totalfinished += 1;
  if (g.totalfinished == kProtectionEnds) {
    std::int64_t plots = g.plots.whole_value();
    for (std::int64_t i = 1; i <= plots; ++i) {
      if (g.plotowner[i] == 1) g.protected_[i] = 0;
    }
  }
  // The item results are already in the store, but neither ending is given the sentence, and both
  // decide for themselves whether a worker comes back.
  if (g.ATTACK_JOBS.count(name) > 0) return g.attack_complete(t);
  if (name == "Send supplies to another land") return g.cart_complete(t);
  g.popfree[g.taskplot[t]] += 1;
  finish_sound();
  if (g.taska[t] != 0) return retrokit::cat(lead_in(), g.completed[row], sentence);
  return retrokit::cat(g.completed[row], sentence);
}
