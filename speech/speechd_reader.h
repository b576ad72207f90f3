#pragma once
// SpeechdReader: the screen reader output, through speech-dispatcher, the service that Linux
// screen readers speak through. The text is queued after what the service is already saying,
// in the voice and at the pace the player set up for the screen reader.
#include <memory>
#include <string>

#include "speech/reader_link.h"

class SpeechdReader : public ScreenReader {
 public:
  // Connects to the running service; starts none. Throws retrokit::Error when no connection
  // opens.
  static std::unique_ptr<SpeechdReader> connect();
  ~SpeechdReader() override;
  SpeechdReader(const SpeechdReader&) = delete;
  SpeechdReader& operator=(const SpeechdReader&) = delete;

  // Throws retrokit::Error when the service refuses the text.
  void say(const std::string& text) override;
  // Shuts the connection's socket: a say waiting on a stuck service returns failing.
  void interrupt() override;

 private:
  struct Connection;
  explicit SpeechdReader(std::unique_ptr<Connection> connection);
  std::unique_ptr<Connection> connection_;
};
