// The stories reached so far, each a recorded track the game waits out.
#include "choicepanel/menu_blocks.h"
#include "choicepanel/menu_texts.h"
#include "game/game.h"

namespace menublocks {

void stories_menu(Game& g, int key, int mask) {
  key = title_rewrite(g, key);
  g.cycleme(key, mask, g.stories_unlocked());
  if (key == KEY_ESCAPE) {
    g.cycletype = MAIN_MENU;
    g.cyclechoice = 1;
    play00(g, "/sounds/Menu/previous.wav");
    return;
  }
  const menutexts::Story& story = menutexts::entry(menutexts::STORIES, g.cyclechoice.whole_value());
  if (key != KEY_ENTER) {
    say_fixed(g, story.title, story.clip);
    return;
  }
  g.newsong(story.track, 100);
  g.introsound = story.wait_seconds;
  g._wait_intro();
  g.newsong("menu.mp3");
}

}  // namespace menublocks
