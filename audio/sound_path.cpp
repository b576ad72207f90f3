#include "audio/sound_path.h"

#include <filesystem>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> split_folders(const std::string& path) {
  std::vector<std::string> parts;
  std::string part;
  for (char c : path) {
    if (c == '/' || c == '\\') {
      if (!part.empty()) parts.push_back(part);
      part.clear();
    } else {
      part += c;
    }
  }
  if (!part.empty()) parts.push_back(part);
  return parts;
}

std::string lower_ascii(std::string s) {
  for (char& c : s)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return s;
}

// The entry of folder named like name, exact spelling first; empty when there is none.
fs::path find_entry(const fs::path& folder, const std::string& name) {
  std::error_code ec;
  fs::path exact = folder / name;
  if (fs::exists(exact, ec)) return exact;
  const std::string wanted = lower_ascii(name);
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (lower_ascii(it->path().filename().string()) == wanted) return it->path();
  }
  return fs::path();
}

// The file or folder on disk for the written path, empty when there is none.
fs::path find_sound_entry(const std::string& written, const std::string& base) {
  const bool from_root = !written.empty() && (written[0] == '/' || written[0] == '\\');
  std::error_code ec;
  const std::string start = from_root ? std::string() : fs::absolute(base, ec).string();
  std::vector<std::string> parts = split_folders(from_root ? written : start + "/" + written);
  // Steps up are taken as written, before anything is looked up: "music/../menu" is "menu"
  // even when there is no music folder.
  std::vector<std::string> steps;
  for (const std::string& part : parts) {
    if (part == ".") continue;
    if (part == "..") {
      if (!steps.empty()) steps.pop_back();
      continue;
    }
    steps.push_back(part);
  }
  if (steps.empty()) return fs::path();
  fs::path at("/");
  for (const std::string& step : steps) {
    at = find_entry(at, step);
    if (at.empty()) return fs::path();
  }
  return at;
}

}  // namespace

std::string find_sound_file(const std::string& written, const std::string& base) {
  const fs::path at = find_sound_entry(written, base);
  std::error_code ec;
  if (at.empty() || !fs::is_regular_file(at, ec)) return "";
  return at.string();
}
