// The sentences that read a job's bracket strings aloud: what it requires (with what the shown
// land lacks, and how long it takes) and what it gives.
#include "game/game.h"
#include "retrokit/numbers.h"
#include "retrokit/text.h"

using retrokit::cat;
using retrokit::instr;
using retrokit::kolen;
using retrokit::left;
using retrokit::Num;
using retrokit::right;
using retrokit::val;
using retrokit::Value;
using retrokit::vint;

namespace {

bool begins(const std::string& s, const std::string& prefix) {
  return left(s, kolen(prefix)) == prefix;
}

// The text after the first occurrence of sep (sep must occur).
std::string after(const std::string& s, const std::string& sep) {
  // The + 1 is there because instr counts from 1: in "BOWx2" the x is at 4, so 5 - 4 - 1 + 1 = 1
  // character, "2", is kept.
  return right(s, kolen(s) - instr(s, sep) - kolen(sep) + 1);
}

// The text before the first occurrence of sep, all of s when it does not occur.
std::string before(const std::string& s, const std::string& sep) {
  const auto at = instr(s, sep);
  return at == 0 ? s : left(s, at - 1);
}

// Cuts the first group off the bracket string, keeping what follows its "]".
void drop_group(std::string& s) {
  // In "[T=3][TIMEx1.5]" the first "]" is at 5 of 15, so the last 10 characters stay. Text without
  // a "]" would come back unchanged and keep a caller looping, so callers check for one first.
  s = right(s, kolen(s) - instr(s, "]"));
}

}  // namespace

// Speaks the groups in string order and compares each item with the stock of the land in
// g.selected. The time is only noted on the way and spoken last, wherever its group stands; a
// later TIMEx group replaces an earlier one.
std::string TextMixin::sayrequirements(const std::string& tempmrequires) {
  Game& g = self();
  const std::string opening = "This job requires ";
  std::string sentence = opening;
  // Stays text until a TIMEx group is read, which is how the is_num test below recognises a job
  // without a time.
  Value minutes = "";
  std::string rest = tempmrequires;
  while (!rest.empty()) {
    if (instr(rest, "]") == 0) break;
    const std::string group = cat(g.nextbracket(rest));
    drop_group(rest);
    if (begins(group, "STAGE=")) continue;
    // Has to be tested before the item branch, which would read "TIMEx1.5" as 1.5 of an item TIME.
    if (begins(group, "TIMEx")) {
      minutes = val(right(group, kolen(group) - 5));
    } else if (begins(group, "T=")) {
      const std::string codes = right(group, kolen(group) - 2);
      // "2/4.1/14.3" gives first "2" and more "4.1/14.3", then second "4.1" and third "14.3". An
      // empty second or third selects the shorter wording below.
      const std::string first = before(codes, "/");
      std::string second;
      std::string third;
      if (instr(codes, "/") > 0) {
        const std::string more = after(codes, "/");
        second = before(more, "/");
        if (instr(more, "/") > 0) third = after(more, "/");
      }
      auto name = [&](const std::string& code) { return tiletype(0, 0, 0, 1, code); };
      if (second.empty()) {
        sentence = cat(sentence, "terrain of ", name(first), ", ");
      } else if (third.empty()) {
        sentence = cat(sentence, "terrain of either ", name(first), " or ", name(second), ", ");
      } else {
        sentence = cat(sentence, "terrain of either ", name(first), ", ", name(second), " or ",
                       name(third), ", ");
      }
    } else if (begins(group, "D=")) {
      sentence = cat(sentence, "underground terrain of ",
                     tiletype(0, 0, 0, 2, right(group, kolen(group) - 2)), ", ");
    } else {
      std::string code = group;
      Num count = 1;
      // Only a small x separates the count, so the capital X of "AXE" stays in the code.
      if (instr(group, "x") > 0) {
        std::string count_text = after(group, "x");
        code = before(group, "x");
        if (begins(count_text, "n")) count_text = "-" + right(count_text, kolen(count_text) - 1);
        count = val(count_text);
      }
      // Nothing is set aside between groups: with 1 stick held, STICKx3 reports a need of 2 and a
      // following STICK still counts as met.
      const Num held = g.hasitem(g.selected, code);
      if (held >= count) {
        sentence = cat(sentence, count, " ", itemname(code, count), ", ");
      } else {
        sentence = cat(sentence, count, " ", itemname(code, count), "(need ", count - held, "), ");
      }
    }
  }
  // Compared before the time is appended, while an untouched opening still means that nothing was
  // listed.
  if (sentence == opening) sentence = "This job requires nothing";
  if (right(sentence, 2) == ", ") sentence = left(sentence, kolen(sentence) - 2);
  sentence += ".  It will take ";
  if (minutes.is_num()) {
    // Always the plural unit words, also for a count of 1.
    Num seconds = vint(minutes.as_num() * 60);
    // 61.5 minutes are 3690 seconds: 1 hour leaves 90, then 1 minute leaves 30. A unit that comes
    // to 0 is not spoken.
    if (seconds >= Num(3600)) {
      const Num hours = vint(seconds / 3600);
      sentence = cat(sentence, hours, " hours ");
      seconds -= hours * 3600;
    }
    if (seconds >= Num(60)) {
      const Num mins = vint(seconds / 60);
      sentence = cat(sentence, mins, " minutes ");
      seconds -= mins * 60;
    }
    if (seconds > Num(0)) sentence = cat(sentence, seconds, " seconds ");
  } else {
    sentence += "no time ";
  }
  return sentence + "to complete.";
}

