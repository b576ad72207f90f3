/*
 * Checks the Windows-1252 conversion on its own, then KoFileWriter and KoFileReader against files
 * on disk. The writer tests print through the class and compare raw bytes; the reader tests put
 * raw bytes down first and compare what is handed out; the last test joins the two. The fixture
 * gives each file test a directory of its own. A writer is closed, by scope or by close(), before
 * its file is examined, since stdio may still hold what was printed.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <stdexcept>

#include "retrokit/cp1252.h"
#include "retrokit/file_reader.h"
#include "retrokit/file_writer.h"
#include "retrokit/testing_num.h"

namespace retrokit {
namespace {

namespace fs = std::filesystem;

// The process id and the test's name make up the directory's name, so runs side by side and tests
// of one run do not share files. Readers and writers are locals of the test body, so they are gone
// before TearDown removes the directory.
class FileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("retrokit_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string path(const char* name = "file.txt") const { return (dir_ / name).string(); }
  std::string with_bytes(const std::string& bytes) const {
    // The unnamed stream is destroyed at the end of its statement, which flushes and closes the
    // file before the path is returned. Binary mode keeps CR and LF as given.
    std::ofstream(path(), std::ios::binary) << bytes;
    return path();
  }
  std::string bytes() const {
    std::ifstream in(path(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  fs::path dir_;
};

TEST(Cp1252, DecodesEveryByteAndEncodesWhatItCan) {
  EXPECT_EQ(cp1252_decode("\x80"), "\xE2\x82\xAC");  // euro sign
  EXPECT_EQ(cp1252_decode("\x81"), "\xEF\xBF\xBD");  // undefined: U+FFFD
  EXPECT_EQ(cp1252_decode("\xE9"), "\xC3\xA9");      // é
  EXPECT_EQ(cp1252_decode("\x9F"), "\xC5\xB8");      // Ÿ
  EXPECT_EQ(cp1252_encode("\xE2\x82\xAC\xC3\xA9\xC5\xB8"), "\x80\xE9\x9F");
  EXPECT_EQ(cp1252_encode("\xC4\x81"), "?");      // a with macron
  EXPECT_EQ(cp1252_encode("\xEF\xBF\xBD"), "?");  // U+FFFD
  EXPECT_EQ(cp1252_encode("\xC2\x81"), "?");      // a C1 control has no byte
  EXPECT_EQ(cp1252_encode("a\xFFz"), "a?z");      // a stray byte
  for (int b = 0; b < 256; ++b) {
    // These five bytes stand for no character in Windows-1252. As 0x81 shows above, such a byte
    // decodes to U+FFFD, and that encodes as "?", so the round trip cannot hold.
    if (b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D) continue;
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(cp1252_encode(cp1252_decode(one)), one) << b;
  }
}

TEST_F(FileTest, WriterPutsOutTheExactBytes) {
  // Each line is the expected text without its CR LF. The reals around 1e15 mark the changes of
  // form: 999999999999999.0 goes out as a whole number, 1e15 in the shortest form with its point,
  // 1e16 with an exponent.
  const struct Case {
    std::function<void(KoFileWriter&)> print;
    const char* line;
  } cases[] = {
      {[](KoFileWriter& w) { w.print(5); }, " 5 "},
      {[](KoFileWriter& w) { w.print(-5); }, "-5 "},
      {[](KoFileWriter& w) { w.print(0); }, " 0 "},
      {[](KoFileWriter& w) { w.print(5.0); }, " 5 "},
      {[](KoFileWriter& w) { w.print(-0.0); }, " 0 "},
      {[](KoFileWriter& w) { w.print(2.5); }, " 2.5 "},
      {[](KoFileWriter& w) { w.print(-2.5); }, "-2.5 "},
      {[](KoFileWriter& w) { w.print(10.1); }, " 10.1 "},
      {[](KoFileWriter& w) { w.print(0.1 + 0.2); }, " 0.30000000000000004 "},
      {[](KoFileWriter& w) { w.print(999999999999999.0); }, " 999999999999999 "},
      {[](KoFileWriter& w) { w.print(1e15); }, " 1000000000000000.0 "},
      {[](KoFileWriter& w) { w.print(1e16); }, " 1e+16 "},
      {[](KoFileWriter& w) { w.print(0.0001); }, " 0.0001 "},
      {[](KoFileWriter& w) { w.print(0.00001); }, " 1e-05 "},
      {[](KoFileWriter& w) { w.print(true); }, "True"},
      {[](KoFileWriter& w) { w.print("abc"); }, "abc"},
      {[](KoFileWriter& w) { w.print(" abc "); }, " abc "},
      {[](KoFileWriter& w) { w.print("-x"); }, "-x"},
      {[](KoFileWriter& w) { w.print("a,b"); }, "a,b"},
      {[](KoFileWriter& w) { w.print(5, "abc"); }, " 5 abc"},
      {[](KoFileWriter& w) { w.print(1, 2); }, " 1  2 "},
      {[](KoFileWriter& w) { w.print("a", "b"); }, "ab"},
      {[](KoFileWriter& w) { w.print(); }, ""},
      {[](KoFileWriter& w) { w.print("a\nb"); }, "a\nb"},
      {[](KoFileWriter& w) { w.print("\xE2\x82\xAC"); }, "\x80"},
      {[](KoFileWriter& w) { w.print("\xC4\x81"); }, "?"},
      {[](KoFileWriter& w) { w.print(Num(7), std::string("x")); }, " 7 x"},
  };
  for (const Case& c : cases) {
    {
      // The inner scope closes the writer, and so flushes it, before the bytes are read. Opening
      // without append empties the file, so no case sees the one before.
      KoFileWriter w(path());
      c.print(w);
    }
    EXPECT_EQ(bytes(), std::string(c.line) + "\r\n") << c.line;
  }
}

TEST_F(FileTest, WriterFailuresReachTheCaller) {
  KoFileWriter w(path());
  w.print("kept");
  // The 1 is formed before the infinity fails, yet nothing of it may reach the file, because the
  // line is written only once it is complete.
  EXPECT_THROW(w.print(1, std::numeric_limits<double>::infinity()), OverflowError);
  EXPECT_THROW(w.print(std::numeric_limits<double>::quiet_NaN()), ValueError);
  w.close();
  w.close();  // a second close does nothing
  EXPECT_THROW(w.print(1), IOError);
  EXPECT_EQ(bytes(), "kept\r\n");  // the failed prints wrote nothing
  EXPECT_THROW(KoFileWriter((dir_ / "missing" / "x.txt").string()), IOError);
}

TEST_F(FileTest, WriterScopeClosesAlsoOnFailureAndAppendKeepsContent) {
  try {
    // Unwinding destroys the writer before the handler runs, so the line is in the file by the
    // time it is compared.
    KoFileWriter w(path());
    w.print("first");
    throw std::runtime_error("failure inside the scope");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(bytes(), "first\r\n");
  {
    KoFileWriter w(path(), true);
    w.print(2);
  }
  EXPECT_EQ(bytes(), "first\r\n 2 \r\n");
  { KoFileWriter w(path()); }
  EXPECT_EQ(bytes(), "");
}

TEST_F(FileTest, ReaderSplitsLinesAtCrLfCrOrLf) {
  // CR then LF is one line end, but LF then CR is two, so "a\n\rb" has an empty line in the
  // middle.
  struct Case {
    const char* content;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\rb", {"a", "", "b"}},
      {"a\n\rb", {"a", "", "b"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},  // no empty line after the last line end
      {"last", {"last"}},
      {"", {}},
  };
  for (const Case& c : cases) {
    KoFileReader r(with_bytes(c.content));
    std::vector<std::string> lines;
    while (!r.eof()) lines.push_back(r.line_input());
    EXPECT_EQ(lines, c.lines) << c.content;
    EXPECT_EQ(r.line_input(), "");
    EXPECT_TRUE(SameNum(r.input_num(), 0));
    EXPECT_EQ(r.input_str(), "");
  }
}

TEST_F(FileTest, ReaderFieldsAndLinesMix) {
  // One reader goes through all the content, so each expectation starts where the one before it
  // left off; a changed read shifts those that follow.
  KoFileReader r(
      with_bytes(" 5 \r\n-2.5 \r\n2,5\r\n  abc  ,def\r\na,,b\r\n1,abc\r\n"
                 "\"Smith, John\" , 42\r\n\"  ab\"\r\n\"a\"\"b\"\r\n\"x\"y,z\r\n"
                 "   \r\n 7 "));
  EXPECT_TRUE(SameNum(r.input_num(), 5));
  EXPECT_EQ(r.pos(), 5u);  // at the start of the next line
  EXPECT_TRUE(SameNum(r.input_num(), -2.5));
  // A comma separates fields and is no decimal point, so "2,5" gives 2 and then 5.
  EXPECT_TRUE(SameNum(r.input_num(), 2));
  EXPECT_TRUE(SameNum(r.input_num(), 5));
  EXPECT_EQ(r.input_str(), "abc");
  EXPECT_EQ(r.input_str(), "def");
  EXPECT_EQ(r.input_str(), "a");
  EXPECT_EQ(r.input_str(), "");
  EXPECT_EQ(r.input_str(), "b");
  EXPECT_TRUE(SameNum(r.input_num(), 1));
  // The number took its comma with it, so the line read gives only what follows.
  EXPECT_EQ(r.line_input(), "abc");
  // Inside quotes the comma is text; the blank between the closing quote and the next comma is
  // skipped with the delimiter.
  EXPECT_EQ(r.input_str(), "Smith, John");
  EXPECT_TRUE(SameNum(r.input_num(), 42));
  EXPECT_EQ(r.input_str(), "  ab");
  EXPECT_EQ(r.input_str(), "a");  // two quotes in a row end one field and open the next
  EXPECT_EQ(r.input_str(), "b");
  EXPECT_EQ(r.input_str(), "x");
  EXPECT_EQ(r.input_str(), "y");
  EXPECT_EQ(r.input_str(), "z");
  EXPECT_EQ(r.input_str(), "");  // a line of blanks is one empty field
  EXPECT_TRUE(SameNum(r.input_num(), 7));
  EXPECT_TRUE(r.eof());
}

TEST_F(FileTest, ReaderLinesKeepWhatFieldsTrim) {
  KoFileReader r(with_bytes(" 5 \r\na,b\r\nx\xA0\r\nx\xA0\r\n\x81\x80\r\n\xEF\xBB\xBFz"));
  EXPECT_EQ(r.line_input(), " 5 ");
  EXPECT_EQ(r.line_input(), "a,b");
  // The content holds this line twice, once for each way of reading.
  EXPECT_EQ(r.input_str(), "x");           // a no-break space is trimmed from a field
  EXPECT_EQ(r.line_input(), "x\xC2\xA0");  // but kept in a line
  EXPECT_EQ(r.line_input(), "\xEF\xBF\xBD\xE2\x82\xAC");
  EXPECT_EQ(r.line_input(), "\xC3\xAF\xC2\xBB\xC2\xBFz");  // a byte-order mark is three characters
}

TEST_F(FileTest, ReaderUnclosedQuoteTakesTheRestOfTheFile) {
  KoFileReader r(with_bytes("\"open\r\nsecond, line\r\n"));
  EXPECT_EQ(r.input_str(), "open\r\nsecond, line\r\n");
  EXPECT_TRUE(r.eof());
  EXPECT_THROW(KoFileReader(path("missing")), IOError);
}

// A saved game of a late game is a megabyte, far more than one block of the disk.
TEST_F(FileTest, ReaderTakesALargeFileWhole) {
  std::string content;
  // This makes 348,890 bytes. A file cut short would show in the size and also as zeros where
  // numbers are due.
  for (int i = 0; i < 40000; ++i) content += " " + std::to_string(i) + " \r\n";
  KoFileReader r(with_bytes(content));
  EXPECT_EQ(r.size(), content.size());
  for (int i = 0; i < 40000; ++i) ASSERT_TRUE(SameNum(r.input_num(), i)) << i;
  EXPECT_TRUE(r.eof());
}

TEST_F(FileTest, WrittenValuesReadBack) {
  {
    KoFileWriter w(path());
    w.print(5);
    w.print(10.1);
    w.print(-3);
    w.print("a,b");
    w.print(1e16);
    w.print("\xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
  }
  KoFileReader r(path());
  EXPECT_TRUE(SameNum(r.input_num(), 5));
  EXPECT_TRUE(SameNum(r.input_num(), 10.1));
  EXPECT_TRUE(SameNum(r.input_num(), -3));
  // The text was written without quotes, so input_str would stop at the comma and give "a"; a line
  // read gets it whole.
  EXPECT_EQ(r.line_input(), "a,b");
  EXPECT_TRUE(SameNum(r.input_num(), 1e16));
  EXPECT_EQ(r.line_input(), "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC");
  EXPECT_TRUE(r.eof());
}

}  // namespace
}  // namespace retrokit
