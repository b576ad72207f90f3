#include "speech/speechd_reader.h"

#include <fcntl.h>
#include <libspeechd.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>

#include "retrokit/errors.h"

namespace {

// A service that went away leaves a dead socket; writing to it must fail the call, not end the
// game with SIGPIPE. The signal is held back for this thread during the call and a SIGPIPE that
// the call raised is taken off again.
template <typename Call>
auto without_sigpipe(Call call) {
  sigset_t pipe_set;
  sigemptyset(&pipe_set);
  sigaddset(&pipe_set, SIGPIPE);
  sigset_t pending;
  sigpending(&pending);
  const bool was_pending = sigismember(&pending, SIGPIPE) == 1;
  sigset_t old;
  pthread_sigmask(SIG_BLOCK, &pipe_set, &old);
  auto result = call();
  if (!was_pending) {
    sigpending(&pending);
    if (sigismember(&pending, SIGPIPE) == 1) {
      const timespec no_wait{0, 0};
      sigtimedwait(&pipe_set, nullptr, &no_wait);
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
  return result;
}

}  // namespace

struct SpeechdReader::Connection {
  SPDConnection* spd;
  // A socket of our own on the connection: the client library may close its descriptor when
  // a call fails, and the number may then name another file, which interrupt must not touch.
  int own_socket;
};

SpeechdReader::SpeechdReader(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

std::unique_ptr<SpeechdReader> SpeechdReader::connect() {
  char* error = nullptr;
  SPDConnection* connection = without_sigpipe([&] {
    // No autospawn: the service belongs to the player's screen reader; a game must not start one.
    return spd_open2("tidewrack2", "speech", nullptr, SPD_MODE_SINGLE, nullptr, 0, &error);
  });
  if (!connection) {
    std::string why = error ? error : "unknown reason";
    std::free(error);
    throw retrokit::Error("no speech-dispatcher connection: " + why);
  }
  std::free(error);
  const int own_socket = fcntl(connection->socket, F_DUPFD_CLOEXEC, 0);
  if (own_socket < 0) {
    without_sigpipe([connection] {
      spd_close(connection);
      return 0;
    });
    throw retrokit::Error("no speech-dispatcher connection: the socket cannot be kept");
  }
  return std::unique_ptr<SpeechdReader>(
      new SpeechdReader(std::unique_ptr<Connection>(new Connection{connection, own_socket})));
}

SpeechdReader::~SpeechdReader() {
  without_sigpipe([this] {
    spd_close(connection_->spd);
    return 0;
  });
  close(connection_->own_socket);
}

void SpeechdReader::say(const std::string& text) {
  const int result = without_sigpipe([&] {
    return text.empty() ? spd_cancel(connection_->spd)
                        : spd_say(connection_->spd, SPD_MESSAGE, text.c_str());
  });
  if (result < 0) throw retrokit::Error("speech-dispatcher refused the text");
}

void SpeechdReader::interrupt() {
  // Only the socket is touched: the connection itself belongs to the thread that may be
  // inside a call on it. Shutting it down through our own descriptor ends the connection for
  // the library's too, and reaches no other file.
  shutdown(connection_->own_socket, SHUT_RDWR);
}