namespace {

// Joins entries ended by the placeholders "[1]" .. "[n]" into "a, b and c.".
std::string join_entries(std::string list, std::int64_t entries) {
  // For 3 entries "[1]" becomes a comma, "[2]" the "and" and "[3]" the full stop. For a single
  // entry the loop and the "and" step find nothing to replace.
  for (std::int64_t n = 1; n <= entries - 2; ++n) {
    list = retrokit::replace(list, cat("[", n, "]"), ", ");
  }
  list = retrokit::replace(list, cat("[", entries - 1, "]"), " and ");
  return retrokit::replace(list, cat("[", entries, "]"), ".");
}

}  // namespace

// Collects gains and kept tools in two separate lists, so kept tools are spoken after the gains
// whatever their order in the string. Each list numbers its own entries, because the right
// separator is known only once the total is.
std::string TextMixin::saygives(const std::string& tempmgives) const {
  std::string gains;
  std::string keeps;
  std::int64_t gain_entries = 0;
  std::int64_t keep_entries = 0;
  bool terrain_changed = false;
  std::string rest = tempmgives;
  while (!rest.empty()) {
    if (instr(rest, "]") == 0) break;
    std::string group = cat(self().nextbracket(rest));
    drop_group(rest);
    Value chance = 100;
    if (instr(group, "%") > 0) {
      chance = val(before(group, "%"));
      group = after(group, "%");
    }
    const bool certain = chance.as_num() == Num(100);
    // One chance covers every part joined by "+": "3%T=0+HIDE+R.MUTTON" speaks 3% for the hide and
    // again for the mutton.
    while (true) {
      std::string part = group;
      std::string more;
      if (instr(group, "+") > 0) {
        part = before(group, "+");
        more = after(group, "+");
      }
      Value count = 1;
      // A flag rather than a continue, because the parts after the "+" must still be reached at
      // the end of the loop.
      bool skip = false;
      if (instr(part, "x") > 0) {
        std::string count_text = after(part, "x");
        part = before(part, "x");
        // A hyphen always means a range here, so a negative count is written "n2" and gets its
        // minus sign only in the other branch.
        if (instr(count_text, "-") > 0) {
          // A range always takes the plural words, even one that starts at 0.
          count =
              cat("between ", val(before(count_text, "-")), " and ", val(after(count_text, "-")));
        } else {
          if (begins(count_text, "n")) count_text = "-" + right(count_text, kolen(count_text) - 1);
          count = val(count_text);
          skip = count.as_num() == Num(0);
        }
      }
      if (skip) {
        // Nothing of this part is spoken.
      } else if (begins(part, "T=") || begins(part, "D=")) {
        terrain_changed = true;
      } else if (!begins(part, "*")) {
        ++gain_entries;
        if (!certain) gains = cat(gains, chance, "% to get ");
        // A lost worker is spoken as a negative gain; a range is spoken as it stands.
        const Value spoken =
            part == "LOSTPOP" && count.is_num() ? Value(count.as_num() * -1) : count;
        // The words follow count, not spoken: LOSTPOP with count 1 is heard as "-1 worker", in the
        // singular.
        gains = cat(gains, spoken, " ", itemname(part, count), "[", gain_entries, "]");
      } else {
        // The star marks a tool that is kept; it must go before the lookup, since itemname matches
        // codes exactly.
        part = right(part, kolen(part) - 1);
        ++keep_entries;
        keeps = cat(keeps, count, " ", itemname(part, count));
        if (!certain) keeps = cat(keeps, "(", chance, "%)");
        keeps = cat(keeps, "[", keep_entries, "]");
      }
      if (more.empty()) break;
      group = more;
    }
  }
  std::string text;
  if (gain_entries > 0) text = cat("You will gain ", join_entries(gains, gain_entries), "  ");
  if (keep_entries > 0) text = cat(text, "You will keep ", join_entries(keeps, keep_entries), "  ");
  if (terrain_changed) text += "The terrain will be changed.";
  return text;
}
