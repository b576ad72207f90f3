#pragma once
// TextMixin: the part of the game object that puts the game's codes, bracket strings and times
// into the words the player hears, keeps the review log and fills the list menus. It keeps no
// state and speaks nothing: callers speak what it returns. Its code reaches the rest of the
// game only through self(), the one game object.
//
// Builders that have no words for a code give the number 0, not text; callers join the result
// with cat, where it reads "0".
#include <string>

#include "retrokit/num.h"
#include "retrokit/value.h"

class Game;

class TextMixin {
 public:
  // The name of a tile on layer tempc (1 surface, 2 underground): of the cell at column tempa,
  // row tempb of land t, or of the code temptype when one is given (text or number; -1 means
  // none, and the cell is not read).
  retrokit::Value tiletype(const retrokit::Num& t, const retrokit::Num& tempa,
                           const retrokit::Num& tempb, const retrokit::Num& tempc,
                           const retrokit::Value& temptype = retrokit::Num(-1)) const;
  // The words for temp of item tempm: singular for a count equal to 1, plural otherwise.
  retrokit::Value itemname(const retrokit::Value& tempm,
                           const retrokit::Value& temp = retrokit::Num(1)) const;
  // The letter of column z, "A" for 1 to "Z" for 26.
  retrokit::Value saycoords(const retrokit::Num& z) const;
  // The ordinal word for 1 to 50; the empty text outside.
  std::string sayplace(const retrokit::Num& temp) const;

  // The sentence that reads a job's requirements, with what the shown land lacks.
  std::string sayrequirements(const std::string& tempmrequires);
  // The sentences that read a job's results: gains, kept tools, terrain change.
  std::string saygives(const std::string& tempmgives) const;

  // Seconds in words ("1 hour 2 minutes 5 seconds") and in short ("1h 2m 5s").
  std::string saytime(const retrokit::Num& temp) const;
  std::string saytime2(const retrokit::Num& temp) const;
  // Shortens every whole-minute running time of the job catalogue to a quarter.
  void adjusttime();

  std::string achievementname(const retrokit::Num& z) const;

  // Adds a report line to the review log, newest first.
  void intoreview(const std::string& tempm);

  // List menu fillers, into list2 and list7: the item codes of a land's goods or food, the
  // running task slots of the land shown, the market view rows.
  void showitems(const retrokit::Num& t);
  void showfood(const retrokit::Num& t);
  void showtasks();
  void sortmall();

 protected:
  Game& self();
  const Game& self() const;
};
