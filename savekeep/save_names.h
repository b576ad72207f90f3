#pragma once
// Which typed names may name a saved game: a plain file of the game folder that is none of the
// program's own files. Saving, loading and the saved-game chooser all follow this one rule.
#include <string>

bool save_name_allowed(const std::string& name);

// Whether a save may be written now under the typed name in the game folder. Besides the rule
// above, the name is none of the names the game looks up in its folder (its own files, the
// sound, music and sprite folders, the programs) in any letter case, no other spelling of it
// stands in the folder as anything but a saved game (a disk that ignores case holds the one
// under the other), and nothing stands at it but a saved game, which the save replaces: a file
// that begins as a saved game and that "Load game" reads whole. A note, a save cut short, a
// sound, a folder, a link or anything else there is the player's and stays. Asked right before
// the write, as the answer holds only until then; the write itself leaves a save the player
// made read-only as it is (write_file_atomically).
bool save_may_write(const std::string& folder, const std::string& name);
