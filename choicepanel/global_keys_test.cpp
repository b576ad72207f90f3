// The intro and the global keys, heard end to end. They act alike on the board and in menus.
#include <gtest/gtest.h>

#include "choicepanel/testing/keys_fixture.h"
#include "speech/speech_engine.h"

using retrokit::Num;
using Heard = std::vector<std::string>;

namespace {

// Passed as the second argument of press, the mask of the keys held down. Leaving the argument
// out, or giving 0, means a bare key.
const int SHIFT = MASK_SHIFT;
const int CTRL = MASK_CTRL;

}  // namespace

// While introsound is above 0, end_intro takes the key and ends its handling, whatever the key is,
// but only Escape, Enter and Space clear the counter. The test goes through the intro twice: first
// with no sound loaded, then with a song that has to be stopped.
TEST_F(KeysTest, TheIntroSwallowsKeysUntilEscapeEnterOrSpace) {
  g->introsound = 30;
  press(VK_HOME);
  press('Z');
  EXPECT_EQ(heard(), Heard{});
  // Home would have moved graphics from 0 to 1 had it reached next_display_mode, so 0 shows that
  // the key was swallowed and not merely left unspoken.
  EXPECT_EQ(g->graphics, 0);
  press(VK_SPACE);  // no intro sound to stop: no matter
  // end_intro sets introsound to 0 before it tries to stop the sound, and catches whatever the
  // stop throws, so the intro ends even with nothing to stop.
  EXPECT_EQ(g->introsound, 0);
  EXPECT_EQ(heard(), Heard{});

  // Gives the intro a song, so that the stop has something to act on. The heard() after it drops
  // the lines that starting the song leaves, or they would stand before SONG STOP below.
  g->newsong("/../menu/title.mp3", 100);
  heard();
  g->introsound = 30;
  // Ctrl is held on purpose: end_intro ignores the mask, so a modifier must not keep the player in
  // the intro.
  press(VK_ESCAPE, CTRL);
  EXPECT_EQ(heard(), (Heard{"SONG STOP"}));
  EXPECT_EQ(g->introsound, 0);
  // The Escape that ends the intro is used up by it and must not go on to open a menu.
  EXPECT_EQ(g->cycletype, 0);
}

// silence works by speaking an empty text, so the expected line is the tag with nothing behind it.
// The space at its end is part of the match.
TEST_F(KeysTest, CtrlSilencesSpeech) {
  press(VK_CONTROL, CTRL);
  EXPECT_EQ(heard(), (Heard{"SAY 0 "}));
}

// zoom adds 1 for either plus key and takes 1 off for any other key it gets, then clamps to 0..5.
// From 5, plus gives 6 and comes back to 5; from 0, minus gives -1 and comes back to 0. Both ends
// are still spoken when the level does not move.
TEST_F(KeysTest, ZoomKeysStayWithinTheLevels) {
  struct Case {
    // shift is varied in the last two rows to show that zoom acts the same under Shift and Ctrl.
    int from, key, shift, to;
    std::string said;
  } cases[] = {
      {5, VK_OEM_PLUS, 0, 5, "Zoomed all the way in."},
      {1, VK_OEM_MINUS, 0, 0, "Zoomed all the way out."},
      {0, VK_SUBTRACT, 0, 0, "Zoomed all the way out."},
      {2, VK_OEM_PLUS, SHIFT, 3, "Zoom 3 of 5."},
      {3, VK_ADD, CTRL, 4, "Zoom 4 of 5."},
  };
  // The level is written straight into the game for each row, so no row depends on the one before
  // it.
  for (const Case& c : cases) {
    g->zoomlevel = c.from;
    press(c.key, c.shift);
    EXPECT_EQ(g->zoomlevel, c.to) << c.from << " key " << c.key;
    EXPECT_EQ(heard(), Heard{"SAY 0 " + c.said});
  }
}

// Position 0 means no line is being read and speaks an empty text; entry 1 is the newest line.
// Going back stops before the first empty entry, going forward stops at 0, and every key press
// ends in a clamp to 0..999.
TEST_F(KeysTest, BracketsReadTheReviewLog) {
  struct Case {
    int lines, from, key, shift, to;
    std::string said;
  } cases[] = {
      {0, 0, VK_OEM_6, 0, 0, ""},
      {3, 3, VK_OEM_6, 0, 3, "Rev 3, line 3"},
      {5, 2, VK_OEM_4, 0, 1, "Rev 1, line 1"},
      {5, 0, VK_OEM_6, SHIFT, 5, "Rev 5, line 5"},
      {20, 0, VK_OEM_6, SHIFT, 10, "Rev 10, line 10"},
      {999, 995, VK_OEM_6, SHIFT, 999, "Rev 999, line 999"},
      {5, 4, VK_OEM_4, SHIFT, 0, ""},
      {5, 2, VK_OEM_6, CTRL, 2, "Rev 2, line 2"},
      // Positions only a damaged saved game holds.
      {5, 1500, VK_OEM_4, 0, 999, "Rev 999, "},
      {5, -3, VK_OEM_6, 0, 0, ""},
  };
  for (const Case& c : cases) {
    // The whole log is rewritten for each row, blanks included, because an empty entry is what
    // marks its end. Otherwise the row with 999 lines would leave text behind for the rows after
    // it, and a step back would run past their last line.
    for (int i = 1; i <= 999; ++i) g->review[i] = i <= c.lines ? "line " + std::to_string(i) : "";
    g->reviewingpast = c.from;
    press(c.key, c.shift);
    EXPECT_EQ(g->reviewingpast, c.to) << c.lines << " lines from " << c.from;
    EXPECT_EQ(heard(), Heard{"SAY 0 " + c.said});
  }
}

