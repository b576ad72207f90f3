#pragma once
// The player's perks and fault, and the land's bonus tags, as they change what a finishing
// task yields. Each rule runs at its own point of the finishing walk and draws from the
// game's generator only when its perk or fault and its code and job conditions hold, so the
// order of draws stays that of the walk.
#include <string>

#include "retrokit/num.h"

class Game;

namespace fieldwork {

using retrokit::Num;

// The player's own choices count for every task, whoever owns the land.
bool perk_holds(const Game& g, int n);
bool fault_holds(const Game& g, int n);
// A whole number from 1 to n drawn from the game's generator.
Num roll(Game& g, int n);

// The chance of a group, after its prefix was read.
Num chance_rule(const Game& g, const std::string& group, const Num& chance);
// Right after a part's count is read, before any of its effects: parts the player's perks
// withhold get the count 0, so they change no cell, add nothing and are not reported.
void withheld_part_rule(const Game& g, const std::string& jobname, const std::string& code,
                        Num& count);
// At the start of every part with a count: bonus yields of fish and ore, and the stray
// "[T=0]" of fault 1 appended to the remaining results.
void part_rules(Game& g, const Num& slot, const std::string& jobname, const std::string& code,
                Num& count, std::string& remaining);
// A surface cell about to take newcode; returns the code it takes.
Num surface_rule(Game& g, const Num& newcode);
// After a mine exit or tunnel was made on land l.
void underground_rule(Game& g, const Num& l);
// An item result (a kept tool still carries its "*", so no rule touches it).
void item_rules(Game& g, const std::string& jobname, std::string& code, Num& count);
// Coins from camp tags when a worker joins.
void camp_gold_rule(Game& g, const Num& slot, const std::string& jobname, const std::string& code);

}  // namespace fieldwork
