// Times in words and in short form, and the quartering of running times.
#include <gtest/gtest.h>

#include <string>

#include "game/testing/headless_game.h"

using retrokit::Num;

// Hours and minutes carry their own trailing space, so a time that ends in one keeps it. 3725
// splits into 1 hour, leaving 125, then 2 minutes, leaving 5. A part below 1 gives no text, which
// is why 0 and -30 are empty and the half second of 60.5 is lost while 90.5 keeps 30.5.
TEST(TimePhrases, WordsAndShortForms) {
  HeadlessGame g;
  struct Case {
    Num seconds;
    std::string words;
    std::string short_form;
  } cases[] = {
      {3725, "1 hour 2 minutes 5 seconds", "1h 2m 5s"},
      {7200, "2 hours ", "2h "},
      {3600, "1 hour ", "1h "},
      {61, "1 minute 1 second", "1m 1s"},
      {120, "2 minutes ", "2m "},
      {125, "2 minutes 5 seconds", "2m 5s"},
      {60, "1 minute ", "1m "},
      {45, "45 seconds", "45s"},
      {1, "1 second", "1s"},
      {0, "", ""},
      {-30, "", ""},
      {90.5, "1 minute 30.5 seconds", "1m 30.5s"},
      {60.5, "1 minute ", "1m "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(g->saytime(c.seconds), c.words) << c.seconds.dbl();
    EXPECT_EQ(g->saytime2(c.seconds), c.short_form) << c.seconds.dbl();
  }
}

TEST(TimePhrases, AdjustTimeQuartersWholeMinutesOncePerCall) {
  HeadlessGame g;
  // The last two rows: 601 is above the highest minute searched for, and both equal markers in one
  // row are replaced together.
  const char* before[] = {"[T=3][TIMEx1]", "[TIMEx5]",    "[TIMEx10]",  "[TIMEx4]",
                          "[TIMEx1.5]",    "[TIMEx3.75]", "[TIMEx601]", "[TIMEx2][TIMEx2]"};
  const char* once[] = {"[T=3][TIMEx0.25]", "[TIMEx1.25]", "[TIMEx2.5]", "[TIMEx1]",
                        "[TIMEx1.5]",       "[TIMEx3.75]", "[TIMEx601]", "[TIMEx0.5][TIMEx0.5]"};
  // Only 4 changes again, as its quarter is the whole number 1; the other quarters made by the
  // first call are fractions and match no marker.
  const char* twice[] = {"[T=3][TIMEx0.25]", "[TIMEx1.25]", "[TIMEx2.5]", "[TIMEx0.25]",
                         "[TIMEx1.5]",       "[TIMEx3.75]", "[TIMEx601]", "[TIMEx0.5][TIMEx0.5]"};
  const int rows = sizeof(before) / sizeof(before[0]);
  g->jobs = rows;
  for (int r = 0; r < rows; ++r) g->requires[r + 1] = before[r];
  g->requires[rows + 1] = "[TIMEx8]";  // beyond the catalogue: untouched
  g->adjusttime();
  for (int r = 0; r < rows; ++r) EXPECT_EQ(g->requires[r + 1], once[r]) << before[r];
  g->adjusttime();
  for (int r = 0; r < rows; ++r) EXPECT_EQ(g->requires[r + 1], twice[r]) << before[r];
  EXPECT_EQ(g->requires[rows + 1], "[TIMEx8]");
}
