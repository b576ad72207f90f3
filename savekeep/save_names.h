#pragma once
// Which typed names may name a saved game: a plain file of the game folder that is none of the
// program's own files. Saving, loading and the saved-game chooser all follow this one rule.
#include <string>

bool save_name_allowed(const std::string& name);

// Whether a save may be written now under the typed name in the game folder. Besides the rule
// above, the name is none of the program's own files or programs in any letter case (a folder
// on a disk that ignores case holds them under every spelling), and nothing stands at it but a
// saved game, which the save replaces: a note, a sound, a folder, a link or anything else there
// is the player's and stays. Asked right before the write, as the answer holds only until then.
bool save_may_write(const std::string& folder, const std::string& name);
