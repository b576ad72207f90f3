#pragma once
// SpeechEngine: the one place where the game's text becomes speech. It puts a text out through
// the voice (cutting off whatever was still being said), the window title, or the screen reader
// the player already runs. The outputs sit behind small interfaces so the game runs, and is
// tested, without a sound card or a speech service.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "retrokit/num.h"
#include "retrokit/reopen_schedule.h"
#include "speech/reader_link.h"

// Global names on purpose: the game object has an attribute called speech.

// Takes a line for the debug log.
using SpeechNote = std::function<void(const std::string&)>;

// The in-process voice.
class Voice {
 public:
  virtual ~Voice() = default;
  // Starts speaking at once and returns without waiting, cutting off whatever was still being
  // spoken; an empty text only silences. Throws when the voice fails.
  virtual void speak(const std::string& text) = 0;
  // The rate on the scale -10 (slowest) to 10 (fastest), 0 the voice's normal pace.
  virtual int rate() const = 0;
  // Throws, keeping the old rate, when the voice refuses the value.
  virtual void set_rate(int rate) = 0;
  // 0 to 100.
  virtual void set_volume(int volume) = 0;
  // Looks after the sound device the voice is heard on, on the game's thread: one that was
  // lost is opened again, at once and then about once a second, without waiting; each loss
  // and each return is noted once. True when it found the device lost with the line being
  // spoken not heard to its end. Never throws.
  virtual bool keep_output(std::uint64_t /*now_ms*/, const SpeechNote& /*note*/) { return false; }
  // Whether what the voice speaks now can be heard: false while its sound device is lost.
  virtual bool has_output() const { return true; }
};

class SpeechEngine {
 public:
  using ReaderFactory = std::function<std::unique_ptr<ScreenReader>()>;
  using TitleSetter = std::function<void(const std::string&)>;

  // The outputs of mode.
  static constexpr int VOICE = 0;
  static constexpr int TITLE = 1;
  static constexpr int TITLE_AND_CHORD = 2;
  static constexpr int SCREEN_READER = 3;

  // The debug log's line when the screen reader's output is wanted and no reader answers.
  static constexpr const char* READER_MISSING =
      "No screen reader answers: its lines are spoken by the voice.";

  // voice may be null (none could be made); it is set to rate 3 and volume 100 here and dropped
  // when it refuses either. reader_factory is what loadjaws calls; it may throw or give null.
  // The screen reader's calls are made in line unless reader_calls puts them on a thread of
  // their own, as a real speech service needs (see ReaderLink).
  SpeechEngine(std::unique_ptr<Voice> voice, ReaderFactory reader_factory,
               ReaderLink::Calls reader_calls = ReaderLink::Calls::IN_LINE);
  ~SpeechEngine();
  SpeechEngine(const SpeechEngine&) = delete;
  SpeechEngine& operator=(const SpeechEngine&) = delete;

  // Set by the caller just before each say.
  int mode = VOICE;
  // 1 after loadjaws connected the screen reader, else 0.
  int jaws = 0;

  // Whether a voice exists.
  bool tts() const { return voice_ != nullptr; }
  // Whether what the voice says can be heard: false while its sound device is lost.
  bool voice_heard() const { return !voice_ || voice_->has_output(); }
  // Whether loadjaws connected the screen reader (it may be lost since).
  bool jfw() const { return reader_connected_; }
  // Whether that connection takes lines now: it is not lost, as far as the game has seen.
  bool reader_answers() const { return reader_connected_ && !reader_lost_; }
  // The last text handed to the title setter, leading blank included; none before the first.
  const std::optional<std::string>& last_title() const { return last_title_; }

