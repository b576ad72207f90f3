#pragma once
// Finding a sound or music file as the game writes its path: "/" and "\" both separate
// folders, and a folder or file whose name differs only in letter case is the same one
// ("Menu" and "menu"), since the game writes the one folder both ways.
#include <string>

// The file on disk for the written path, "" when there is none. A path that does not start
// at the root is taken from base. ".." steps up one folder, as written.
std::string find_sound_file(const std::string& written, const std::string& base);
