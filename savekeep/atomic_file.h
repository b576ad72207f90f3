#pragma once
// Writing a file so that it is either the old file whole or the new one whole, whatever
// happens on the way (a full disk, a crash, a power cut): the bytes go to a temporary file
// beside it, which is checked, flushed and synced before it is renamed over the old one.
#include <string>

// Every temporary file a write goes through ends in this, so that none is ever taken for a
// saved game or named by one.
inline const char* const TEMP_SUFFIX = ".tmp";

// Replaces (or makes) the file at path with exactly these bytes. A failure at any point
// leaves the old file as it was, removes the temporary file and fails with IOError.
void write_file_atomically(const std::string& path, const std::string& bytes);
