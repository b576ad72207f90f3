// The real job catalogue played through the job engine: each job is found by its name, offered
// on the cursor cell, started as the job menu starts it and finished, and the land, the store
// and the spoken report are checked as the player would meet them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fieldwork/testing/job_fixture.h"

namespace {

class CatalogueScenario : public JobFixture {
 protected:
  CatalogueScenario() { g->jobslist(); }

  int row(const std::string& name) {
    for (std::int64_t j = 1; j <= g->jobs.whole_value(); ++j) {
      if (g->job[j] == name) return static_cast<int>(j);
    }
    ADD_FAILURE() << "no job named " << name;
    return 0;
  }

  bool offered(const std::string& name, int a, int b, int c = 1) {
    g->selecteda = a;
    g->selectedb = b;
    g->selectedc = c;
    g->listjobs();
    const auto& rows = g->list2.items;
    return std::find(rows.begin(), rows.end(), std::to_string(row(name))) != rows.end();
  }

  // Starts the job on the cursor cell of land 1 as the job menu does: the job must be on
  // offer there, and a worker is taken before the start. Returns the task slot.
  int start(const std::string& name, int a, int b, int c = 1) {
    EXPECT_TRUE(offered(name, a, b, c)) << name << " is not offered";
    g->popfree[1] -= 1;
    int slot = g->takejob(1, row(name), a, b, c);
    EXPECT_NE(slot, 0) << name;
    return slot;
  }

  // The task's time has run out: its results are applied and its report returned.
  std::string finish(int slot) {
    g->tasktime[slot] = 0;
    return g->finishjob(slot);
  }

  std::string work(const std::string& name, int a, int b, int c = 1) {
    return finish(start(name, a, b, c));
  }
};

TEST_F(CatalogueScenario, WheatIsTilledPlantedFertilisedAndHarvested) {
  g->tile[1][3][4] = 0;
  g->additem(1, "S.HOE", 1);
  g->additem(1, "WHEAT", 1);
  g->additem(1, "MANURE", 3);
  g->additem(1, "W.SHOVEL", 1);
  g->additem(1, "BASKET", 1);
  g->additem(1, "S.KNIFE", 1);
  EXPECT_FALSE(offered("Plant wheat", 3, 4)) << "grass must be tilled first";

  int till = start("Till the ground", 3, 4);
  EXPECT_EQ(g->tasktime[till], 240);
  EXPECT_EQ(g->hasitem(1, "S.HOE"), 0) << "the hoe is out with the worker";
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) <= 90; });
  EXPECT_EQ(finish(till),
            "C 4.  A patch of land has been tilled.  You were able to keep 1 stone hoe.  The "
            "terrain has been changed.");
  EXPECT_EQ(g->tile[1][3][4], 6);
  EXPECT_EQ(g->hasitem(1, "S.HOE"), 1);

  EXPECT_EQ(work("Plant wheat", 3, 4),
            "C 4.  Wheat has been scattered over the farmland.  The terrain has been changed.");
  EXPECT_EQ(g->tile[1][3][4], 19);
  EXPECT_EQ(g->hasitem(1, "WHEAT"), 0);

  // Each fertilising moves the crop one stage on, and the stage it leaves is the very code
  // that the next job of the crop asks for.
  for (double stage : {19.1, 19.2, 19.3}) {
    EXPECT_EQ(work("Fertilize wheat crop", 3, 4),
              "C 4.  Your wheat crop has been fertilized.  You were able to keep 1 wooden "
              "shovel.  The terrain has been changed.");
    EXPECT_EQ(g->tile[1][3][4], stage);
  }
  EXPECT_EQ(g->hasitem(1, "MANURE"), 0);
  EXPECT_EQ(g->hasitem(1, "W.SHOVEL"), 1);
  EXPECT_FALSE(offered("Fertilize wheat crop", 3, 4)) << "a mature crop is not fertilised";

  int harvest = start("Harvest wheat", 3, 4);
  seed_where([](retrokit::KoRandom& r) { return roll(r, 2) == 2 && roll(r, 3) + 3 == 5; });
  EXPECT_EQ(finish(harvest),
            "C 4.  Wheat has been harvested.  You have gained 2 straw and 5 wheat.  You were "
            "able to keep 1 basket and 1 stone knife.  The terrain has been changed.");
  EXPECT_EQ(g->tile[1][3][4], 0) << "harvesting leaves grass, not farmland";
  EXPECT_EQ(g->hasitem(1, "WHEAT"), 5);
  EXPECT_EQ(g->hasitem(1, "STRAW"), 2);
  EXPECT_EQ(g->hasitem(1, "BASKET"), 1);
  EXPECT_EQ(g->hasitem(1, "S.KNIFE"), 1);
  EXPECT_EQ(g->popfree[1], 4) << "every worker came back";
  EXPECT_EQ(g->energy[1], 50 - 6);
}

