// The review log: the last 999 reports of rivals and raids, newest at line 1.
#include "game/game.h"

namespace {
constexpr int kReviewLines = 999;
}

void TextMixin::intoreview(const std::string& tempm) {
  if (tempm.empty()) return;
  Game& g = self();
  for (int n = kReviewLines; n >= 2; --n) g.review[n] = g.review[n - 1];
  g.review[1] = tempm;
  // A player looking back stays on the line being heard, which has just moved one place older;
  // on the newest line (1) they now hear the line just added.
  if (g.reviewingpast > retrokit::Num(1)) {
    g.reviewingpast += 1;
    if (g.reviewingpast > retrokit::Num(kReviewLines)) g.reviewingpast = kReviewLines;
  }
}