// Each step of both cycles has a row, the wraps included: display mode goes from 3 to 4 and so to
// 0, menu voice from 2 to 3 and so to 0. A mode added to either table in global_keys.cpp moves the
// wrap, and the rows here must follow.
TEST_F(KeysTest, HomeAndEndCycleDisplayModeAndMenuVoice) {
  struct Case {
    int key, from, to;
    std::string said;
  } cases[] = {
      {VK_HOME, 3, 0, "Graphics off"},      {VK_HOME, 0, 1, "Basic graphics"},
      {VK_HOME, 1, 2, "Detailed graphics"}, {VK_HOME, 2, 3, "Stretched detailed graphics"},
      {VK_END, 2, 0, "Voiced menus"},       {VK_END, 0, 1, "Voice and synth menus"},
      {VK_END, 1, 2, "Synth menus"},
  };
  for (const Case& c : cases) {
    // A reference, not a copy: the assignment below has to reach the game, and the check after the
    // key press has to read what the key handler wrote.
    Num& setting = c.key == VK_HOME ? g->graphics : g->menusettings;
    setting = c.from;
    press(c.key);
    EXPECT_EQ(setting, c.to);
    // Only the name is expected, so the clearing and redrawing that Home also does must add no
    // line of their own.
    EXPECT_EQ(heard(), Heard{"SAY 0 " + c.said});
  }
}

// Each key moves the volume by 5 and the result is clamped to 1..100: 5 - 5 = 0 becomes 1, and
// from there 1 + 5 = 6, not 5. 100 + 5 comes back to 100.
TEST_F(KeysTest, ShiftPageKeysSetTheMusicVolumeNeverToSilence) {
  // music_volume skips the player object when there is none, but this test reads g->music itself,
  // so the audio must be set up before the loop.
  g->audio_init(g->app);
  struct Case {
    // The order of rows matters at the end: the last one leaves the volume at 100, which the two
    // song_volume checks after the loop start from.
    int from, key, to;
  } cases[] = {{5, VK_NEXT, 1}, {1, VK_PRIOR, 6}, {85, VK_NEXT, 80}, {100, VK_PRIOR, 100}};
  for (const Case& c : cases) {
    g->musicvolume = c.from;
    press(c.key, SHIFT);
    EXPECT_EQ(g->musicvolume, c.to);
    // The volume is held twice, in the game and in the music player, and the key must keep both
    // the same.
    EXPECT_EQ(g->music->musicvolume, c.to);
    EXPECT_EQ(heard(), Heard{"SAY 0 Music volume " + std::to_string(c.to) + "%."});
  }
  // At 100 the level sent is -5000 - 1 * -5000 = 0, which the audio side shows as full volume, 1.
  // One more Page Down makes it 95, the level falls below 0 and song_volume must drop under 1.
  // Only the direction is checked, not the exact curve.
  EXPECT_EQ(g.audio->song_volume, 1);
  press(VK_NEXT, SHIFT);
  EXPECT_LT(g.audio->song_volume, 1);
}

// The rate moves by 1 and is clamped to 1..10. A stored rate of -4 becomes -3 with Page Up and is
// lifted to 1, so one key press brings a value from outside the range back into it.
TEST_F(KeysTest, PageKeysSetTheSpeechRate) {
  struct Case {
    int from, key, to;
  } cases[] = {{1, VK_NEXT, 1}, {10, VK_PRIOR, 10}, {-4, VK_PRIOR, 1}, {5, VK_NEXT, 4}};
  for (const Case& c : cases) {
    g->sapirate = c.from;
    press(c.key);
    EXPECT_EQ(g->sapirate, c.to);
    // The setting alone is not enough: the speech engine must have been given the clamped rate,
    // not the one before clamping.
    EXPECT_EQ(g->speech->rate(), c.to);
    EXPECT_EQ(heard(), Heard{"SAY 0 Sapi rate changed to " + std::to_string(c.to) + "."});
  }
  // With Ctrl or Alt the page keys are no setting keys.
  press(VK_PRIOR, CTRL);
  press(VK_NEXT, MASK_ALT);
  EXPECT_EQ(heard(), Heard{});
  // 4 is what the last row of the loop left, so neither of the two presses changed it.
  EXPECT_EQ(g->sapirate, 4);
}

