#pragma once
// The debug log "debuglog.txt" of a game folder, which the game and its file writer's thread
// both add lines to.
#include <string>

// Appends the text as one line (Windows-1252, CR LF) to the debug log of the folder in one
// write, so lines from two threads never mix; a log that cannot be written loses the line.
void append_to_debug_log(const std::string& folder, const std::string& text);
