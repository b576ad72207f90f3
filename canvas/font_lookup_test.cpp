#include "canvas/font_lookup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

TEST(FontLookup, FindsTheFamilyOrAnInstalledSansFace) {
  struct Case {
    std::string family;
    bool bold;
    std::string file;  // the file name expected
    bool face_bold;
  };
  const std::vector<Case> cases = {
      // The Windows families the game asks for are not installed: Liberation Sans stands in.
      {"microsoftsansserif", false, "LiberationSans-Regular.ttf", false},
      {"Arial", true, "LiberationSans-Bold.ttf", true},
      {"No Such Family", false, "LiberationSans-Regular.ttf", false},
      // Installed families are found themselves, names folded.
      {"dejavusans", true, "DejaVuSans-Bold.ttf", true},
      {"DejaVu Sans", false, "DejaVuSans.ttf", false},
  };
  for (const auto& c : cases) {
    const FontFile found = lookup_font_file(c.family, c.bold);
    EXPECT_EQ(std::filesystem::path(found.path).filename(), c.file) << c.family;
    EXPECT_EQ(found.bold, c.face_bold) << c.family;
    EXPECT_TRUE(std::filesystem::is_regular_file(found.path)) << found.path;
  }
}

}  // namespace