  // Puts the text out through the output that mode selects; never fails and never waits on a
  // speech service. While the voice's sound device is lost, its lines go to the window title
  // as well. A line the screen reader does not take (there is none, it refuses the line, or
  // it does not answer within a second) is put out as the voice's is, unless a key or a newer
  // line heard from the voice came since; the reader never reads it afterwards. The reader
  // then counts as lost until a line tried on it since is taken, and connecting it again is
  // tried with a line of its own at most once a second.
  void say(const std::string& text);
  // Cuts the voice off, whatever mode is; the screen reader is not told.
  void silence();
  // A key was pressed: the screen reader drops the lines of ours it still has queued, as
  // screen readers silence themselves at every key, so the key's answer is heard at once.
  // Lines that come without a key still queue behind each other. Never fails.
  void key_pressed();
  // The voice's rate; 3 without a voice.
  int rate() const;
  // Made whole by cutting the fraction toward zero; a value the voice refuses is ignored.
  void set_rate(const retrokit::Num& value);
  // Connects the screen reader anew; jaws tells whether that worked.
  void loadjaws();
  void set_title_setter(TitleSetter setter);
  // The clock that spaces the tries to get a lost output back (milliseconds, never going
  // back); a steady clock of the engine's own until one is set.
  void set_clock(std::function<std::uint64_t()> clock);
  // Where the losses and returns of the outputs are noted; nowhere until one is set.
  void set_notes(SpeechNote note);
  // Called from another thread when the screen reader has answered a call, so that the game's
  // loop, waiting for input, wakes to put out at once a line the reader refused. It must
  // return quickly and never throw.
  void set_waker(std::function<void()> waker);
  // Looks after the voice's sound device (see Voice::keep_output), putting the line a lost
  // device cut off in the window title, and puts out the screen reader's lines that it did not
  // take; called on the game's thread wherever it takes window events. Never fails.
  void keep_outputs();
  // When keep_outputs is next due to look at the screen reader, on the engine's clock: a line
  // it has not taken is given up on then. None while nothing waits on it.
  std::optional<std::uint64_t> reader_due_ms() const;

 private:
  void set_title(const std::string& text);
  // The voice speaks the line; while it cannot be heard, the title shows it as well.
  void voice_line(const std::string& text);
  void say_to_reader(const std::string& text);
  // Takes what came of the screen reader's calls: the lines it did not take are put out as
  // the voice's are, and its losses and returns are noted.
  void take_reader_news();
  // A line the screen reader did not take.
  void say_instead(const std::string& text);
  // Cuts off the voice if it is saying a line in the screen reader's place, once the reader has
  // taken a newer one.
  void hush_stand_in();
  // Cancels what the screen reader is saying and the lines still waiting for it.
  void cancel_reader(std::uint64_t now);
  std::uint64_t now_ms() const;
  void note(const std::string& line) const;

  std::unique_ptr<Voice> voice_;
  std::unique_ptr<ReaderLink> reader_link_;
  TitleSetter title_setter_;
  std::optional<std::string> last_title_;
  // The voice's last line, unless it went to the title as well.
  std::string voice_line_untitled_;
  // loadjaws made a connection.
  bool reader_connected_ = false;
  // The screen reader was given a line since the last key press.
  bool reader_has_lines_ = false;
  // The connection loadjaws made was lost and is not back yet.
  bool reader_lost_ = false;
  // That no screen reader is there to take the lines was noted.
  bool reader_missing_noted_ = false;
  // The reader's calls up to this number are stale: a key came after them, or a newer line
  // was heard from the voice. A line among them it does not take is not put out after all.
  std::uint64_t stale_to_ = 0;
  // The reader's calls up to this number have a cancel handed over after them.
  std::uint64_t cancelled_to_ = 0;
  // While the reader is lost, only a call from this number on can show it answering again.
  std::uint64_t trusted_from_ = 0;
  // The voice said a line the screen reader did not take, and may be saying it still.
  bool voice_stands_in_ = false;
  ReopenSchedule reader_reconnecting_;
  std::function<std::uint64_t()> clock_;
  SpeechNote note_;
};
