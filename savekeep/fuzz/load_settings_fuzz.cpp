// Fuzz target: any bytes as the settings file. The reader refuses them with one of the game's
// own errors and nothing changes, or every checked setting lies in its range and the settings
// written read back the same.
#include <cstdint>
#include <cstdlib>

#include "retrokit/errors.h"
#include "savekeep/fuzz/fuzz_file.h"
#include "savekeep/progress_settings.h"

namespace {

bool inside(const retrokit::Num& v, int low, int high) {
  return v >= low && v <= high && v.is_whole();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FuzzFile file;
  // The settings as start-up gives them before the file is read.
  const ProgressSettings start{0, 2, 0, "", 2, 0, 85, 1, 0, 0};
  ProgressSettings read;
  try {
    read = read_settings(file.holding(data, size), start);
  } catch (const retrokit::Error&) {
    return 0;
  }
  if (!inside(read.sapi, 0, 3) || read.sapi == 2 || !inside(read.sapirate, -10, 10) ||
      !inside(read.graphics, 0, 3) || !inside(read.menusettings, 0, 2) ||
      !inside(read.musicvolume, 0, 100) || !inside(read.radiomode, 0, 5) ||
      !inside(read.zoomlevel, 0, 5))
    std::abort();
  const std::string written = write_settings(read);
  if (write_settings(read_settings(file.holding(written), start)) != written) std::abort();
  return 0;
}
