// retrokit's self-check, a program of its own that the game never runs: a few values of the
// number operations, the text helpers and the random sequence that every game rule rests on.
// It stops at the first check that does not hold, naming it on standard error with status 1,
// and otherwise prints the one line "retrokit self-test passed".
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

#include "retrokit/numbers.h"
#include "retrokit/random.h"
#include "retrokit/text.h"

namespace retrokit {
namespace {

// The same value of the same kind: a whole 2 and a real 2.0 print differently.
bool same(const Num& got, const Num& want) {
  return got.is_whole() == want.is_whole() && got == want;
}

// The states of a fresh generator's first draws, and the value of a draw from its state.
bool draws_from_the_start() {
  const std::uint32_t states[] = {11837123, 8949370, 9722709, 4858052, 5065847, 12997982};
  KoRandom r;
  for (std::uint32_t want : states) {
    const double got = r.rnd();
    if (r.state() != want || got != want / 16777216.0) return false;
  }
  return r.rnd(0.0) == 12997982 / 16777216.0 && r.state() == 12997982;
}

struct Check {
  const char* what;
  std::function<bool()> holds;
};

const Check kChecks[] = {
    {"vint(3.7) is 3", [] { return same(vint(3.7), Num(3)); }},
    {"vint(-3.1) is -4", [] { return same(vint(-3.1), Num(-4)); }},
    {"fix(-3.9) is -3", [] { return same(fix(-3.9), Num(-3)); }},
    {"vround(2.5) is 2", [] { return same(vround(2.5), Num(2)); }},
    {"vround(3.5) is 4", [] { return same(vround(3.5), Num(4)); }},
    {"val(\" 12 \") is the whole 12", [] { return same(val(" 12 "), Num(12)); }},
    {"val(\"3.5x\") is 3.5", [] { return same(val("3.5x"), Num(3.5)); }},
    {"val(\"abc\") is the whole 0", [] { return same(val("abc"), Num(0)); }},
    {"left(\"hello\", 2) is \"he\"", [] { return left("hello", 2) == "he"; }},
    {"right(\"hello\", 3) is \"llo\"", [] { return right("hello", 3) == "llo"; }},
    {"mid(\"hello\", 2, 3) is \"ell\"", [] { return mid("hello", 2, 3) == "ell"; }},
    {"instr(1, \"hello\", \"ll\") is 3", [] { return instr(1, "hello", "ll") == 3; }},
    {"replace(\"a,b,c\", \",\", \".\") is \"a.b.c\"",
     [] { return replace("a,b,c", ",", ".") == "a.b.c"; }},
    {"ko_str(5) is \" 5\"", [] { return ko_str(5) == " 5"; }},
    {"cat(\"x=\", 5, \" y=\", 2.5) is \"x=5 y=2.5\"",
     [] { return cat("x=", 5, " y=", 2.5) == "x=5 y=2.5"; }},
    {"a fresh generator's first six draws, and rnd(0) repeating the last", draws_from_the_start},
    {"rnd(-1) reseeds to draw 0.2240070104598999",
     [] { return KoRandom().rnd(-1.0) == 0.2240070104598999; }},
    {"randomize(42) on a fresh generator gives the state 0x404500",
     [] {
       KoRandom r;
       r.randomize(42.0);
       return r.state() == 0x404500u;
     }},
};

}  // namespace

int _self_test() {
  for (const Check& check : kChecks) {
    bool held = false;
    try {
      held = check.holds();
    } catch (...) {
    }
    if (!held) {
      std::fprintf(stderr, "retrokit self-test failed: %s\n", check.what);
      return 1;
    }
  }
  std::puts("retrokit self-test passed");
  return 0;
}

}  // namespace retrokit

int main() {
  return retrokit::_self_test();
}
