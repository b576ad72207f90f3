/*
 * Defines the constant table of spoken ordinals that the header declares, indexed from zero
 * although the words count from one.
 */
#include "narration/ordinal_words.h"

// The word for n is at index n - 1, so 21 is read from index 20, "twenty-first". Index 50 is
// already outside the table.
const std::array<const char*, 50> ORDINAL_WORDS = {
    "first",        "second",         "third",         "fourth",        "fifth",
    "sixth",        "seventh",        "eighth",        "ninth",         "tenth",
    "eleventh",     "twelfth",        "thirteenth",    "fourteenth",    "fifteenth",
    "sixteenth",    "seventeenth",    "eighteenth",    "nineteenth",    "twentieth",
    "twenty-first", "twenty-second",  "twenty-third",  "twenty-fourth", "twenty-fifth",
    "twenty-sixth", "twenty-seventh", "twenty-eighth", "twenty-ninth",  "thirtieth",
    "thirty-first", "thirty-second",  "thirty-third",  "thirty-fourth", "thirty-fifth",
    "thirty-sixth", "thirty-seventh", "thirty-eighth", "thirty-ninth",  "fortieth",
    "forty-first",  "forty-second",   "forty-third",   "forty-fourth",  "forty-fifth",
    "forty-sixth",  "forty-seventh",  "forty-eighth",  "forty-ninth",   "fiftieth",
};
