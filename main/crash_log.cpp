/*
 * Turns the error being handled into report text and appends reports to the log, thinning out
 * repeats. A catch block describes its error first, then hands the text to CrashLog::write, which
 * counts by the whole text, so one error met in two different calls is counted twice over,
 * separately.
 */
#include "main/crash_log.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <typeinfo>

#include "game/debug_log.h"

namespace {

std::string demangle(const char* name) {
  int status = 0;
  // The demangled name is a malloc'd buffer, hence std::free; if demangling fails, the raw name is
  // used.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  return status == 0 && readable ? readable.get() : name;
}

}  // namespace

std::string describe_current_error(const std::string& call, const std::string& outer_call) {
  std::string first;
  try {
    // Rethrown so that the handlers below can learn its type; with no error being handled, this
    // would terminate the program.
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
  append_to_log_file(folder, "crashlog.txt", report + "\n\n");
}

void CrashLog::write(const std::string& report) {
  const std::int64_t count = ++seen_[report];
  if (count <= kFullCopies) {
    append_crash_report(folder_, report);
    return;
  }
  // The smallest power of ten, from 10 up, that is not below count: 10 gives 10 and is logged, 11
  // gives 100 and is not.
  std::int64_t mark = 10;
  while (mark < count) mark *= 10;
  if (count != mark) return;
  const std::string first_line = report.substr(0, report.find('\n'));
  append_crash_report(folder_, "The same error has now happened " + std::to_string(count) +
                                   " times in this run: " + first_line);
}
