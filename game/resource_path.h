#pragma once
// resource_path: files that ship with the program (the sprite sheet) are found next to the
// program file, which is not necessarily the game folder holding sounds, logs and saves.
#include <initializer_list>
#include <string>

std::string resource_path(std::initializer_list<std::string> parts);
