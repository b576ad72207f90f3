#pragma once
// KoArea: a rectangle of a picture in whole pixels, as the canvas and the board keep them, and
// KoAreas: a few of them apart, for what was drawn in places far from each other.
#include <cstddef>
#include <vector>

// A rectangle of the picture, in pixels; empty while it has no width or no height.
struct KoArea {
  int x = 0, y = 0, w = 0, h = 0;
  bool empty() const { return w <= 0 || h <= 0; }
  // The smallest rectangle that holds both.
  KoArea united(const KoArea& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    const int x1 = x < o.x ? x : o.x, y1 = y < o.y ? y : o.y;
    const int x2 = x + w > o.x + o.w ? x + w : o.x + o.w;
    const int y2 = y + h > o.y + o.h ? y + h : o.y + o.h;
    return KoArea{x1, y1, x2 - x1, y2 - y1};
  }
  // What both hold; empty when they do not meet.
  KoArea met(const KoArea& o) const {
    const int x1 = x > o.x ? x : o.x, y1 = y > o.y ? y : o.y;
    const int x2 = x + w < o.x + o.w ? x + w : o.x + o.w;
    const int y2 = y + h < o.y + o.h ? y + h : o.y + o.h;
    if (x2 <= x1 || y2 <= y1) return KoArea{};
    return KoArea{x1, y1, x2 - x1, y2 - y1};
  }
  bool operator==(const KoArea& o) const { return x == o.x && y == o.y && w == o.w && h == o.h; }
};

// Rectangles that do not overlap, at most MOST of them: a rectangle added merges with those
// it overlaps, and past MOST the two whose union grows least become one. The window is handed
// them apart, so that a tick that redraws both side panels does not copy the board between.
class KoAreas {
 public:
  static constexpr std::size_t MOST = 8;

  void add(const KoArea& area) {
    if (area.empty()) return;
    for (const KoArea& held : parts_) {
      if (held.met(area) == area) return;
    }
    parts_.push_back(area);
    for (;;) {
      if (merge_overlapping()) continue;
      if (parts_.size() <= MOST) return;
      merge_closest();
    }
  }
  const std::vector<KoArea>& parts() const { return parts_; }
  bool empty() const { return parts_.empty(); }
  KoArea whole() const {
    KoArea all;
    for (const KoArea& part : parts_) all = all.united(part);
    return all;
  }
  void clear() { parts_.clear(); }

 private:
  static long long size(const KoArea& a) { return static_cast<long long>(a.w) * a.h; }
  // Merges one overlapping pair; false when none overlap.
  bool merge_overlapping() {
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      for (std::size_t j = i + 1; j < parts_.size(); ++j) {
        if (!parts_[i].met(parts_[j]).empty()) {
          merge(i, j);
          return true;
        }
      }
    }
    return false;
  }
  void merge_closest() {
    std::size_t best_i = 0, best_j = 1;
    long long best = -1;
    for (std::size_t i = 0; i < parts_.size(); ++i) {
      for (std::size_t j = i + 1; j < parts_.size(); ++j) {
        const long long growth =
            size(parts_[i].united(parts_[j])) - size(parts_[i]) - size(parts_[j]);
        if (best < 0 || growth < best) best = growth, best_i = i, best_j = j;
      }
    }
    merge(best_i, best_j);
  }
  void merge(std::size_t i, std::size_t j) {
    parts_[i] = parts_[i].united(parts_[j]);
    parts_.erase(parts_.begin() + static_cast<std::ptrdiff_t>(j));
  }

  std::vector<KoArea> parts_;
};
