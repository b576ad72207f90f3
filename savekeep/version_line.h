#pragma once
// A saved game's first line is the version text of the program that wrote it ("2.8e"): the one
// mark that tells a saved game from any other file of the game folder.

// Whether the first line of the file open at fd, decoded from Windows-1252 and trimmed of
// blanks, is a version text. The line is read from where the file stands, up to the size of the
// largest saved game; a file that cannot be read fails with IOError.
bool begins_with_version_text(int fd);
