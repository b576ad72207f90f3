/*
 * UTF-8 text is decoded to code points, its line breaks are folded to single line feeds, and the
 * result is cut into rows that lookups by line number or position read. The constructor already
 * lays out one row per paragraph, so lookups work before the first measured wrap. Each wrap
 * replaces the rows: earlier line numbers may no longer hold, but positions do.
 */
#include "readerpane/reader_text.h"

#include <algorithm>

namespace {

// Narrower than is_white_space: wrap does not take a no-break space (U+00A0) as a place to break.
bool is_blank(char32_t c) {
  return c == U' ' || c == U'\t';
}

bool is_white_space(char32_t c) {
  return (c >= 0x09 && c <= 0x0D) || (c >= 0x1C && c <= 0x20) || c == 0x85 || c == 0xA0 ||
         c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
         c == 0x205F || c == 0x3000;
}

}  // namespace

std::u32string utf8_to_u32(const std::string& utf8) {
  std::u32string out;
  const std::size_t n = utf8.size();
  for (std::size_t i = 0; i < n;) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    const int extra = c < 0x80 ? 0 : c >= 0xF0 ? 3 : c >= 0xE0 ? 2 : c >= 0xC0 ? 1 : -1;
    bool ok = extra >= 0 && i + extra < n;
    char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
    for (int k = 1; ok && k <= extra; ++k) {
      const auto cc = static_cast<unsigned char>(utf8[i + k]);
      ok = (cc & 0xC0) == 0x80;
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      // A stray or cut-off byte shows as the replacement character.
      out += U'\uFFFD';
      // Just one byte is passed over, so a good character right after a broken sequence is still
      // read: 0xC3 then "b" gives U+FFFD and "b".
      ++i;
      continue;
    }
    out += cp;
    i += extra + 1;
  }
  return out;
}

std::string u32_to_utf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out += static_cast<char>(c);
    } else if (c < 0x800) {
      out += static_cast<char>(0xC0 | (c >> 6));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out += static_cast<char>(0xE0 | (c >> 12));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (c >> 18));
      out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return out;
}

std::u32string trim_white_space(const std::u32string& text) {
  std::size_t first = 0;
  std::size_t last = text.size();
  while (first < last && is_white_space(text[first])) ++first;
  while (last > first && is_white_space(text[last - 1])) --last;
  return text.substr(first, last - first);
}

ReaderText::ReaderText(const std::string& utf8) {
  const std::u32string raw = utf8_to_u32(utf8);
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == U'\r') {
      chars_ += U'\n';
      if (i + 1 < raw.size() && raw[i + 1] == U'\n') ++i;
    } else {
      chars_ += raw[i];
    }
  }
  wrap(0, nullptr);
}

void ReaderText::wrap(int width, const Measure& measure) {
  lines_.clear();
  const int n = size();
  int para = 0;
  for (;;) {
    int end = para;
    while (end < n && chars_[end] != U'\n') ++end;
    int start = para;
    for (;;) {
      const auto width_of = [&](int from, int to) {
        return measure(chars_.substr(from, to - from));
      };
      if (!measure || width <= 0 || width_of(start, end) <= width) {
        lines_.push_back({start, end - start, false});
        break;
      }
      // The longest run from start that fits; widths only grow with the run.
      int lo = start + 1, hi = end;
      // One character is taken even when it does not fit, so start moves forward on every pass and
      // the loop ends.
      int fit = start + 1;
      while (lo <= hi) {
        const int mid = lo + (hi - lo) / 2;
        if (width_of(start, mid) <= width) {
          fit = mid;
          lo = mid + 1;
        } else {
          hi = mid - 1;
        }
      }
      int cut = fit;
      if (is_blank(chars_[fit])) {
        // Blanks at the break hang past the edge, on the upper row.
        while (cut < end && is_blank(chars_[cut])) ++cut;
      } else {
        int back = fit;
        while (back > start && !is_blank(chars_[back - 1])) --back;
        // With room for ten characters, "Goblins took" fits up to 10 and steps back to 8, just
        // after the blank. Reaching start means no blank was found, and the word itself is cut at
        // fit.
        if (back > start) cut = back;
      }
      // Blanks that hang to the paragraph's end leave nothing for another row, so this one counts
      // as ended, not wrapped.
      if (cut >= end) {
        lines_.push_back({start, end - start, false});
        break;
      }
      lines_.push_back({start, cut - start, true});
      start = cut;
    }
    // Tested after the row is stored: empty text still gets one row, and a final line feed is
    // followed by an empty row.
    if (end >= n) break;
    para = end + 1;
  }
}

int ReaderText::line_from_char(int pos) const {
  // Starts rise strictly from row to row, so the row before the first one starting past pos is the
  // one that holds it.
  const auto after = std::upper_bound(lines_.begin(), lines_.end(), pos,
                                      [](int p, const Line& l) { return p < l.start; });
  return after == lines_.begin() ? 0 : static_cast<int>(after - lines_.begin()) - 1;
}

std::u32string ReaderText::line_text(int line) const {
  const Line& l = lines_.at(line);
  return chars_.substr(l.start, l.length);
}
