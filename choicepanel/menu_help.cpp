// The help topics: each topic opens in the reading window; the credits are a recording.
#include "choicepanel/menu_blocks.h"
#include "choicepanel/menu_texts.h"
#include "game/game.h"
#include "retrokit/text.h"

namespace menublocks {

namespace {

void show_topic(Game& g, int n) {
  const std::vector<std::string>& paragraphs = menutexts::help_topic(n);
  g.storylabel.text = "";
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // Each paragraph is translated alone; the last one of the long story has no blank line.
    const bool last_of_story = n == 10 && i + 1 == paragraphs.size();
    g.storylabel.text = retrokit::cat(g.storylabel.text, g.translate(paragraphs[i]),
                                      last_of_story ? "" : "\r\n\r\n");
  }
  g.storylabel.visible = true;
  g.storylabel.setfocus();
  g.doevents();
}

}  // namespace

void help_topics(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  if (key == KEY_ESCAPE) {
    g.cycletype = MAIN_MENU;
    play00(g, "/sounds/Menu/previous.wav");
    g.newsong("menu.mp3");
    return;
  }
  g.cycleme(key, mask, 11);
  const int n = static_cast<int>(g.cyclechoice.whole_value());
  if (key != KEY_ENTER) {
    g.sayit(menutexts::entry(menutexts::HELP_TITLES, n), 1);
    return;
  }
  if (n == 11) {
    play00(g, "/sounds/Menu/credits.wav");
    return;
  }
  show_topic(g, n);
}

}  // namespace menublocks
