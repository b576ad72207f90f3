// Fuzz target: any bytes as the settings file. Whether or not a line ends the reading early,
// every checked setting lies in its range, and the settings written read back the same.
#include <cstdint>
#include <cstdlib>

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
  const ProgressSettings read = read_settings(file.holding(data, size), start).settings;
  if (!inside(read.sapi, 0, 3) || read.sapi == 2 || !inside(read.sapirate, -10, 10) ||
      !inside(read.graphics, 0, 3) || !inside(read.menusettings, 0, 2) ||
      !inside(read.musicvolume, 0, 100) || !inside(read.radiomode, 0, 5) ||
      !inside(read.zoomlevel, 0, 5))
    std::abort();
  const std::string written = write_settings(read);
  const SettingsRead again = read_settings(file.holding(written), start);
  if (again.failure || write_settings(again.settings) != written) std::abort();
  return 0;
}
