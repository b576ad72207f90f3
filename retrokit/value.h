#pragma once
// Value: any one of the five kinds the text and number helpers accept: absent, boolean,
// number (whole or real, see num.h) and text. Texts are UTF-8 and the helpers count code
// points, not bytes.
#include <string>
#include <type_traits>
#include <variant>

#include "retrokit/num.h"

namespace retrokit {

struct Absent {
  friend bool operator==(Absent, Absent) { return true; }
};
inline constexpr Absent absent{};

class Value {
 public:
  Value() : v_(Absent{}) {}
  Value(Absent) : v_(Absent{}) {}               // NOLINT
  Value(const Num& n) : v_(n) {}                // NOLINT
  Value(double d) : v_(Num(d)) {}               // NOLINT
  Value(const std::string& s) : v_(s) {}        // NOLINT
  Value(std::string&& s) : v_(std::move(s)) {}  // NOLINT
  Value(const char* s) : v_(std::string(s)) {}  // NOLINT
  template <typename T,
            typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value,
                                    int>::type = 0>
  Value(T v) : v_(Num(v)) {}  // NOLINT
  template <typename T, typename std::enable_if<std::is_same<T, bool>::value, int>::type = 0>
  Value(T b) : v_(b) {}  // NOLINT

  bool is_absent() const { return std::holds_alternative<Absent>(v_); }
  bool is_bool() const { return std::holds_alternative<bool>(v_); }
  bool is_num() const { return std::holds_alternative<Num>(v_); }
  bool is_text() const { return std::holds_alternative<std::string>(v_); }

  bool as_bool() const { return std::get<bool>(v_); }
  const Num& as_num() const { return std::get<Num>(v_); }
  const std::string& as_text() const { return std::get<std::string>(v_); }

 private:
  std::variant<Absent, bool, Num, std::string> v_;
};

}  // namespace retrokit
