/*
 * Builds the services the game runs on for a real desktop: a steady clock, speech, message boxes
 * and a game folder. system_services fills them in; speech is handed over as a factory, so no
 * engine is made until it is called. The folder comes from app_path, and a caller may replace it
 * afterwards.
 */
#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "dialogs/message_box.h"
#include "main/app_services.h"
#include "retrokit/random.h"
#include "speech/system_speech.h"

namespace {

class SystemClock : public HostClock {
 public:
  std::uint64_t ticks_ms() override {
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now() - start_).count());
  }
  void sleep_ms(int ms) override {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
  }
  // The window system wakes the wait when input comes (on X11 and Wayland it blocks in the
  // window system's own wait; a driver that cannot block polls every millisecond).
  void wait_for_input(int max_ms) override {
    // The null event leaves the input in the queue for whoever reads it next.
    if (max_ms > 0) SDL_WaitEventTimeout(nullptr, max_ms);
  }
  double local_seconds() override { return retrokit::local_seconds_now(); }

 private:
  std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

}  // namespace

std::string app_path() {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  fs::path folder = ec ? fs::current_path(ec) : program.parent_path();
  // With /game/bin/program and sounds in /game/sounds, the folder becomes /game; if neither place
  // has sounds, the first folder stays.
  if (!fs::is_directory(folder / "sounds", ec) && folder.has_parent_path() &&
      fs::is_directory(folder.parent_path() / "sounds", ec)) {
    folder = folder.parent_path();
  }
  return folder.string();
}

AppServices system_services() {
  AppServices services;
  services.path = app_path();
  services.clock = std::make_unique<SystemClock>();
  services.make_speech = [] { return make_system_speech_engine(); };
  services.message_box = [](const std::string& text, const std::string& title,
                            const std::function<void(const std::string&)>& say) {
    msgbox(text, title, say);
  };
  return services;
}
