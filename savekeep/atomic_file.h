#pragma once
// Writing a file so that it is either the old file whole or the new one whole, whatever
// happens on the way (a full disk, a crash, a power cut): the bytes go to a temporary file
// beside it, which is checked, flushed and synced before it is renamed over the old one.
#include <string>

// The name of the temporary file that a file of this name is written through.
inline const char* const TEMP_SUFFIX = ".tmp";
std::string temp_path_for(const std::string& path);

// Replaces (or makes) the file at path with exactly these bytes. A failure at any point
// leaves the old file as it was, removes the temporary file and fails with IOError.
void write_file_atomically(const std::string& path, const std::string& bytes);
