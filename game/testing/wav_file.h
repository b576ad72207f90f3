#pragma once
// Sound files for tests that play through the real mixer: a WAV file of 16-bit mono samples at
// 44,100 Hz, all of one value, with the folders above it made when missing.
#include <cstdint>
#include <string>

void write_level_wav(const std::string& path, std::int16_t level, double seconds);
