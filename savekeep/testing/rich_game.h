#pragma once
// A game with something in every record a saved game holds: several lands of several owners
// with built and unexposed cells, goods on each land, running and free task slots with special
// jobs' arguments, quests, bonus tags, achievements, the memory of meals, review lines, a later
// stage and its play time. Tests, the crash test and the benchmark of saving build on it.
#include <string>

#include "game/game.h"

inline void make_rich_game(Game& g, int lands = 4, int goods_per_land = 6, int running = 5) {
  static const std::string GOODS[] = {"ROCK",  "LUMBER", "STICK", "WHEAT", "R.FISH",
                                      "S.AXE", "STRAW",  "APPLE", "HONEY", "MILK"};
  g.jobslist();
  g.startusout();
  g._ensure_rival_arrays();  // room for a rival's player number in the player tables
  g.rivalmode = 2;
  g.player[1] = "Brenna, of the Reach";
  g.gold[1] = 1234;
  for (int t = 2; t <= lands; ++t) {
    g.newplot_server(t % 3 == 0 ? 2 : 1, t % 2, "Land " + std::to_string(t), 2);
  }
  g.players = 2;
  g.player[2] = "Rival";
  g.gold[2] = 50;
  for (int l = 1; l <= lands; ++l) {
    for (int k = 0; k < goods_per_land; ++k) {
      // Past the ten kinds above, numbered variants keep every row of a land apart.
      const std::string code = GOODS[k % 10] + (k < 10 ? "" : std::to_string(k / 10));
      g.additem(l, code, l * 10 + k + 1);
    }
    g.plotbonus[l] = "[FISHx" + std::to_string(l) + "]";
  }
  g.tile[1][3][7] = 10.3;
  g.dirt[1][3][7] = -4;
  for (int s = 1; s <= running; ++s) {
    const int slot = s * 2;  // every other slot stays free
    g.task[slot] = 1 + s % 200;
    g.tasktime[slot] = 30 + s;
    g.taskplot[slot] = 1 + s % lands;
    g.taska[slot] = 1 + s % 10;
    g.taskb[slot] = 1 + (s * 3) % 10;
    g.taskc[slot] = 1 + s % 2;
    g.taskvar1[slot] = s;
    g.taskvar2[slot] = 1 + s % lands;
    g.taskvar3[slot] = "LUMBER";
  }
  g.tasks = running * 2 + 1;
  g.growthtick = 3;
  g.selected = lands > 1 ? 2 : 1;
  g.selecteda = 4;
  g.selectedb = 9;
  g.selectedc = 2;
  g.score[1] = 321;
  g.quest[1][1] = "Quest: Gather rocks";
  g.quest[1][2] = "";
  g.quest[1][3] = "Quest: Fell trees";
  g.stage = 3;
  g.playseconds = 60000;
  g.totalfinished = 17;
  g.achievement[5] = 2;
  g.achievement2[5] = 140;
  g.achievement2[200] = 9;
  g.lastfood[1][1] = "APPLE";
  g.lastfood2[1][1] = 3;
  g.lastfood[1][30] = "HONEY";
  g.lastfood2[1][30] = 1;
  g.intoreview("Rival sold 1 rock at the market for 20 coins.");
  g.intoreview("Your land was raided, with a comma, and more.");
  g.reviewingpast = 1;
}
