#pragma once
// Which typed names may name a saved game: a plain file of the game folder that is none of the
// program's own files. Saving, loading and the saved-game chooser all follow this one rule.
#include <string>

bool save_name_allowed(const std::string& name);
