// tidewrack2-driver: runs the real game headless in a program folder of the caller's choice,
// on a fake clock, with a script of player input read from standard input (see
// main/script_driver.h). It prints one line per effect the player would meet, in order:
//   SAY <output> <text>        a spoken message (0 the voice, 3 the screen reader)
//   SAY <output> [menu] <text> a menu line that was shown but not read out
//   TITLE <text>               the window title changed
//   SOUND <path>               a sound, its path as the game wrote it
//   SONG <name>                a music track
//   MSGBOX <text> | <title>    a message box, closed at once
//   EXIT <status>              the program ended
// Usage: tidewrack2-driver FOLDER [--time HH:MM:SS.s]   (the clock starts at 12:00:00.0)
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "game/testing/fake_clock.h"
#include "main/app.h"
#include "main/script_driver.h"

namespace {

void emit(const std::string& line) {
  std::cout << line << '\n' << std::flush;
}

class PrintingVoice : public Voice {
 public:
  void speak(const std::string& text) override {
    if (!text.empty()) emit("SAY 0 " + text);
  }
  int rate() const override { return rate_; }
  void set_rate(int rate) override { rate_ = rate; }
  void set_volume(int) override {}

 private:
  int rate_ = 0;
};

class PrintingReader : public ScreenReader {
 public:
  void say(const std::string& text) override {
    if (!text.empty()) emit("SAY 3 " + text);
  }
};

class PrintingAudio : public AudioOutput {
 public:
  bool open(std::string&) override { return true; }
  SoundPlay play_sound(const std::string& written, const std::string& file, double,
                       double) override {
    emit("SOUND " + written);
    return file.empty() ? SoundPlay::DROPPED : SoundPlay::PLAYED;
  }
  void play_song(const std::string& name, const std::string&, bool) override {
    emit("SONG " + name);
    playing_ = true;
  }
  void stop_song() override { playing_ = false; }
  bool song_playing() override { return playing_; }
  void set_song_volume(double) override {}

 private:
  bool playing_ = false;
};

// "HH:MM:SS.s" as seconds since midnight; negative when it is no such time.
double parse_time_of_day(const std::string& text) {
  int h = 0, m = 0;
  double s = 0;
  char extra = 0;
  if (std::sscanf(text.c_str(), "%d:%d:%lf%c", &h, &m, &s, &extra) != 3) return -1;
  if (h < 0 || h > 23 || m < 0 || m > 59 || s < 0 || s >= 60) return -1;
  return h * 3600.0 + m * 60.0 + s;
}

int usage() {
  std::cerr << "usage: tidewrack2-driver FOLDER [--time HH:MM:SS.s] < script\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder;
  double start_of_day = 12 * 3600.0;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--time" && i + 1 < argc) {
      start_of_day = parse_time_of_day(argv[++i]);
      if (start_of_day < 0) return usage();
    } else if (folder.empty() && arg.rfind("--", 0) != 0) {
      folder = arg;
    } else {
      return usage();
    }
  }
  if (folder.empty()) return usage();

  ScriptDriver script([]() -> std::optional<std::string> {
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  });

  auto clock = std::make_unique<FakeClock>(start_of_day);
  FakeClock& game_time = *clock;
  game_time.on_sleep = [&] {
    try {
      script.feed(game_time.ticks_ms());
    } catch (const ScriptError& e) {
      std::cerr << "tidewrack2-driver: " << e.what() << '\n';
      std::exit(2);
    }
  };

  game_time.next_input_ms = [&] { return std::optional<std::uint64_t>(script.next_due_ms()); };

  AppServices services;
  services.path = folder;
  services.clock = std::move(clock);
  services.make_speech = [] {
    return std::make_unique<SpeechEngine>(std::make_unique<PrintingVoice>(), [] {
      return std::unique_ptr<ScreenReader>(std::make_unique<PrintingReader>());
    });
  };
  services.audio = std::make_unique<PrintingAudio>();
  services.message_box = [](const std::string& text, const std::string& title,
                            const std::function<void(const std::string&)>&) {
    emit("MSGBOX " + text + " | " + title);
  };
  services.title_changed = [](const std::string& title) { emit("TITLE " + title); };
  services.menu_line_unread = [](int sapi, const std::string& text) {
    emit("SAY " + std::to_string(sapi) + " [menu] " + text);
  };

  const int status = run_app(std::move(services));
  emit("EXIT " + std::to_string(status));
  return status;
}
