#pragma once
// Writing a file so that it is either the old file whole or the new one whole, whatever
// happens on the way (a full disk, a crash, a power cut): the bytes go to a temporary file
// beside it, which is checked, flushed and synced before it is renamed over the old one.
#include <functional>
#include <string>

// Every temporary file a write goes through ends in this, so that none is ever taken for a
// saved game or named by one.
inline const char* const TEMP_SUFFIX = ".tmp";

// Whether a file name has the exact form of the temporary files the writes make: the file's
// own name, a point, six small letters or digits drawn afresh, and TEMP_SUFFIX.
bool is_temp_file_name(const std::string& name);

// Removes what writes killed mid-way left in the folder: the regular files, and links, whose
// names have the temporary form (a link goes, never its target). Nothing else, nothing in a
// subfolder; what cannot be removed stays. Only the copy of the game that holds the folder's
// lock may call it, since another copy's write in progress has a temporary file too.
void remove_left_temp_files(const std::string& folder);

// Puts what was written to an open file or folder on the disk; as fsync, 0 when done, else -1
// with errno set. A test stands a slow disk in for it.
using DiskSync = std::function<int(int fd)>;
int sync_to_disk(int fd);

// Replaces (or makes) the file at path with exactly these bytes. The new file keeps the
// permission bits of the regular file it replaces; one whose owner may not write it (made
// read-only) is not replaced. A failure at any point leaves the old file as it was, removes the
// temporary file and fails with IOError.
void write_file_atomically(const std::string& path, const std::string& bytes,
                           const DiskSync& sync = sync_to_disk);
