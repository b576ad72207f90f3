// The audio module: finding the player's sound files, loudness and position, and music.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "audio/sound_path.h"
#include "game/testing/headless_game.h"

using retrokit::Num;

namespace {

void touch(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << "RIFF";
}

std::string debug_log(HeadlessGame& g) {
  std::ifstream in(g->app + "/debuglog.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

TEST(SoundPath, FindsAFileWhateverItsCaseAndSeparators) {
  HeadlessGame g;
  const std::string app = g->app;
  touch(app + "/sounds/Menu/arrowV.wav");
  touch(app + "/sounds/take/Chop.WAV");
  touch(app + "/menu/title.mp3");
  touch(app + "/music/menu.mp3");
  struct Case {
    std::string written;
    std::string found;
  };
  const std::vector<Case> cases = {
      {app + "/sounds/Menu/arrowV.wav", app + "/sounds/Menu/arrowV.wav"},
      {app + "/sounds/menu/arrowV.wav", app + "/sounds/Menu/arrowV.wav"},
      {app + "\\sounds\\MENU\\ARROWV.wav", app + "/sounds/Menu/arrowV.wav"},
      {app + "\\sounds\\take\\chop.wav", app + "/sounds/take/Chop.WAV"},
      {app + "/sounds//menu/arrowV.wav", app + "/sounds/Menu/arrowV.wav"},
      // The title track is named from the music folder.
      {app + "/music//../menu/title.mp3", app + "/menu/title.mp3"},
      {"sounds/menu/arrowv.wav", app + "/sounds/Menu/arrowV.wav"},
      {app + "/sounds/menu/wrapV.wav", ""},
      {app + "/sounds/menu", ""},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.written);
    EXPECT_EQ(find_sound_file(c.written, app), c.found);
  }
}

TEST(Sound, PlaysWhatTheGameWroteAndNotesAMissingFileOnce) {
  HeadlessGame g;
  g->audio_init(g->app);
  touch(g->app + "/sounds/Menu/previous.wav");
  g->makesound(g->app + "/sounds/menu/previous.wav");
  EXPECT_EQ(g.audio->last_file, g->app + "/sounds/Menu/previous.wav");
  g->makesound(g->app + "/sounds/menu/none.wav", 0, 0, 0);
  g->makesound(g->app + "/sounds/menu/none.wav");
  EXPECT_EQ(g.audio->last_file, "");
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"SOUND " + g->app + "/sounds/menu/previous.wav",
                                      "SOUND " + g->app + "/sounds/menu/none.wav",
                                      "SOUND " + g->app + "/sounds/menu/none.wav"}));
  EXPECT_EQ(debug_log(g), "Sound file not found: " + g->app + "/sounds/menu/none.wav\r\n");
}

TEST(Sound, LoudnessAndPositionAreHundredthsOfADecibel) {
  struct Case {
    int loudness;
    int position;
    double left;
    double right;
  };
  const std::vector<Case> cases = {
      {0, 0, 1.0, 1.0},
      {-500, 0, 0.5623, 0.5623},      // above
      {-250, -1000, 0.7499, 0.2371},  // to the left: 2.5 dB down, 10 more on the right
      {-250, 1000, 0.2371, 0.7499},   // to the right
      {-5000, 0, 0.0, 0.0},
      {300, 0, 1.0, 1.0},  // never louder than the file
  };
  HeadlessGame g;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.loudness) + " " + std::to_string(c.position));
    g->makesound("x.wav", c.loudness, c.position);
    EXPECT_NEAR(g.audio->last_left, c.left, 1e-3);
    EXPECT_NEAR(g.audio->last_right, c.right, 1e-3);
  }
}

TEST(Music, ATrackPlayedOnceIsTheIntroSoundAndLoopingTracksKeepGoing) {
  HeadlessGame g;
  g->audio_init(g->app);
  g->newsong("menu.mp3");
  EXPECT_EQ(g->music->musicloaded[0], "menu.mp3");
  EXPECT_TRUE(g->m_dsbuffer.empty());

  g->newsong("/../menu/story1.mp3", 100);
  EXPECT_EQ(g->music->musicloaded[0], "");
  ASSERT_EQ(g->m_dsbuffer.size(), 1u);
  g->m_dsbuffer[0].Stop();
  g->m_dsbuffer[0].Stop();  // already over: nothing more

  g->newsong("surface.mp3");
  g->m_dsbuffer[0].Stop();  // the looping track is not the intro sound
  g->mp3loop(0);            // still playing: left alone
  g.audio->song_ran_out();
  g->mp3loop(0);
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"SONG menu.mp3", "SONG /../menu/story1.mp3 ONCE", "SONG STOP",
                                      "SONG surface.mp3", "SONG surface.mp3"}));
}

TEST(Music, VolumeFollowsTheSettingAndMuteSilencesIt) {
  HeadlessGame g;
  g->audio_init(g->app);
  g->music->musicvolume = 100;
  g->newsong("menu.mp3");
  EXPECT_NEAR(g.audio->song_volume, 1.0, 1e-9);
  g->mp3setvolume(0, Num(-750.0));
  EXPECT_NEAR(g.audio->song_volume, 0.4217, 1e-3);
  g->mp3setvolume(0, Num(-5000.0));
  EXPECT_EQ(g.audio->song_volume, 0.0);
  g->music->mutemusic = 1;
  g->mp3setvolume(0, Num(0.0));
  EXPECT_EQ(g.audio->song_volume, 0.0);
}

TEST(Sound, ACellSoundsByItsKindAndLayer) {
  HeadlessGame g;
  g->tile[1][3][4] = 31.0;
  g->dirt[1][3][4] = -6.1;
  g->playtile(1, 3, 4, 1);
  g->playtile(1, 3, 4, 2);
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"SOUND " + g->app + "/sounds/terrain/tile31.wav",
                                      "SOUND " + g->app + "/sounds/terrain/dirt0.wav"}));
}