TEST_F(CatalogueScenario, AFelledTreeBecomesLogsAndLumber) {
  g->tile[1][2][2] = 2;
  g->plottrees[1] = 0;
  g->additem(1, "AXE", 1);
  g->additem(1, "S.AXE", 1);

  int fell = start("Fell a tree", 2, 2);
  EXPECT_EQ(g->tasktime[fell], 180);
  seed_where([](retrokit::KoRandom& r) {
    return roll(r, 3) + 3 == 6 && roll(r, 2) == 1 && roll(r, 100) <= 97 && roll(r, 100) > 5;
  });
  EXPECT_EQ(finish(fell),
            "B 2.  A tree has been felled and processed into logs.  You have gained 6 logs and 1 "
            "stick.  You were able to keep 1 axe.  The terrain has been changed.");
  EXPECT_EQ(g->tile[1][2][2], 0);
  EXPECT_EQ(g->plottrees[1], 1);
  EXPECT_EQ(g->hasitem(1, "LOG"), 6);
  EXPECT_EQ(g->hasitem(1, "STICK"), 1);
  EXPECT_EQ(g->hasitem(1, "MUSHROOM"), 0);
  EXPECT_FALSE(offered("Fell a tree", 2, 2)) << "a felled tree is gone for good";

  // Lumber is worked anywhere: no cell, so the report has no lead-in.
  int saw = start("Process logs into lumber", 9, 9);
  EXPECT_EQ(g->taska[saw], 0);
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) > 90; });
  EXPECT_EQ(finish(saw),
            "Logs have been processed into lumber.  You have gained 2 lumber.  You didn't get "
            "back stone axe.");
  EXPECT_EQ(g->hasitem(1, "LOG"), 5);
  EXPECT_EQ(g->hasitem(1, "LUMBER"), 2);
  EXPECT_EQ(g->hasitem(1, "S.AXE"), 0);
  EXPECT_EQ(g->plottrees[1], 1);
}

TEST_F(CatalogueScenario, AMineOpensTheUndergroundBelowIt) {
  // Every underground cell starts hidden: coal beside the mine, packed dirt around it.
  for (int a = 1; a <= 10; ++a) {
    for (int b = 1; b <= 10; ++b) g->dirt[1][a][b] = -1;
  }
  g->dirt[1][6][6] = -8;  // a vein that the mine exit replaces
  g->dirt[1][5][6] = -5;
  g->tile[1][6][6] = 0;
  g->additem(1, "W.SHOVEL", 4);
  g->additem(1, "S.HAMMER", 1);
  g->additem(1, "BRICK", 6);
  g->additem(1, "LOG", 2);
  g->additem(1, "LUMBER", 4);
  EXPECT_FALSE(offered("Start a mine", 6, 6, 2)) << "a mine is started from the surface";

  int mine = start("Start a mine", 6, 6);
  EXPECT_EQ(g->tasktime[mine], 450);
  for (const char* code : {"W.SHOVEL", "S.HAMMER", "BRICK", "LOG", "LUMBER"}) {
    EXPECT_EQ(g->hasitem(1, code), 0) << code;
  }
  seed_where([](retrokit::KoRandom& r) {
    return roll(r, 100) <= 50 && roll(r, 100) > 20 && roll(r, 4) - 1 == 2;
  });
  EXPECT_EQ(finish(mine),
            "F 6.  A mine has been dug.  You can expand your mind in the underground view.  You "
            "have gained 2 rocks.  You were able to keep 1 stone hammer.  You didn't get back "
            "wooden shovel.  The terrain has been changed.");
  EXPECT_EQ(g->tile[1][6][6], 5);
  EXPECT_EQ(g->dirt[1][6][6], 2);
  EXPECT_EQ(g->dirt[1][5][6], 5);
  for (auto [a, b] : {std::pair{7, 6}, {6, 5}, {6, 7}}) EXPECT_EQ(g->dirt[1][a][b], 1);
  EXPECT_EQ(g->dirt[1][5][5], -1) << "a corner cell stays hidden";
  EXPECT_EQ(g->hasitem(1, "ROCK"), 2);
  EXPECT_EQ(g->hasitem(1, "S.HAMMER"), 1);
  EXPECT_EQ(g->hasitem(1, "W.SHOVEL"), 0);

  // The exposed coal beside the exit is now worked from underground.
  g->additem(1, "LUMBER", 1);
  EXPECT_TRUE(offered("Mine coal", 5, 6, 2));
  EXPECT_FALSE(offered("Mine coal", 5, 6, 1));
}

