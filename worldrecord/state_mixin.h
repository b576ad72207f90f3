#pragma once
// StateMixin: the whole state of a game, as attributes of the one game object. init_state
// creates every attribute at its size and start value; tables hold one record per index
// from 1 up (index 0 exists and carries nothing). Numbers start as the whole 0, texts as
// the empty text. Every table is checked: an index outside it throws IndexError.
#include <string>

#include "retrokit/num.h"
#include "retrokit/table.h"

class Game;

class StateMixin {
 public:
  using Num = retrokit::Num;
  using NumTable = retrokit::Table<Num>;
  using TextTable = retrokit::Table<std::string>;
  // Indexed by land, then column, then row: 12 by 12 cells, of which 1 to 10 are played and
  // the outer ring stays 0 so that a neighbour past the edge reads 0.
  using BoardTable = retrokit::Table<retrokit::Table<retrokit::Table<Num>>>;

  // Creates every attribute below at its start value, replacing whatever it held.
  void init_state();

  // Clocks, language table and program mode.
  Num introsound;
  std::string language;
  Num langs;
  TextTable lang1;
  TextTable lang2;
  std::string myname;
  Num onlinesettings;
  NumTable achievement;

  // Players: 1 the user, rivals from 2 up.
  Num players;
  TextTable player;
  NumTable gold;
  NumTable perk1;
  NumTable perk2;
  NumTable fault;
  NumTable score;

  Num gameticks;
  Num stage;
  Num laststage;
  Num exchange;
  Num channel;
  Num radiomode;

  // Lands and their two boards.
  Num plots;
  TextTable plot;
  NumTable plotowner;
  NumTable pa;
  NumTable protected_;
  BoardTable tile;
  BoardTable dirt;
  NumTable pop;
  NumTable maxpop;
  NumTable popfree;
  NumTable idle;
  NumTable plottrees;
  NumTable energy;

  // The item store, one for all lands, rows in item-code order.
  Num items;
  TextTable item;
  NumTable amount;
  NumTable itemat;

  // The job catalogue.
  Num jobs;
  TextTable job;
  TextTable jobdesc;
  TextTable requires;
  TextTable gives;
  TextTable completed;
  TextTable takesound;
  TextTable finishsound;

  // Task slots; tasktime 0 is a free slot.
  Num tasks;
  NumTable task;
  NumTable taskplot;
  NumTable taska;
  NumTable taskb;
  NumTable taskc;
  NumTable tasktime;

  Num growthtick;
  Num periodtick;

  // Menu state and board cursor.
  Num cycletype;
  Num cyclechoice;
  Num cyclelast;
  std::string cyclesearch;
  Num selected;
  Num selecteda;
  Num selectedb;
  Num selectedc;

  // Review log and chat.
  Num reviewingpast;
  TextTable review;
  std::string lastchat;
  Num selectedchat;
  TextTable pastchat;

  // Settings and program mode.
  std::string version;
  Num editor;
  Num sapi;
  Num ignorekeys;
  Num sapirate;
  Num graphics;
  Num menusettings;

  // Market.
  Num selectedsale;
  Num sales;
  TextTable sale;
  NumTable salea;
  NumTable saleb;
  NumTable saleprice;
  NumTable stock;
  Num malls;
  TextTable mall;
  NumTable mallprice;

  // Land list of the Lands menu.
  Num lands;
  TextTable land;
  NumTable landsafe;
  Num selectedattack;
  std::string selectedland;

 protected:
  Game& self();
  const Game& self() const;
};
