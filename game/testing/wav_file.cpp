/*
 * Works out the sizes from the sample count first, since the header needs them, then writes the
 * header and repeats the level.
 */
#include "game/testing/wav_file.h"

#include <filesystem>
#include <fstream>

void write_level_wav(const std::string& path, std::int16_t level, double seconds) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::uint32_t samples = static_cast<std::uint32_t>(44100 * seconds);
  const std::uint32_t data_bytes = samples * 2;
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  out.write("RIFF", 4);
  // Bytes that follow this field: 4 for WAVE, 24 for the format chunk, 8 for the data chunk's
  // head, then the samples.
  u32(36 + data_bytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(44100);
  u32(44100 * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(data_bytes);
  for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>(level));
}
