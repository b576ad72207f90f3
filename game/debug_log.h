#pragma once
// The game's own logs in its folder ("debuglog.txt", "crashlog.txt"), written as the game has
// always written them: Windows-1252 text with CR LF line ends, added to at the end.
#include <string>

// Appends the text to the log file of that name in the folder in one write, so lines from two
// threads never mix; a log that cannot be written loses the text, and the game goes on.
void append_to_log_file(const std::string& folder, const char* name, const std::string& text);

// Appends the text as one line to the debug log of the folder; the game and its file writer's
// thread both add lines to it.
void append_to_debug_log(const std::string& folder, const std::string& text);
