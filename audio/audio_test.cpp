// The audio module: finding the player's sound files, loudness and position, and music.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>

#include "audio/loaded_sounds.h"
#include "audio/mixer_device.h"
#include "audio/sdl_mixer_device.h"
#include "audio/sdl_mixer_output.h"
#include "audio/sound_path.h"
#include "game/testing/headless_game.h"
#include "game/testing/wav_file.h"
#include "retrokit/audio_device_jobs.h"
#include "retrokit/testing_close_clock.h"
#include "retrokit/testing_open_gate.h"

using retrokit::FakeCloseClock;
using retrokit::Num;
using retrokit::OpenGate;

namespace {

void touch(const std::string& path) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << "RIFF";
}

std::string debug_log(HeadlessGame& g) {
  std::ifstream in(g->app + "/debuglog.txt", std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// SDL's output devices as the mixer sees them through its device double: each open takes the
// lowest free number and plays, unless its first write failed before the open returned. The
// output opens it again on a thread of its own; the test reads the devices once the gate has
// seen that done. The double opens SDL_mixer's own device as well (on the dummy driver), so the
// sounds handed to the output are really loaded and mixed.
struct Devices {
  OpenGate gate;
  // Holds the closes, as an audio thread stuck in a write holds SDL's close.
  OpenGate closes;
  // Set by the test once the output is gone: from then on each call into the device must be
  // made by a job the register counts, or SDL's audio could be torn down under it.
  std::atomic<bool> output_gone{false};
  std::atomic<int> calls_uncounted{0};
  enum State { FREE, PLAYING, STOPPED };
  std::array<State, MixerDevice::LAST_DEVICE + 1> state{};
  // The number of the mixer's device while it is open, else 0.
  std::uint32_t mixers = 0;
  int opens = 0;
  // Opens still to come that return only after the device's first write failed.
  int late_opens = 0;

  void lose() { state[mixers] = STOPPED; }
};

class MixerDeviceDouble : public MixerDevice {
 public:
  explicit MixerDeviceDouble(Devices& devices) : d_(devices) {}
  ~MixerDeviceDouble() override {
    called();
    d_.gate.note("gone");
  }
  bool open(int sample_rate, int frames, std::string& error) override {
    called();
    d_.gate.pass();
    if (!mixer_.open(sample_rate, frames, error)) return false;
    ++d_.opens;
    std::uint32_t id = 1;
    while (d_.state[id] != Devices::FREE) ++id;
    d_.state[id] = d_.late_opens > 0 ? Devices::STOPPED : Devices::PLAYING;
    if (d_.late_opens > 0) --d_.late_opens;
    d_.mixers = id;
    d_.gate.note("open");
    return true;
  }
  void close() override {
    called();
    d_.closes.pass();
    mixer_.close();
    d_.state[d_.mixers] = Devices::FREE;
    d_.mixers = 0;
    d_.gate.note("close");
  }
  bool stopped(std::uint32_t id) const override { return d_.state.at(id) != Devices::PLAYING; }

 private:
  void called() {
    if (d_.output_gone && retrokit::audio_device_jobs().running() == 0) ++d_.calls_uncounted;
  }

  Devices& d_;
  SdlMixerDevice mixer_;
};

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

TEST(LoadedSounds, TheLeastRecentlyPlayedGoOnceOverTheBoundButNeverWhilePlaying) {
  std::set<int> playing;
  std::vector<int> released;
  {
    LoadedSounds<int> kept(
        100, [&](int s) { return playing.count(s) > 0; }, [&](int s) { released.push_back(s); });
    kept.keep("a", 1, 40);
    kept.keep("b", 2, 40);
    EXPECT_EQ(kept.find("a"), 1);  // played again: now the most recent
    EXPECT_EQ(kept.find("z"), std::nullopt);
    kept.keep("c", 3, 40);  // past the bound: b, played longest ago, goes
    EXPECT_EQ(released, std::vector<int>{2});
    EXPECT_FALSE(kept.holds("b"));
    EXPECT_EQ(kept.bytes(), 80u);

    playing = {1};
    kept.keep("d", 4, 40);  // a is older but still heard: c goes instead
    EXPECT_EQ(released, (std::vector<int>{2, 3}));
    // A sound larger than the room left is still kept, alone with what is playing.
    kept.keep("e", 5, 90);
    EXPECT_EQ(released, (std::vector<int>{2, 3, 4}));
    EXPECT_TRUE(kept.holds("a"));
    EXPECT_TRUE(kept.holds("e"));
    EXPECT_EQ(kept.bytes(), 130u);
  }
  EXPECT_EQ(released.size(), 5u) << "every sound is let go at the end";
}

// Each path is searched on disk once a run: a file that appears later is not found.
TEST(Sound, APathIsSearchedForOnceARun) {
  HeadlessGame g;
  g->audio_init(g->app);
  g->makesound(g->app + "/sounds/menu/late.wav");
  touch(g->app + "/sounds/menu/late.wav");
  g->makesound(g->app + "/sounds/menu/late.wav");
  EXPECT_EQ(g.audio->last_file, "");
}

// The sound device goes (unplugged, the sound server restarted, a write failed): it is opened
// again at once, the track that was playing starts again, the next sound is heard and none
// from before is played again. A track that had run out or was stopped stays silent.
TEST(SoundDevice, ALostDeviceOpensAgainWithTheTrackThatWasPlaying) {
  struct Case {
    const char* name;
    std::function<void(HeadlessGame&)> before;
    std::vector<std::string> after_loss;
  };
  const std::vector<Case> cases = {
      {"looping track", [](HeadlessGame& g) { g->newsong("surface.mp3"); }, {"SONG surface.mp3"}},
      {"title track",
       [](HeadlessGame& g) { g->newsong("/../menu/title.mp3", 100); },
       {"SONG /../menu/title.mp3 ONCE"}},
      {"title track run out",
       [](HeadlessGame& g) {
         g->newsong("/../menu/title.mp3", 100);
         g.audio->song_ran_out();
       },
       {}},
      {"title track stopped",
       [](HeadlessGame& g) {
         g->newsong("/../menu/title.mp3", 100);
         g->m_dsbuffer[0].Stop();
       },
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessGame g;
    g->audio_init(g->app);
    for (const char* file : {"/sounds/menu/arrowV.wav", "/sounds/menu/wrapV.wav",
                             "/music/surface.mp3", "/menu/title.mp3"})
      touch(g->app + file);
    c.before(g);
    g->makesound(g->app + "/sounds/menu/arrowV.wav");
    g.audio->lose_device();
    g.transcript().clear();
    g->keep_sound_devices();
    g->makesound(g->app + "/sounds/menu/wrapV.wav");
    std::vector<std::string> expected = c.after_loss;
    expected.push_back("SOUND " + g->app + "/sounds/menu/wrapV.wav");
    EXPECT_EQ(g.transcript(), expected);
    EXPECT_EQ(g.audio->opens_tried, 2);
    EXPECT_EQ(debug_log(g), "The sound device was lost.\r\n");
  }
}

// A device that will not open is tried once a second, never at every look; sounds asked for
// meanwhile are dropped, and the track asked for meanwhile starts when the device is back.
TEST(SoundDevice, ADeviceThatWillNotOpenIsTriedOnceASecond) {
  HeadlessGame g;
  g->audio_init(g->app);
  for (const char* file : {"/sounds/menu/arrowV.wav", "/music/menu.mp3", "/music/surface.mp3"})
    touch(g->app + file);
  g->newsong("menu.mp3");
  g.audio->lose_device();
  g.audio->opens_failing = 2;
  g.transcript().clear();
  g->keep_sound_devices();
  g->makesound(g->app + "/sounds/menu/arrowV.wav");
  g->newsong("surface.mp3");
  g->mp3loop(0);
  g.host.fake_clock.advance(999);
  g->keep_sound_devices();
  EXPECT_EQ(g.audio->opens_tried, 2);
  g.host.fake_clock.advance(1);
  g->keep_sound_devices();
  EXPECT_EQ(g.audio->opens_tried, 3);
  EXPECT_TRUE(g.transcript().empty());
  g.host.fake_clock.advance(1000);
  g->keep_sound_devices();
  g->keep_sound_devices();
  EXPECT_EQ(g.audio->opens_tried, 4);
  EXPECT_EQ(g.transcript(), (std::vector<std::string>{"SONG surface.mp3"}));
  EXPECT_EQ(debug_log(g), "The sound device was lost.\r\n");
  // Its return is noted once it has held a second.
  g.host.fake_clock.advance(1000);
  g->keep_sound_devices();
  g.host.fake_clock.advance(5000);
  g->keep_sound_devices();
  EXPECT_EQ(debug_log(g), "The sound device was lost.\r\nThe sound device is back.\r\n");
}

// A wait of the game that takes events answers the removal of a device: during the title
// wait the title track starts again on the device opened in its place.
TEST(SoundDevice, AWaitOfTheGameTakesTheRemovalAndTheDeviceComesBackInIt) {
  HeadlessGame g;
  g->audio_init(g->app);
  g->newsong("/../menu/title.mp3", 100);
  g->introsound = 30;
  g.audio->lose_device();
  SDL_Event removed{};
  removed.type = SDL_AUDIODEVICEREMOVED;
  g.host.event_at(removed, 2000);
  g.host.key_at(SDLK_ESCAPE, 5000);
  g.transcript().clear();
  g->_wait_intro();
  EXPECT_EQ(g.transcript(),
            (std::vector<std::string>{"SONG /../menu/title.mp3 ONCE", "SONG STOP"}));
}

// SDL's audio thread writes as soon as the device opens: on a loaded machine, or with a slow
// sound server, the open returns only after that first write failed, and the device never
// plays. Such a device counts as not opened, at start-up as after a loss: it is tried again a
// second later, and the device is back once one has held for a second.
TEST(SoundDevice, ADeviceThatStoppedBeforeItsOpenReturnedIsTriedAgain) {
  struct Case {
    const char* name;
    bool late_at_start;
    int late_reopens;
    // Opens made by each look, one look every half second from the first.
    std::vector<int> opens;
    std::uint64_t back_at_ms;
  };
  const std::vector<Case> cases = {
      {"at start-up", true, 0, {2, 2, 2, 2, 2, 2, 2}, 1000},
      {"a reopen", false, 1, {2, 2, 3, 3, 3, 3, 3}, 2000},
      {"two reopens", false, 2, {2, 2, 3, 3, 4, 4, 4}, 3000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The devices outlive the game, whose output closes its device as it goes.
    Devices devices;
    HeadlessGame g;
    devices.state[1] = Devices::PLAYING;  // the voice's device
    devices.late_opens = c.late_at_start ? 1 : 0;
    auto output = std::make_unique<SdlMixerOutput>(std::make_unique<MixerDeviceDouble>(devices));
    SdlMixerOutput& out = *output;
    g->set_audio_output(std::move(output));
    g->audio_init(g->app);
    if (!c.late_at_start) {
      devices.lose();
      devices.late_opens = c.late_reopens;
    }
    for (std::size_t look = 0; look < c.opens.size(); ++look) {
      const std::uint64_t at_ms = look * 500;
      SCOPED_TRACE(at_ms);
      // The device is opened again on a thread of its own: a second look takes it.
      g->keep_sound_devices();
      ASSERT_TRUE(out.wait_for_reopen(OpenGate::PATIENCE));
      g->keep_sound_devices();
      EXPECT_EQ(devices.opens, c.opens[look]);
      EXPECT_EQ(debug_log(g), std::string("The sound device was lost.\r\n") +
                                  (at_ms >= c.back_at_ms ? "The sound device is back.\r\n" : ""));
      g.host.fake_clock.advance(500);
    }
    EXPECT_TRUE(g->audio_output()->working());
  }
}

// A sound server that hangs holds the reopen, never the game: the looks go on at once, sounds
// are dropped and no second open is started meanwhile. Once the open returns, the next look
// finds the device open and sounds are heard again; it is back once it has held a second.
TEST(SoundDevice, AReopenThatHangsHoldsNoLookAndTheDeviceComesBackWhenItOpens) {
  Devices devices;
  HeadlessGame g;
  devices.state[1] = Devices::PLAYING;  // the voice's device
  auto output = std::make_unique<SdlMixerOutput>(std::make_unique<MixerDeviceDouble>(devices));
  SdlMixerOutput& out = *output;
  g->set_audio_output(std::move(output));
  g->audio_init(g->app);
  const std::string sound = g->app + "/sounds/menu/arrowV.wav";
  write_level_wav(sound, 0, 0.05);
  devices.lose();
  devices.gate.hold();
  g->keep_sound_devices();
  devices.gate.wait_for_opens(2);
  for (int look = 0; look < 4; ++look) {
    g.host.fake_clock.advance(1000);
    g->keep_sound_devices();
    g->makesound(sound);
    EXPECT_FALSE(g->last_sound_played()) << look;
  }
  EXPECT_EQ(devices.gate.opens_started(), 2);

  devices.gate.release();
  ASSERT_TRUE(out.wait_for_reopen(OpenGate::PATIENCE));
  g->keep_sound_devices();
  g->makesound(sound);
  EXPECT_TRUE(g->last_sound_played());
  EXPECT_TRUE(out.working());
  g.host.fake_clock.advance(999);
  g->keep_sound_devices();
  EXPECT_EQ(debug_log(g), "The sound device was lost.\r\n");
  g.host.fake_clock.advance(1);
  g->keep_sound_devices();
  EXPECT_EQ(debug_log(g), "The sound device was lost.\r\nThe sound device is back.\r\n");
}

// Closing the game while the sounds' device hangs: in its open, or in its close (its audio
// thread stuck in a write to a sound server that was stopped). The output is gone within its
// close's wait, and the register tells the end of the program to leave SDL's audio alone
// rather than have a late device play on nothing or join a stuck thread. Once the device lets
// go, it is closed and let go, and nothing more is called outside a counted job.
TEST(SoundDevice, AnOutputClosedWhileItsDeviceHangsGoesWithinItsWait) {
  const struct Case {
    const char* name;
    bool open_hangs;  // else the close never returns
    std::vector<std::string> events;
  } cases[] = {
      {"open hangs", true, {"open", "close", "open", "close", "gone"}},
      {"close never returns", false, {"open", "close", "gone"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeCloseClock clock;
    Devices devices;
    HeadlessGame g;
    g->set_audio_output(
        std::make_unique<SdlMixerOutput>(std::make_unique<MixerDeviceDouble>(devices)));
    g->audio_init(g->app);
    OpenGate& held = c.open_hangs ? devices.gate : devices.closes;
    held.hold();
    if (c.open_hangs) {
      devices.lose();
      g->keep_sound_devices();
      devices.gate.wait_for_opens(2);
    }
    g->set_audio_output(nullptr);
    devices.output_gone = true;
    EXPECT_EQ(clock.waited_ms(), SdlMixerOutput::CLOSE_WAIT.count());
    EXPECT_FALSE(retrokit::audio_device_jobs().settled());

    held.release();
    EXPECT_EQ(devices.gate.wait_for_events(c.events.size()), c.events);
    ASSERT_TRUE(retrokit::audio_device_jobs().wait_for_no_jobs(OpenGate::PATIENCE));
    EXPECT_EQ(devices.calls_uncounted, 0);
  }
}

// SDL_mixer on the dummy driver: a sound is played only when the mixer read its file and found
// a channel for it. Every sound started is held paused, as one too long to end during the test
// would ring on, so all 32 channels fill without a guess of how long a sound lasts.
TEST(SdlMixerOutput, ASoundIsPlayedOnlyWhenItsFileIsReadAndAChannelIsFree) {
  HeadlessGame g;
  const std::string sound = g->app + "/sounds/menu/arrowV.wav";
  const std::string damaged = g->app + "/sounds/menu/Mabout.wav";
  write_level_wav(sound, 0, 0.05);
  touch(damaged);
  SdlMixerOutput out;
  std::string error;
  ASSERT_TRUE(out.open(error)) << error;
  EXPECT_EQ(out.play_sound(damaged, damaged, 1, 1), SoundPlay::UNREADABLE);
  EXPECT_EQ(out.play_sound(sound, "", 1, 1), SoundPlay::DROPPED);
  for (int channel = 0; channel < 32; ++channel) {
    ASSERT_EQ(out.play_sound(sound, sound, 1, 1), SoundPlay::PLAYED) << channel;
    Mix_Pause(-1);
  }
  EXPECT_EQ(out.play_sound(sound, sound, 1, 1), SoundPlay::DROPPED);
  Mix_HaltChannel(7);
  EXPECT_EQ(out.play_sound(sound, sound, 1, 1), SoundPlay::PLAYED);
  out.close();
  EXPECT_EQ(out.play_sound(sound, sound, 1, 1), SoundPlay::DROPPED);
}
