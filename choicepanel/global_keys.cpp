// The intro and the global keys: zoom, the review log, display mode, menu voice, music volume,
// chat, radio, speech rate and speech output. They act alike on the board and in every menu.
#include <map>

#include "choicepanel/key_rows.h"
#include "choicepanel/virtual_keys.h"
#include "game/game.h"
#include "retrokit/text.h"
#include "speech/speech_engine.h"

namespace keys {

using retrokit::cat;

namespace {

constexpr int ZOOM_TOP = 5;
constexpr int REVIEW_LAST = 999;

const std::map<int, const char*> DISPLAY_MODES = {
    {0, "Graphics off"},
    {1, "Basic graphics"},
    {2, "Detailed graphics"},
    {3, "Stretched detailed graphics"},
};

const std::map<int, const char*> MENU_VOICES = {
    {0, "Voiced menus"},
    {1, "Voice and synth menus"},
    {2, "Synth menus"},
};

const std::map<int, const char*> CHANNELS = {
    {1, "English chat."},    {2, "Spanish chat."},
    {3, "Turkish chat."},    {4, "Chinese chat."},
    {5, "Portuguese chat."}, {6, "Thai chat."},
    {7, "German chat."},     {8, "Arabic chat."},
    {9, "Czech chat."},      {10, "Danish chat."},
    {11, "Japanese chat."},  {12, "French chat."},
    {13, "Dutch chat."},     {14, "Lithuanian chat."},
    {15, "Italian chat."},   {16, "Mongolian chat."},
    {17, "Russian chat."},   {79, "Klingon chat. Just kidding, this one is Miscellaneous too."},
};

const std::map<int, const char*> RADIO_MODES = {
    {0, "Radio on"},
    {1, "Filtered radio (whispers, friends, clan, and team)"},
    {2, "Battle radio (whispers, clan, and team)"},
    {3, "Friend radio (whispers and friends)"},
    {4, "Private radio (whispers only)"},
    {5, "Radio off"},
};

// Speaks the name a setting's value has; a value with no name (only a damaged settings file
// gives one) is not spoken.
void say_name(Game& g, const std::map<int, const char*>& names, const Num& value) {
  if (value.is_real()) return;
  auto it = names.find(static_cast<int>(value.raw_int()));
  if (it != names.end()) g.sayit(it->second);
}

// A line of the review log; a position outside it (a damaged saved game) reads as empty.
const std::string& review_line(const Game& g, const Num& n) {
  static const std::string none;
  if (n < 1 || n > REVIEW_LAST || n.is_real()) return none;
  return g.review[n];
}

}  // namespace

After end_intro(Game& g, int keycode, int) {
  if (keycode == VK_ESCAPE || keycode == VK_RETURN || keycode == VK_SPACE) {
    g.introsound = 0;
    try {
      g.m_dsbuffer.at(0).Stop();
    } catch (...) {
      // A missing or failing intro sound must not keep the player in the intro.
    }
  }
  return After::End;
}

After silence(Game& g, int, int) {
  g.sayit("");
  return After::End;
}

After zoom(Game& g, int keycode, int) {
  const Num before = g.zoomlevel;
  g.zoomlevel += (keycode == VK_OEM_PLUS || keycode == VK_ADD) ? 1 : -1;
  if (g.zoomlevel < 0) g.zoomlevel = 0;
  if (g.zoomlevel > ZOOM_TOP) g.zoomlevel = ZOOM_TOP;
  if (g.zoomlevel == 0) {
    g.sayit("Zoomed all the way out.");
  } else if (g.zoomlevel == ZOOM_TOP) {
    g.sayit("Zoomed all the way in.");
  } else {
    g.sayit(cat("Zoom ", g.zoomlevel, " of 5."));
  }
  if (g.zoomlevel != before) g.saveprogress();
  return After::End;
}

// The right bracket goes back in time (entry 1 is the newest line), the left one forward;
// with Shift by ten lines. Any other mask repeats the line read now.
After read_review(Game& g, int keycode, int shift) {
  const bool back = keycode == VK_OEM_6;
  if (!back && shift == MASK_NONE && g.reviewingpast > 0) g.reviewingpast -= 1;
  if (back && shift == MASK_NONE && g.reviewingpast < REVIEW_LAST &&
      !review_line(g, g.reviewingpast + 1).empty())
    g.reviewingpast += 1;
  if (!back && shift == MASK_SHIFT && g.reviewingpast > 0) g.reviewingpast -= 10;
  if (back && shift == MASK_SHIFT && g.reviewingpast < REVIEW_LAST) {
    for (int step = 0; step < 10; ++step) {
      if (g.reviewingpast >= REVIEW_LAST || review_line(g, g.reviewingpast + 1).empty()) break;
      g.reviewingpast += 1;
    }
  }
  if (g.reviewingpast > REVIEW_LAST) g.reviewingpast = REVIEW_LAST;
  if (g.reviewingpast < 0) g.reviewingpast = 0;
  if (g.reviewingpast > 0) {
    g.sayit(cat("Rev ", g.reviewingpast, ", ", review_line(g, g.reviewingpast)), 1);
  } else {
    g.sayit("", 1);
  }
  return After::End;
}

After next_display_mode(Game& g, int, int) {
  g.graphics += 1;
  if (g.graphics == 4) g.graphics = 0;
  g.form.cls();
  say_name(g, DISPLAY_MODES, g.graphics);
  g.saveprogress();
  g.drawscreen();
  return After::End;
}

After next_menu_voice(Game& g, int, int) {
  g.menusettings += 1;
  if (g.menusettings >= 3) g.menusettings = 0;
  say_name(g, MENU_VOICES, g.menusettings);
  g.saveprogress();
  return After::End;
}

// Never down to 0: from 5 Page Down gives 1, so the music is never silenced by a key.
After music_volume(Game& g, int keycode, int) {
  g.musicvolume += keycode == VK_PRIOR ? 5 : -5;
  if (g.musicvolume > 100) g.musicvolume = 100;
  if (g.musicvolume < 1) g.musicvolume = 1;
  g.sayit(cat("Music volume ", g.musicvolume, "%."));
  if (g.music) g.music->musicvolume = g.musicvolume;
  g.mp3setvolume(0, Num(-5000.0) - (g.musicvolume / 100) * Num(-5000.0));
  g.saveprogress();
  return After::End;
}

After chat_line(Game& g, int keycode, int) {
  if (keycode == VK_OEM_COMMA) {
    g.selectedchat -= 1;
    if (g.selectedchat < 1) g.selectedchat = 1;
    g.sayit(g.pastchat[g.selectedchat], 1);
  } else {
    g.selectedchat += 1;
    if (g.selectedchat > 30) g.selectedchat = 30;
  }
  return After::End;
}

After chat_channel(Game& g, int keycode, int) {
  // Each key wraps only at its own end, so a channel beyond 99 from the settings file walks
  // down from where it is.
  if (keycode == VK_OEM_COMMA) {
    g.channel -= 1;
    if (g.channel < 1) g.channel = 99;
  } else {
    g.channel += 1;
    if (g.channel > 99) g.channel = 1;
  }
  std::string name = "Miscellaneous.";
  if (g.channel.is_whole()) {
    auto it = CHANNELS.find(static_cast<int>(g.channel.raw_int()));
    if (it != CHANNELS.end()) name = it->second;
  }
  play(g, "/sounds/menu/channel.wav");
  g.hold(0.2);
  g.sayit(cat("Channel ", g.channel, ", ", name));
  g.saveprogress();
  return After::End;
}

After next_radio_mode(Game& g, int, int) {
  g.radiomode += 1;
  if (g.radiomode >= 6) g.radiomode = 0;
  say_name(g, RADIO_MODES, g.radiomode);
  g.saveprogress();
  return After::End;
}

After speech_rate(Game& g, int keycode, int) {
  g.sapirate += keycode == VK_PRIOR ? 1 : -1;
  if (g.sapirate > 10) g.sapirate = 10;
  if (g.sapirate < 1) g.sapirate = 1;
  g.speech->set_rate(g.sapirate);
  g.sayit(cat("Sapi rate changed to ", g.sapirate, "."));
  g.saveprogress();
  return After::End;
}

// The outputs cycle voice, window title, screen reader; without a screen reader the voice
// comes back with a word of explanation.
After next_speech_output(Game& g, int, int) {
  g.sapi += 1;
  if (g.sapi == 2) g.sapi = 3;
  if (g.sapi > 3) g.sapi = 0;
  const std::string title = cat("Brenwick's Tidewrack 2 (v", g.version, ")");
  if (g.sapi == 0) {
    g.set_caption(title);
    play(g, "/sounds/Menu/SAPI.wav");
  } else if (g.sapi == 1) {
    play(g, "/sounds/Menu/NVDA.wav");
  } else if (g.sapi == 3 && g.jaws == 1) {
    g.set_caption(title);
    play(g, "/sounds/Menu/JAWS.wav");
  } else if (g.sapi == 3) {
    g.sapi = 0;
    g.set_caption(title);
    g.sayit("Jaws does not seem to be responding, Sapi on.");
  }
  g.saveprogress();
  return After::End;
}

}  // namespace keys
