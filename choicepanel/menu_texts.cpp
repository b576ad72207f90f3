// The words of the fixed menus, each table in entry order.
#include "choicepanel/menu_texts.h"

namespace menutexts {

// Holds the wording, sound clips and amounts behind the fixed menus as constant tables, mostly
// read through menutexts::entry with a position that counts from 1. Row order is therefore part of
// the logic: main_menu, for instance, acts on the entry number and never looks at the text. The
// perk and fault tables open with a row for the value 0, so a value v is read at position v + 1.
// FOOD_VALUES is searched by item code instead. Wording shared between rows or tables is kept in
// macros, so that it can be joined with neighbouring literals at compile time.
const std::array<FixedEntry, 5> MAIN_NO_GAME = {{
    {"Multiplayer game", "/sounds/menu/MMulti.wav"},
    {"New game", "/sounds/menu/Msingle.wav"},
    {"About the game", "/sounds/menu/Mabout.wav"},
    {"Load game", "/sounds/menu/Mload.wav"},
    {"Exit the game", "/sounds/menu/Mexit.wav"},
}};

// Rows 3 to 5 have to stay in step with MAIN_NO_GAME, because main_menu handles those numbers in
// the same cases whether or not a game runs; rows 1 and 2 branch on it. Row 6 falls to the default
// case and can be reached only during a game, when cycleme is given 6 entries instead of 5. The
// exit has to remain row 5, since Escape without a game moves the highlight to that number.
const std::array<FixedEntry, 6> MAIN_IN_GAME = {{
    {"Close current game", "/sounds/menu/Mclose.wav"},
    {"Save game", "/sounds/menu/Msave.wav"},
    {"About the game", "/sounds/menu/Mabout.wav"},
    {"Load game", "/sounds/menu/Mload.wav"},
    {"Exit the game", "/sounds/menu/Mexit.wav"},
    {"Story", "/sounds/menu/Mstory.wav"},
}};

// The higher food energy promised here is the second number of each FOOD_VALUES row, which
// food_value picks when either perk is 1: milk then gives 20 instead of 15 and honey 30 instead of
// 20. A change to those numbers should keep this text true.
#define TW_PERK_1                                                                               \
  "Land of milk and honey.  Cows produce milk and bees produce honey considerably faster.  "    \
  "Eating honey and drinking milk are worth more food energy to your people.  Press Right and " \
  "Left arrows to change."
#define TW_PERK_2                                                                               \
  "Typo.  When collecting flowers, there is a 3% chance you'll be given flour instead.  When "  \
  "collecting barley, there is a 3% chance you'll be given a barrel instead.  Press Right and " \
  "Left arrows to change."
#define TW_PERK_3                                                                        \
  "Night at the museum.  Gain a 20% chance to get an additional wax whenever you would " \
  "normally collect some.  Press Right and Left arrows to change."
#define TW_PERK_4                                                                              \
  "Home improvement.  Upon completing a new house, there is a 20% chance your max population " \
  "will increase by 3 instead of 2.  Press Right and Left arrows to change."
#define TW_PERK_5                                                                              \
  "Long back hair.  When brading long grass, there is a 10% chance your worker will braid in " \
  "long hair from its back, giving you an extra twine.  That poor unfortunate woman.  Press "  \
  "Right and Left arrows to change."
// Only the tail is shared: FIRST_PERK_TEXTS puts "Escape " in front of it, while SECOND_PERK_TEXTS
// uses it alone.
#define TW_PERK_6_TAIL                                                                   \
  "Alcatraz.  Gain a 20% chance to find an additional rock whenever you would normally " \
  "collect some.  Press Right and Left arrows to change."
#define TW_PERK_7                                                                                \
  "Kamadhenu.  All of your cows are immortal, so you never have to worry about them dying as "   \
  "you perform jobs.  You will not be able to slaughter cows.  Your workers stab and stab, but " \
  "the cows just stare back.  Press Right and Left arrows to change."
#define TW_PERK_8                                                                             \
  "Prospector Joe.  Your odds of finding gold while panning are twice as good.  Press Right " \
  "and Left arrows to change."
#define TW_PERK_9                                                                             \
  "Diamond in the rough.  Gain a 20% chance to find an additional diamond when digging them " \
  "out of the ground.  Press Right and Left arrows to change."
#define TW_PERK_10                                                                              \
  "Dowser mania.  Whenever a new tunnel is dug, one random underground tile is chosen, and is " \
  "revealed if it was not already revealed.  Press Right and Left arrows to change."
#define TW_PERK_11                                                                            \
  "Pandora.  Your trees grow really really big, leading to one extra log each time you chop " \
  "one down.  Press Right and Left arrows to change."
// Split around the one word that the two tables fill in differently. The head ends with a space
// and the tail starts with one, so the inserted word brings no spaces of its own.
#define TW_PERK_12_HEAD "Wrapping paper.  When impregnating slaves, from the dark corner of the "
#define TW_PERK_12_TAIL                                                                         \
  " a sheet of wrapping paper rubs its corners together muttering gooood, gooood.  10% chance " \
  "that 2 twin babies will be born.  Press Right and Left arrows to change."
#define TW_PERK_13                                                                       \
  "Smuggled goods.  When first starting out, or when expanding to a new plot, you will " \
  "randomly gain a few extra supplies.  Press Right and Left arrows to change."
#define TW_PERK_14                                                                              \
  "Peeing in the pool.  When first starting out, or when expanding to a new plot,  your land "  \
  "is guarenteed to start with only a little water and a lot of sand.  It will not start with " \
  "any apple trees or bee hives.  Press Right and Left arrows to change."

// The two perk entries read the same texts but for the three values they word differently.
const std::array<const char*, 15> FIRST_PERK_TEXTS = {
    "No first perk.  Press Right and Left arrows to select one.",
    TW_PERK_1,
    TW_PERK_2,
    TW_PERK_3,
    TW_PERK_4,
    TW_PERK_5,
    "Escape " TW_PERK_6_TAIL,
    TW_PERK_7,
    TW_PERK_8,
    TW_PERK_9,
    TW_PERK_10,
    TW_PERK_11,
    TW_PERK_12_HEAD "roo," TW_PERK_12_TAIL,
    TW_PERK_13,
    TW_PERK_14,
};

// The order matches FIRST_PERK_TEXTS, so a number means the same perk in both, which perk_entry
// relies on when it compares the two values to keep them different. Fifteen rows serve the values
// 0 to 14; value 14 is read at position 15. A further perk needs a row in both tables and a higher
// limit than the 14 that perk_entry passes to step_choice, or the keys never reach it.
const std::array<const char*, 15> SECOND_PERK_TEXTS = {
    "No second perk.  Press Right and Left arrows to select one.",
    TW_PERK_1,
    TW_PERK_2,
    TW_PERK_3,
    TW_PERK_4,
    TW_PERK_5,
    TW_PERK_6_TAIL,
    TW_PERK_7,
    TW_PERK_8,
    TW_PERK_9,
    TW_PERK_10,
    TW_PERK_11,
    TW_PERK_12_HEAD "room" TW_PERK_12_TAIL,
    TW_PERK_13,
    TW_PERK_14,
};

// Row 1 is for a fault not chosen yet, and the values 1 to 9 follow, matching the limit of 9 in
// fault_entry. Most entries span several literals, and only the comma ends an entry: with one left
// out, two faults would merge into one text, later rows would move up, and the last element would
// be a null pointer without any compile error.
const std::array<const char*, 10> FAULT_TEXTS = {
    "No fault.  Press Right and Left arrows to select one.",
    "A fracking big stick.  When collecting sticks, there is a 5% chance the tile will no "
    "longer be trees.  Press Right and Left arrows to change.",
    "Black lung.  When tunneling underground, each new tile that is normally revealed has a 10% "
    "chance to remain hidden.  Press Right and Left arrows to change.",
    "Hairy beaver.  When chopping firewood, a local beaver carries away 1 piece.  Press Right "
    "and Left arrows to change.",
    "Pick pockets.  Your little orphan slaves are the theiving kind and not the cute singing "
    "kind.  Here and there a random coin will vanish.  Press Right and Left arrows to change.",
    "Lunch break.  Each task will randomly require between 0 and 5 additional minutes to "
    "complete.  Press Right and Left arrows to change.",
    "Tough love.  When impregnating slaves or doing any job that can breed animals, the time "
    "required is tripled to let all those involved catch a nap.  Press Right and Left arrows to "
    "change.",
    "Shaken baby.  When a new human is born, there is a 5% chance it will die.  Those babies "
    "can't make up their minds.  While violently bouncing it, the baby giggled, and giggled, and "
    "giggled, and died.  Press Right and Left arrows to change.",
    "Touch of death.  When doing any job that will turn a tile back into grass, there is a 1% "
    "chance it will become wasteland instead.  Press Right and Left arrows to change.",
    "A face people want to punch.  When being robbed by another player's pikemen or knights, "
    "the troops are able to carry away more supplies than normal.  Press Right and Left arrows "
    "to change.",
};

#undef TW_PERK_1
#undef TW_PERK_2
#undef TW_PERK_3
#undef TW_PERK_4
#undef TW_PERK_5
#undef TW_PERK_6_TAIL
#undef TW_PERK_7
#undef TW_PERK_8
#undef TW_PERK_9
#undef TW_PERK_10
#undef TW_PERK_11
#undef TW_PERK_12_HEAD
#undef TW_PERK_12_TAIL
#undef TW_PERK_13
#undef TW_PERK_14

// The position is the stage, and stories_menu offers only the first stories_unlocked() rows, so
// the stories must stay in the order they are reached. The last number is how many seconds the
// game waits while the track plays, 265 being 4 minutes 25 seconds; it has to be changed along
// with the recording.
const std::array<Story, 4> STORIES = {{
    {"/sounds/menu/Mstage1.wav", "Stage 1, introduction", "/../menu/story1.mp3", 265},
    {"/sounds/menu/Mstage2.wav", "Stage 2", "/../menu/story2.mp3", 56},
    {"/sounds/menu/Mstage3.wav", "Stage 3", "/../menu/story3.mp3", 99},
    {"/sounds/menu/Mstage4.wav", "Stage 4, conclusion", "/../menu/story4.mp3", 135},
}};

// Shared by the two largest donations. It starts with a space because the computed score is spoken
// directly before it.
#define TW_BIG_CHEST                                                                         \
  " points.  A coin filled chest dragged into the king's chamber makes quite an impression!" \
  "  By sending such a large amount all at once, you will gain 15 extra points to your "     \
  "score, on top of the normal amount these coins will earn you."

// Each row gives the coins, the words before the score, the multiplier of g.exchange and the words
// after it. The multiplier is the coins divided by 100, as the exchange is the worth of 100 coins:
// 1500 coins give 15. The extra points are only told in the words and are not in the announced
// product. Row 1 has multiplier 0, so just its first text is spoken; row 2 uses 1 to quote the
// current rate. The 672 in its text is the number of quarter hours in a week, 7 * 24 * 4, so
// losing 1 each time brings the rate down to 0 at the week's end.
const std::array<StandingsEntry, 6> STANDINGS = {{
    {0,
     "Wealth continues to pour into the kingdom from Verirure's many vassals.  Donating coins "
     "will raise your standings, but keep in mind that as time passes and the kingdom grows "
     "wealthier, coins you donate will have less of an effect.",
     0, ""},
    {0, "Your score will rise by ", 1,
     " points for every 100 coins donated.  During the weekly server cycle, each 100 coins "
     "starts being worth 672 score points.  Each 15 minutes that have passed, over the course "
     "of the entire week, the same 100 coins are worth 1 less point.  Sending coins to the "
     "kingdom earlier in the week will be worth many more points than waiting until the last "
     "day.  You can also benefit by donating larger numbers of coins at the same time."},
    {100, "Donate 100 coins to Verirure's treasury, for ", 1,
     " points.  Gifts arriving at the kingdom are a fine way to keep your name in the mind of "
     "the king, and hopefully help you stand out as a valuable vassal."},
    {500, "Donate 500 coins to Verirure's treasury, for ", 5,
     " points.  By sending a larger amount all at once, you will gain 3 extra points to your "
     "score, on top of the normal amount these coins will earn you."},
    {1500, "Donate 1500 coins to Verirure's treasury, for ", 15, TW_BIG_CHEST},
    {10000, "Donate 10000 coins to Verirure's treasury, for ", 100, TW_BIG_CHEST},
}};

#undef TW_BIG_CHEST

// Each row gives the item code, the usual energy and the energy with perk 1, which differ only for
// MILK and HONEY. food_value takes the first row whose code matches exactly, so a second row for
// the same code would have no effect, and the order by energy is just for reading. A code without
// a row is worth 0, and food_menu then announces it on Enter instead of converting it.
const std::array<FoodValue, 21> FOOD_VALUES = {{
    {"OLIVES", 6, 6},     {"GRAPES", 8, 8},   {"APPLE", 9, 9},   {"MUSHROOM", 9, 9},
    {"B.POTATO", 10, 10}, {"C.CORN", 10, 10}, {"C.EGG", 10, 10}, {"C.FISH", 10, 10},
    {"C.MUTTON", 10, 10}, {"MILK", 15, 20},   {"BACON", 20, 20}, {"C.CHICKEN", 20, 20},
    {"C.STEAK", 20, 20},  {"HONEY", 20, 30},  {"BREAD", 30, 30}, {"CHEESE", 35, 35},
    {"F.FISH", 35, 35},   {"BEER", 40, 40},   {"CAKE", 40, 40},  {"STEW", 45, 45},
    {"WINE", 45, 45},
}};

// The positions are topic numbers that help_topics and show_topic also use: 11 plays the credits
// recording instead of opening text, and 10 is the long story whose last paragraph gets no blank
// line. A topic inserted before these shifts both numbers, as well as the count of 11 given to
// cycleme.
const std::array<const char*, 11> HELP_TITLES = {
    "Overview",
    "Knowing the terrain",
    "Getting started",
    "Feeding your people",
    "Gaining money",
    "Expanding to new lands",
    "Dealing with goblins",
    "The passage of time",
    "Tidewrack 1 in a nut shell",
    "The ending story to Tidewrack 1",
    "Credits",
};

}  // namespace menutexts
