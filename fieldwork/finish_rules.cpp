/*
 * Bends a finishing job's chances, counts, codes and cell changes according to the perks and fault
 * held in index 1 of the game's arrays. The rules keep no state of their own: they answer through
 * the return value or by changing the caller's count, code or remaining text. Bonus tags,
 * uncovering cells and camp gold are handed on to Game's own methods.
 */
#include "fieldwork/finish_rules.h"

#include "game/game.h"
#include "retrokit/text.h"

namespace fieldwork {

bool perk_holds(const Game& g, int n) {
  return g.perk1[1] == n || g.perk2[1] == n;
}

bool fault_holds(const Game& g, int n) {
  return g.fault[1] == n;
}

Num roll(Game& g, int n) {
  // With n 100, a product of 4.7 is cut to 4 and gives 5.
  return retrokit::vint(g.rnd() * n) + 1;
}

Num chance_rule(const Game& g, const std::string& group, const Num& chance) {
  if (perk_holds(g, 8) && group == "G.DUST") return chance * 2;
  return chance;
}

void withheld_part_rule(const Game& g, const std::string& jobname, const std::string& code,
                        Num& count) {
  // Kamadhenu: the player's dairy cows never die of feeding or milking. The cell change to
  // grass is withheld with the meat and the hide, or milking would still end the cow.
  if (perk_holds(g, 7) && (jobname == "Feed the dairy cow" || jobname == "Milk the dairy cow") &&
      (code == "T=0" || code == "R.STEAK" || code == "HIDE")) {
    count = 0;
  }
}

void part_rules(Game& g, const Num& slot, const std::string& jobname, const std::string& code,
                Num& count, std::string& remaining) {
  if (code == "R.FISH") count = g.bonus_extra_yield(slot, "[FISHx", count);
  if (code == "C.ORE" || code == "T.ORE" || code == "I.ORE" || code == "S.ORE") {
    count = g.bonus_extra_yield(slot, "[OREx", count);
  }
  // The roll stands last so that && skips it, and no number is drawn, unless the fault and job
  // match.
  if (fault_holds(g, 1) && jobname == "Collect sticks" && roll(g, 100) <= 5) {
    remaining += "[T=0]";
  }
}

Num surface_rule(Game& g, const Num& newcode) {
  if (fault_holds(g, 8) && newcode == 0 && roll(g, 100) == 1) return 13;  // wasteland
  return newcode;
}

void underground_rule(Game& g, const Num& l) {
  if (!perk_holds(g, 10)) return;
  Num x = roll(g, 10);
  // Two statements fix the order of the draws; as call arguments, x and y could be drawn in either
  // order.
  Num y = roll(g, 10);
  g.expose(l, x, y);
}

void item_rules(Game& g, const std::string& jobname, std::string& code, Num& count) {
  const bool impregnate = jobname == "Impregnate one of the human slaves";
  if (perk_holds(g, 2) && code == "FLOWERS" && roll(g, 100) == 1) code = "FLOUR";
  if (perk_holds(g, 2) && code == "BARLEY" && roll(g, 100) == 1) code = "BARREL";
  if (perk_holds(g, 3) && code == "WAX" && roll(g, 5) == 1) count += 1;
  if (perk_holds(g, 4) && code == "MAXPOP" && jobname == "Construct a house" && roll(g, 5) == 1) {
    count += 1;
  }
  if (perk_holds(g, 5) && code == "TWINE" && roll(g, 10) == 1) count += 1;
  if (perk_holds(g, 6) && code == "ROCK" && roll(g, 5) == 1) count += 1;
  if (perk_holds(g, 9) && code == "DIAMOND" && roll(g, 5) == 1) count += 1;
  // A log part that came out as 0 stays 0; the perk only adds to a real yield.
  if (perk_holds(g, 11) && code == "LOG" && count > 0) count += 1;
  if (fault_holds(g, 3) && jobname == "Chop firewood" && code == "FIREWOOD") count -= 1;
  if (fault_holds(g, 7) && impregnate && code == "SLAVE" && roll(g, 100) <= 5) count = 0;
  // This roll is separate from fault 7's and comes after it, so with both held its 2 can replace
  // the 0 set just above.
  if (perk_holds(g, 12) && impregnate && code == "SLAVE" && roll(g, 100) <= 10) count = 2;
}

void camp_gold_rule(Game& g, const Num& slot, const std::string& jobname, const std::string& code) {
  if (code == "SLAVE" &&
      (jobname == "Buy a new human worker" || jobname == "Impregnate one of the human slaves")) {
    g.bonus_camp_gold(slot);
  }
}

}  // namespace fieldwork
