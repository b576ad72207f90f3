/*
 * Checks the crash log through the bytes that end up on disk: the layout and encoding of a report,
 * the thinning of repeats, and silence when the file cannot be opened. Each test works in a
 * temporary folder of its own, which TempFolder creates and removes again.
 */
#include "main/crash_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "retrokit/errors.h"

namespace {

namespace fs = std::filesystem;

struct TempFolder {
  // The test's name is part of the path, so the tests of one run do not read each other's logs.
  fs::path path =
      fs::temp_directory_path() /
      ("tidewrack2-crash-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
       ::testing::UnitTest::GetInstance()->current_test_info()->name());
  TempFolder() { fs::create_directories(path); }
  ~TempFolder() { fs::remove_all(path); }
  std::string log() const {
    // Binary mode, so that the CR LF pairs reach the comparison untranslated.
    std::ifstream in(path / "crashlog.txt", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST(CrashLog, ReportNamesTheErrorAndItsCallsInCp1252WithCrLf) {
  TempFolder dir;
  std::string report;
  try {
    // The last three bytes are one UTF-8 character that Windows-1252 lacks, so a single question
    // mark is expected in the log.
    throw retrokit::IndexError("list index out of range \xE2\x9C\x93");
  } catch (...) {
    report = describe_current_error("form_keydown", "the main loop");
  }
  CrashLog log(dir.path.string());
  log.write(report);
  log.write("second");
  EXPECT_EQ(dir.log(),
            "retrokit::IndexError: list index out of range ?\r\n"
            "  in form_keydown\r\n"
            "  in the main loop\r\n\r\n"
            "second\r\n\r\n");
}

TEST(CrashLog, AFaultThatKeepsComingBackIsWrittenAFewTimesThenCounted) {
  TempFolder dir;
  CrashLog log(dir.path.string());
  const std::string report = "retrokit::ZeroDivisionError: division by zero\n  in pump_timers";
  // Calls 1 to 3 are written in full; after that only calls 10, 100 and 1000 add a line.
  for (int i = 0; i < 1000; ++i) log.write(report);
  // A different text has its own count, so it is still written in full.
  log.write("another fault");

  const std::string text = dir.log();
  auto count = [&](const std::string& needle) {
    std::size_t n = 0;
    for (std::size_t at = text.find(needle); at != std::string::npos;
         at = text.find(needle, at + 1))
      ++n;
    return n;
  };
  // The counted lines quote only the report's first line, so this matches the full copies alone.
  EXPECT_EQ(count("  in pump_timers"), 3u);
  EXPECT_EQ(count("The same error has now happened"), 3u);
  EXPECT_NE(text.find("happened 1000 times in this run: retrokit::ZeroDivisionError"),
            std::string::npos);
  EXPECT_NE(text.find("another fault"), std::string::npos);
  EXPECT_LT(text.size(), 1000u);
}

TEST(CrashLog, AFolderThatCannotBeWrittenIsIgnored) {
  TempFolder dir;
  // A folder where the log file should be: opening it fails, whoever runs the test.
  fs::create_directory(dir.path / "crashlog.txt");
  EXPECT_NO_THROW(append_crash_report(dir.path.string(), "lost"));
  EXPECT_NO_THROW(append_crash_report((dir.path / "missing").string(), "lost"));
}

}  // namespace
