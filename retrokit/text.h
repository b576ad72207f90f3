#pragma once
// The text helpers the game cuts, searches, measures, converts and joins every message with.
//
// Positions count characters (code points of the UTF-8 text) from 1. A count or position
// outside a text gives "" or 0, never a failure. Texts and numbers mix freely: every helper
// that cuts or measures first turns its argument into text, so left(12345, 2) is "12".
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "retrokit/decimal.h"
#include "retrokit/num.h"
#include "retrokit/numbers.h"
#include "retrokit/value.h"

namespace retrokit {

// ---- The three text forms of a value ------------------------------------------------------

// The text form: "True"/"False", whole numbers as digits, a real without fraction below 1e15
// as a whole number (2.0 gives "2"), other reals in their shortest form, absent as "None".
// NaN and infinity fail.
std::string cstr_variant(const Value& x);
// The plain text form: like the text form, but every real keeps its point (2.0 gives "2.0")
// and NaN and infinity read "nan", "inf", "-inf".
std::string plain_text(const Value& x);
// The signed text form: a blank in front unless the text begins with "-"; any real without
// fraction as a whole number (1e16 gives " 10000000000000000"). NaN and infinity fail.
std::string ko_str(const Value& x);

// ---- Arguments ----------------------------------------------------------------------------

// A count, position or loop bound after whole-number conversion (see to_whole): a real is
// truncated toward zero, a text must hold a whole number.
class Count {
 public:
  template <typename T,
            typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value &&
                                        !std::is_same<T, char>::value,
                                    int>::type = 0>
  Count(T v) : v_(static_cast<std::int64_t>(v)) {}  // NOLINT
  Count(bool b) : v_(b ? 1 : 0) {}                  // NOLINT
  Count(double d) : v_(to_whole(Value(d))) {}       // NOLINT
  Count(const Num& n) : v_(to_whole(Value(n))) {}   // NOLINT
  Count(const Value& v) : v_(to_whole(v)) {}        // NOLINT
  std::int64_t get() const { return v_; }

 private:
  std::int64_t v_;
};

// A count that may be absent (the length of mid); any other value converts as Count does.
class OptCount {
 public:
  template <typename T,
            typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value &&
                                        !std::is_same<T, char>::value,
                                    int>::type = 0>
  OptCount(T v) : v_(static_cast<std::int64_t>(v)) {}  // NOLINT
  OptCount(bool b) : v_(b ? 1 : 0) {}                  // NOLINT
  OptCount(double d) : v_(to_whole(Value(d))) {}       // NOLINT
  OptCount(const Num& n) : v_(to_whole(Value(n))) {}   // NOLINT
  OptCount(Absent) {}                                  // NOLINT
  OptCount(const Value& v) {                           // NOLINT
    if (!v.is_absent()) v_ = to_whole(v);
  }
  const std::optional<std::int64_t>& get() const { return v_; }

 private:
  std::optional<std::int64_t> v_;
};

// A value seen as text: a text is used in place, anything else through its text form (or,
// for the helpers that say so, its plain text form).
enum class TextForm { kText, kPlain };

template <TextForm F>
class BasicTextArg {
 public:
  BasicTextArg(const std::string& s) : view_(s) {}         // NOLINT
  BasicTextArg(const char* s) : view_(s) {}                // NOLINT
  BasicTextArg(std::string_view s) : view_(s) {}           // NOLINT
  BasicTextArg(const Value& v) : absent_(v.is_absent()) {  // NOLINT
    if (v.is_text()) {
      view_ = v.as_text();
    } else {
      own(v);
    }
  }
  BasicTextArg(const Num& n) { own(Value(n)); }  // NOLINT
  template <typename T,
            typename std::enable_if<std::is_arithmetic<T>::value && !std::is_same<T, char>::value,
                                    int>::type = 0>
  BasicTextArg(T v) {  // NOLINT
    own(Value(v));
  }
  BasicTextArg(const BasicTextArg& o) : owned_(o.owned_), absent_(o.absent_) {
    view_ = o.is_owned_ ? std::string_view(owned_) : o.view_;
    is_owned_ = o.is_owned_;
  }
  BasicTextArg& operator=(const BasicTextArg&) = delete;

  std::string_view view() const { return view_; }
  // Whether the argument was the absent value (instr reads that as a missing argument).
  bool absent() const { return absent_; }