// next_speech_output steps sapi through 0, 1 and 3, leaving out 2. The test walks the cycle once
// without a screen reader and once with one, and each press starts from the output that the press
// before it, or a direct assignment, left.
TEST_F(KeysTest, TabCyclesTheSpeechOutputs) {
  const std::string title = "TITLE Brenwick's Tidewrack 2 (v2.8e)";
  press(VK_TAB);
  EXPECT_EQ(heard(), (Heard{"SOUND /sounds/Menu/NVDA.wav"}));
  EXPECT_EQ(g->sapi, 1);
  // With sapi at 1 spoken text goes to the window title, so the answer to this key comes as a
  // TITLE line and not as SAY.
  press('Z');
  EXPECT_EQ(heard(), (Heard{"TITLE 2 out of a maximum of 2 workers."}));

  // Without a screen reader the voice comes back.
  press(VK_TAB, SHIFT);
  // The title comes first because output 1 had overwritten it with spoken text. sapi is already 0
  // when the explanation is given, which is why it is a SAY line.
  EXPECT_EQ(heard(), (Heard{title, "SAY 0 Jaws does not seem to be responding, Sapi on."}));
  EXPECT_EQ(g->sapi, 0);

  g->jaws = 1;
  // Put back to 1 so that the next Tab reaches 3 again, this time with jaws set. The Tab after
  // that gives 4, which wraps to 0.
  g->sapi = 1;
  press(VK_TAB);
  EXPECT_EQ(heard(), (Heard{title, "SOUND /sounds/Menu/JAWS.wav"}));
  EXPECT_EQ(g->sapi, 3);
  press(VK_TAB);
  EXPECT_EQ(heard(), (Heard{title, "SOUND /sounds/Menu/SAPI.wav"}));
  EXPECT_EQ(g->sapi, 0);
}

// Comma wraps only below 1 and period only above 99. So 1 goes to 99 and 99 to 1, while 150 with
// comma becomes 149 and is not pulled into range. A channel with no entry in the name table, such
// as 99, is called Miscellaneous.
TEST_F(KeysTest, ChatChannelsRadioModesAndChatLines) {
  struct Case {
    int from, key;
    std::string said;
  } channels[] = {
      {1, VK_OEM_COMMA, "Channel 99, Miscellaneous."},
      {99, VK_OEM_PERIOD, "Channel 1, English chat."},
      {16, VK_OEM_PERIOD, "Channel 17, Russian chat."},
      {78, VK_OEM_PERIOD, "Channel 79, Klingon chat. Just kidding, this one is Miscellaneous too."},
      {150, VK_OEM_COMMA, "Channel 149, Miscellaneous."},
  };
  for (const Case& c : channels) {
    g->channel = c.from;
    press(c.key, SHIFT);
    // The sound must come before the name, so the order in the list is part of the check.
    EXPECT_EQ(heard(), (Heard{"SOUND /sounds/menu/channel.wav", "SAY 0 " + c.said}));
  }

  // The last mode: 5 + 1 = 6 wraps to 0, which is the radio switched on again. The second press
  // then gives 1.
  g->radiomode = 5;
  press(VK_OEM_2, MASK_ALT);
  EXPECT_EQ(heard(), (Heard{"SAY 0 Radio on"}));
  press(VK_OEM_2, MASK_ALT);
  EXPECT_EQ(heard(), (Heard{"SAY 0 Filtered radio (whispers, friends, clan, and team)"}));

  // No chat line is ever written, so comma reads an empty one and period is silent.
  press(VK_OEM_COMMA);
  // The empty line is still spoken, so a SAY line with no text is expected here, while the period
  // key below must give no line at all.
  EXPECT_EQ(heard(), (Heard{"SAY 0 "}));
  // Comma never goes below 1, and period then moves the position to 2 although it speaks nothing.
  EXPECT_EQ(g->selectedchat, 1);
  press(VK_OEM_PERIOD);
  EXPECT_EQ(heard(), Heard{});
  EXPECT_EQ(g->selectedchat, 2);
}

// The global keys must work over an open menu without closing it, moving the choice or changing
// its rows. The menu type, the choice and the rows are therefore compared after a run of such
// keys.
TEST_F(KeysTest, GlobalKeysLeaveAnOpenMenuAsItWas) {
  press('I');
  // Moved off the first row, so that a key which resets the choice would be noticed.
  g->cyclechoice = 2;
  // Kept as a copy taken before the keys. The heard() after it drops what opening the menu left,
  // so that the count below holds only the lines of the six keys.
  const Heard rows = shown_rows();
  heard();
  for (int key : {VK_HOME, VK_END, VK_OEM_PLUS, VK_PRIOR, VK_OEM_6, VK_CONTROL}) press(key);
  // One line for each key. The right bracket and Ctrl may speak an empty text, but that still
  // counts as a line.
  EXPECT_EQ(heard().size(), 6u);
  EXPECT_EQ(g->cycletype, 13);
  EXPECT_EQ(g->cyclechoice, 2);
  EXPECT_EQ(shown_rows(), rows);
}
