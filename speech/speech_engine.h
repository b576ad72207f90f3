#pragma once
// SpeechEngine: speaks a text at once through the voice (cutting off what was still being
// said) or hands it to the screen reader. The outputs sit behind small interfaces so the game
// runs, and is tested, without a sound card or a speech service.
#include <functional>
#include <memory>
#include <string>

// Global names on purpose: the game object has an attribute called speech.

// The in-process voice.
class Voice {
 public:
  virtual ~Voice() = default;
  // Starts speaking at once, cutting off whatever was still being spoken.
  virtual void speak(const std::string& text) = 0;
  virtual void stop() = 0;
  virtual void set_rate(int rate) = 0;
};

// The screen reader the player already runs.
class ScreenReader {
 public:
  virtual ~ScreenReader() = default;
  virtual void say(const std::string& text) = 0;
};

class SpeechEngine {
 public:
  using ReaderFactory = std::function<std::unique_ptr<ScreenReader>()>;

  // voice may be null (no voice available); reader_factory is called by loadjaws.
  SpeechEngine(std::unique_ptr<Voice> voice, ReaderFactory reader_factory);
  ~SpeechEngine();

  bool tts() const { return voice_ != nullptr; }
  int jaws = 0;
  int mode = 0;

  void say(const std::string& text);
  void silence();
  int rate() const;
  void set_rate(int rate);
  void loadjaws();
  void set_title_setter(std::function<void(const std::string&)> setter);

 private:
  std::unique_ptr<Voice> voice_;
  ReaderFactory reader_factory_;
  std::unique_ptr<ScreenReader> reader_;
  std::function<void(const std::string&)> title_setter_;
  int rate_ = 3;
};