TEST_F(CatalogueScenario, AHouseMakesRoomForAnotherWorker) {
  g->plots = 1;  // the tick grows every land, and this game has made no rival for land 2
  g->pop[1] = 2;
  g->popfree[1] = 2;
  g->maxpop[1] = 2;
  g->gold[1] = 100;
  g->tile[1][5][5] = 30;  // the storehouse
  g->tile[1][7][3] = 0;
  g->additem(1, "S.HAMMER", 2);
  g->additem(1, "LUMBER", 4);
  g->additem(1, "BRICK", 1);
  g->additem(1, "FIREWOOD", 1);
  EXPECT_FALSE(offered("Buy a new human worker", 5, 5)) << "the land is full";

  int house = start("Construct a house", 7, 3);
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) > 50; });
  EXPECT_EQ(finish(house),
            "G 3.  A new house has been constructed.  Your land is now able to hold 2 additional "
            "workers, which can be purchased from your storehouse.  You have gained 2 room for "
            "new workers.  You didn't get back stone hammer.  The terrain has been changed.");
  EXPECT_EQ(g->tile[1][7][3], 31);
  EXPECT_EQ(g->maxpop[1], 4);
  EXPECT_EQ(g->hasitem(1, "S.HAMMER"), 0);

  // The worker arrives when the one-second tick has counted the task down, and the tick
  // speaks the report.
  int buy = start("Buy a new human worker", 5, 5);
  EXPECT_EQ(g->tasktime[buy], 15);
  g.transcript().clear();
  for (int second = 1; second <= 15; ++second) g->timer1_timer();
  EXPECT_EQ(g->tasktime[buy], 0);
  // What is said; the cell's cue and the job's end sound play alongside.
  std::vector<std::string> said;
  for (const std::string& line : g.transcript())
    if (line.rfind("SAY ", 0) == 0) said.push_back(line);
  EXPECT_EQ(said, std::vector<std::string>{
                      "SAY 0 E 5.  A new worker has arrived.  The worker does not speak "
                      "of the family left behind at the camp.  You have gained 1 slave."});
  EXPECT_EQ(g->gold[1], 0);
  EXPECT_EQ(g->pop[1], 3);
  EXPECT_EQ(g->popfree[1], 3);
}

TEST_F(CatalogueScenario, KamadhenuKeepsTheDairyCowThroughFeedingAndMilking) {
  g->perk2[1] = 7;
  struct Case {
    const char* job;
    double cell;
    std::vector<const char*> needs;
    double after;
    bool meat;  // the death group still yields its meat and hide
  } cases[] = {
      {"Feed the dairy cow", 8, {"STRAW", "WHEAT"}, 8.1, false},
      {"Milk the dairy cow", 8.1, {"BUCKET"}, 8, false},
      {"Fortify the dairy cow with calcium", 8, {"STRAW", "WHEAT", "CALCIUM"}, 8.1, true},
  };
  for (const Case& c : cases) {
    g->items = 0;
    g->tile[1][4][4] = c.cell;
    for (const char* code : c.needs) g->additem(1, code, 1);
    const int slot = start(c.job, 4, 4);
    // The cow's death group is the first roll of each row, and here it comes up.
    seed_where([](retrokit::KoRandom& r) { return roll(r, 100) <= 3; });
    finish(slot);
    EXPECT_EQ(g->tile[1][4][4], c.after) << c.job;
    EXPECT_EQ(g->hasitem(1, "HIDE") == 1, c.meat) << c.job;
    EXPECT_EQ(g->hasitem(1, "R.STEAK") >= 2, c.meat) << c.job;
  }
  // The milking the player hears: one bucket of milk, and no cow lost.
  g->items = 0;
  g->tile[1][4][4] = 8.1;
  g->additem(1, "BUCKET", 1);
  const int milk = start("Milk the dairy cow", 4, 4);
  seed_where([](retrokit::KoRandom& r) { return roll(r, 100) <= 3; });
  EXPECT_EQ(finish(milk),
            "D 4.  Your dairy cow has been milked.  You have gained 1 bucket of milk.  The "
            "terrain has been changed.");
  EXPECT_EQ(g->hasitem(1, "MILK"), 1);
}

TEST_F(CatalogueScenario, ALandsFoodEnergyAndWorkersNeverFallBelowNothing) {
  // A row that costs energy is offered at exactly its cost, and starting it takes the one
  // energy of every start besides.
  struct Case {
    const char* job;
    int layer;
    double cell;
    int energy;
    std::vector<std::pair<const char*, int>> needs;
  } cases[] = {
      {"Extra rations", 1, 40, 25, {}},
      {"Start an underground storage cache", 2, 1, 125, {{"LUMBER", 4}, {"S.HAMMER", 1}}},
  };
  g->dirt[1][5][4] = 3;  // the cache is dug beside a tunnel
  for (const Case& c : cases) {
    g->items = 0;
    g->tile[1][4][4] = c.layer == 1 ? c.cell : 5;
    g->dirt[1][4][4] = c.layer == 2 ? c.cell : 0;
    for (auto [code, n] : c.needs) g->additem(1, code, n);
    g->energy[1] = c.energy - 1;
    EXPECT_FALSE(offered(c.job, 4, 4, c.layer)) << c.job;
    g->energy[1] = c.energy;
    finish(start(c.job, 4, 4, c.layer));
    EXPECT_EQ(g->energy[1], 0) << c.job;
  }

  // A worker trained away from a land whose last worker is already gone.
  g->items = 0;
  g->tile[1][4][4] = 41;
  g->additem(1, "PIKE", 1);
  g->additem(1, "L.ARMOR", 1);
  g->energy[1] = 1;
  const int training = start("Train a pikeman", 4, 4);
  g->pop[1] = 0;
  finish(training);
  EXPECT_EQ(g->pop[1], 0);
  EXPECT_EQ(g->hasitem(1, "PIKEMAN"), 1);
}

}  // namespace