 private:
  void own(const Value& v) {
    owned_ = F == TextForm::kText ? cstr_variant(v) : plain_text(v);
    view_ = owned_;
    is_owned_ = true;
  }
  std::string owned_;
  std::string_view view_;
  bool absent_ = false;
  bool is_owned_ = false;
};

using TextArg = BasicTextArg<TextForm::kText>;
using PlainTextArg = BasicTextArg<TextForm::kPlain>;

// ---- Cutting, searching and measuring -----------------------------------------------------

// The first n characters; "" for n <= 0, the whole text when n reaches its length.
std::string left(TextArg s, Count n);
// The last n characters; "" for n <= 0, the whole text when n reaches its length.
std::string right(TextArg s, Count n);
// The characters from position start (below 1 counts as 1), to the end or `length` of them.
// A negative length counts its end back from the end of the text ("hello", 1, -2: "hel").
std::string mid(TextArg s, Count start, OptCount length = absent);

// The position of the first `find` in s at or after position start, 0 when there is none.
// A start of 0 or below counts back from the end. An empty `find` is found at start.
std::int64_t instr(const Value& start, TextArg s, TextArg find);
// From position 1; fails with "instr needs a search string" when find is absent.
std::int64_t instr(TextArg s, TextArg find);

// The position of the last `find` in s that lies wholly within the first `start` characters
// (-1: the whole text; below -1 counts back from the end). s and find must be texts.
std::int64_t instrrev(const Value& s, const Value& find, const Value& start = Value(-1));

// Every occurrence of find, from the left and never overlapping, replaced by repl; all three
// in their plain text forms. An empty find puts repl before every character and after the last.
std::string replace(PlainTextArg s, PlainTextArg find, PlainTextArg repl);

// The plain text form in lower / upper case ("straße" upper-cases to "STRASSE").
std::string lcase(PlainTextArg s);
std::string ucase(PlainTextArg s);

// The number of characters of a text, or of the text form of any other value.
std::int64_t kolen(TextArg x);

// ---- Joining ------------------------------------------------------------------------------

namespace detail {
inline void cat_one(std::string& out, const std::string& s) {
  out += s;
}
inline void cat_one(std::string& out, const char* s) {
  out += s;
}
inline void cat_one(std::string& out, std::string_view s) {
  out += s;
}
inline void cat_one(std::string& out, const Value& v) {
  if (v.is_text()) {
    out += v.as_text();
  } else {
    out += cstr_variant(v);
  }
}
inline void cat_one(std::string& out, const Num& n) {
  out += cstr_variant(Value(n));
}
// A single char would otherwise join as its character code.
void cat_one(std::string& out, char c) = delete;
template <typename T,
          typename std::enable_if<std::is_arithmetic<T>::value && !std::is_same<T, char>::value,
                                  int>::type = 0>
void cat_one(std::string& out, T v) {
  out += cstr_variant(Value(v));
}
}  // namespace detail

// The text forms of all arguments joined with nothing between them; no argument gives "".
template <typename... Args>
std::string cat(const Args&... args) {
  std::string out;
  (detail::cat_one(out, args), ...);
  return out;
}

// ---- Other conversions --------------------------------------------------------------------

// True for any number or boolean, and for a text whose plain form, trimmed, is a real literal:
// optional sign, then inf, infinity or nan in any case, or digits with an optional point and
// exponent; single underscores may stand between digits. Never fails.
bool isnumeric(const Value& x);

// The file-name part of path when it names an existing file that is not a folder, else "".
std::string kodir(const std::string& path);

// The one-character text of code point n (0 to 0x10FFFF; a surrogate fails, as UTF-8 texts
// cannot hold one).
std::string kochr(Count n);
// The code point of the first character of a non-empty text.
std::int64_t koasc(const Value& s);
// n blanks; "" for n <= 0.
std::string kospace(Count n);
// The values of a counted loop from start to stop, both included, in steps of step (not 0):
// for (std::int64_t i : kofor(5, 50000, 5)) ... The values are made as the loop walks them.
class KoFor {
 public:
  class iterator {
   public:
    using value_type = std::int64_t;
    using difference_type = std::ptrdiff_t;
    using pointer = const std::int64_t*;
    using reference = std::int64_t;
    using iterator_category = std::input_iterator_tag;
    iterator(std::int64_t start, std::int64_t step, unsigned __int128 index)
        : start_(start), step_(step), index_(index) {}
    std::int64_t operator*() const {
      return static_cast<std::int64_t>(static_cast<__int128>(start_) +
                                       static_cast<__int128>(index_) * step_);
    }
    iterator& operator++() {
      ++index_;
      return *this;
    }
    bool operator==(const iterator& o) const { return index_ == o.index_; }
    bool operator!=(const iterator& o) const { return index_ != o.index_; }

   private:
    std::int64_t start_, step_;
    unsigned __int128 index_;
  };
  KoFor(std::int64_t start, std::int64_t stop, std::int64_t step);
  iterator begin() const { return iterator(start_, step_, 0); }
  iterator end() const { return iterator(start_, step_, count_); }
  // How many values the loop walks.
  unsigned __int128 size() const { return count_; }
  std::vector<std::int64_t> to_vector() const { return {begin(), end()}; }

 private:
  std::int64_t start_, step_;
  unsigned __int128 count_;
};
KoFor kofor(Count start, Count stop, Count step);

}  // namespace retrokit
