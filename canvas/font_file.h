#pragma once
// Where the drawing object finds the file of a font family. The game asks for a Windows font
// that Linux machines do not have, so this always ends at a common free sans-serif face.
#include <string>

// The file to open for the family, or empty text when no usable font file exists.
std::string canvas_font_file(const std::string& family);
