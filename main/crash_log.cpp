#include "main/crash_log.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "retrokit/cp1252.h"

namespace {

std::string demangle(const char* name) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? readable.get() : name;
}

}  // namespace

std::string describe_current_error(const std::string& call, const std::string& outer_call) {
  std::string first;
  try {
    throw;
  } catch (const std::exception& e) {
    first = demangle(typeid(e).name()) + ": " + e.what();
  } catch (...) {
    const std::type_info* type = abi::__cxa_current_exception_type();
    first = type ? demangle(type->name()) : std::string("unknown error");
  }
  std::string report = first + "\n  in " + call;
  if (!outer_call.empty()) report += "\n  in " + outer_call;
  return report;
}

void append_crash_report(const std::string& folder, const std::string& report) {
  std::string bytes;
  for (char c : retrokit::cp1252_encode(report + "\n\n")) {
    if (c == '\n') bytes += '\r';
    bytes += c;
  }
  const std::string path = (std::filesystem::path(folder) / "crashlog.txt").string();
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (!f) return;
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

void CrashLog::write(const std::string& report) {
  const std::int64_t count = ++seen_[report];
  if (count <= kFullCopies) {
    append_crash_report(folder_, report);
    return;
  }
  std::int64_t mark = 10;
  while (mark < count) mark *= 10;
  if (count != mark) return;
  const std::string first_line = report.substr(0, report.find('\n'));
  append_crash_report(folder_, "The same error has now happened " + std::to_string(count) +
                                   " times in this run: " + first_line);
}
