// The real speech-dispatcher client against a stand-in service on a socket of the test's own:
// one that answers every command until it is handed a text to speak, and then never answers.
#include "speech/speechd_reader.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

class StuckService {
 public:
  StuckService() {
    std::string folder =
        (std::filesystem::temp_directory_path() / "tidewrack2-speechd-XXXXXX").string();
    if (!mkdtemp(folder.data())) throw std::runtime_error("no folder");
    folder_ = folder;
    path_ = folder + "/speechd.sock";
    listener_ = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    path_.copy(address.sun_path, sizeof(address.sun_path) - 1);
    if (bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0 ||
        listen(listener_, 4) != 0)
      throw std::runtime_error("no socket");
    thread_ = std::thread([this] { serve(); });
  }
  ~StuckService() {
    shutdown(listener_, SHUT_RDWR);
    close(listener_);
    thread_.join();
    std::filesystem::remove_all(folder_);
  }
  std::string address() const { return "unix_socket:" + path_; }
  bool stuck() const { return stuck_; }

 private:
  void serve() {
    const int client = accept(listener_, nullptr, nullptr);
    if (client < 0) return;
    std::string pending;
    char buffer[512];
    for (;;) {
      const ssize_t n = read(client, buffer, sizeof(buffer));
      if (n <= 0) break;
      pending.append(buffer, static_cast<std::size_t>(n));
      std::size_t end;
      while ((end = pending.find("\r\n")) != std::string::npos) {
        const std::string line = pending.substr(0, end);
        pending.erase(0, end + 2);
        if (line == "speak" || line == "SPEAK") stuck_ = true;
        if (stuck_) continue;
        const char reply[] = "200 OK\r\n";
        if (write(client, reply, sizeof(reply) - 1) < 0) break;
      }
    }
    close(client);
  }

  std::string folder_;
  std::string path_;
  int listener_ = -1;
  std::atomic<bool> stuck_{false};
  std::thread thread_;
};

struct ScopedAddress {
  explicit ScopedAddress(const std::string& address) {
    setenv("SPEECHD_ADDRESS", address.c_str(), 1);
  }
  ~ScopedAddress() { unsetenv("SPEECHD_ADDRESS"); }
};

// A say that waits on a service that never answers is cut short by interrupt, from another
// thread, as closing the game does.
TEST(SpeechdReader, InterruptEndsASayThatWaitsOnAStuckService) {
  StuckService service;
  ScopedAddress address(service.address());
  std::unique_ptr<SpeechdReader> reader = SpeechdReader::connect();
  std::atomic<bool> failed{false};
  std::atomic<bool> returned{false};
  std::thread call([&] {
    try {
      reader->say("Main menu.");
    } catch (const std::exception&) {
      failed = true;
    }
    returned = true;
  });
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!service.stuck() && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(service.stuck());
  // The service has the text and says nothing: the call waits on it.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_FALSE(returned);
  reader->interrupt();
  call.join();
  EXPECT_TRUE(failed);
  // The interrupted connection stays failed: the next call does not wait either.
  EXPECT_THROW(reader->say("Load game."), std::exception);
}

// Once a call has failed, the client library may have let its socket go and the number may
// name another file since: interrupting again touches only the connection's own socket.
TEST(SpeechdReader, InterruptAfterAFailedCallLeavesOtherSocketsAlone) {
  StuckService service;
  ScopedAddress address(service.address());
  std::unique_ptr<SpeechdReader> reader = SpeechdReader::connect();
  std::thread call([&] { EXPECT_THROW(reader->say("Main menu."), std::exception); });
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!service.stuck() && std::chrono::steady_clock::now() < give_up)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  reader->interrupt();
  call.join();
  EXPECT_THROW(reader->say("Load game."), std::exception);

  int other[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, other), 0);
  reader->interrupt();
  EXPECT_EQ(write(other[0], "x", 1), 1);
  char got = 0;
  EXPECT_EQ(read(other[1], &got, 1), 1);
  close(other[0]);
  close(other[1]);
}

}  // namespace
