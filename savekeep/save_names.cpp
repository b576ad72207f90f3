// A typed name reaches no other folder and no file the program keeps for itself.
#include "savekeep/save_names.h"

#include <array>

#include "savekeep/atomic_file.h"

namespace {

// The files the program writes beside the saved games.
const std::array<const char*, 7> OWN_FILES = {"progress.ini", "language.txt",    "debuglog.txt",
                                              "crashlog.txt", "tidewrack2.lock", "items.txt",
                                              "plots.txt"};

bool ends_with(const std::string& s, const std::string& end) {
  return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// Control characters of ASCII, and the C1 controls U+0080 to U+009F as UTF-8.
bool holds_control(const std::string& name) {
  for (std::size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7F) return true;
    if (c == 0xC2 && i + 1 < name.size()) {
      const auto next = static_cast<unsigned char>(name[i + 1]);
      if (next >= 0x80 && next <= 0x9F) return true;
    }
  }
  return false;
}

}  // namespace

bool save_name_allowed(const std::string& name) {
  if (name.empty() || name == ".") return false;
  if (name.find_first_of("/\\") != std::string::npos) return false;
  if (name.find("..") != std::string::npos || holds_control(name)) return false;
  if (ends_with(name, TEMP_SUFFIX)) return false;
  for (const char* own : OWN_FILES) {
    if (name == own) return false;
  }
  return true;
}
