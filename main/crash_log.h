#pragma once
// The crash log "crashlog.txt" in the program folder: every error that the crash firewall or
// the program's entry catches is appended as a report, in Windows-1252 with CR LF line ends and
// an empty line after each report. Nothing here ever fails: a log that cannot be written is
// ignored.
#include <cstdint>
#include <map>
#include <string>

// The report of the error being handled (call inside a catch block): its kind and message on
// the first line, then one "  in ..." line for each call it passed through, innermost first.
std::string describe_current_error(const std::string& call, const std::string& outer_call);

// Appends one report to the crash log of the folder.
void append_crash_report(const std::string& folder, const std::string& report);

// A fault that comes back on every tick must not fill the disk: the same report is written in
// full a few times, then only counted, with one line at every tenfold count.
class CrashLog {
 public:
  static constexpr int kFullCopies = 3;

  explicit CrashLog(std::string folder) : folder_(std::move(folder)) {}
  void write(const std::string& report);
  const std::string& folder() const { return folder_; }

 private:
  std::string folder_;
  std::map<std::string, std::int64_t> seen_;
};
