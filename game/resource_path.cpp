/*
 * Joins the given parts onto the folder of the running executable, or onto the working directory
 * when the link to the executable cannot be read.
 */
#include "game/resource_path.h"

#include <filesystem>
#include <system_error>

namespace {

std::filesystem::path resource_folder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

}  // namespace

std::string resource_path(std::initializer_list<std::string> parts) {
  std::filesystem::path p = resource_folder();
  // An absolute part would replace everything joined before it.
  for (const std::string& part : parts) p /= part;
  return p.string();
}
