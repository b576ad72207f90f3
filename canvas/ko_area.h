#pragma once
// KoArea: a rectangle of a picture in whole pixels, as the canvas and the board keep them.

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
