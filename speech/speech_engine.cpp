#include "speech/speech_engine.h"

#include <chrono>
#include <limits>
#include <utility>

SpeechEngine::SpeechEngine(std::unique_ptr<Voice> voice, ReaderFactory reader_factory,
                           ReaderLink::Calls reader_calls)
    : voice_(std::move(voice)) {
  if (reader_factory)
    reader_link_ = std::make_unique<ReaderLink>(std::move(reader_factory), reader_calls);
  if (!voice_) return;
  try {
    voice_->set_rate(3);
    voice_->set_volume(100);
  } catch (...) {
    // A voice that will not take its rate or volume is no voice at all.
    voice_.reset();
  }
}

SpeechEngine::~SpeechEngine() = default;

void SpeechEngine::say(const std::string& text) {
  // A failing speech service must never reach play: the first failure ends the call, and the
  // next say tries the same output again (the screen reader on a new connection).
  try {
    if (mode == VOICE && voice_) voice_line(text);
    // The second title mode also sent a key chord to a screen reader that reads the title on
    // it; Linux screen readers follow the title themselves, so no keys are synthesized.
    if (mode == TITLE || mode == TITLE_AND_CHORD) set_title(text);
    if (mode == SCREEN_READER) say_to_reader(text);
  } catch (...) {
  }
}

void SpeechEngine::voice_line(const std::string& text) {
  voice_->speak(text);
  voice_line_untitled_ = text;
  // Queued all the same: it plays from there once the device is back. Meanwhile a screen
  // reader that follows the title reads the line.
  if (!text.empty() && !voice_->has_output()) {
    voice_line_untitled_.clear();
    set_title(text);
  }
}

void SpeechEngine::say_to_reader(const std::string& text) {
  take_reader_news();
  if (!reader_connected_) {
    if (!text.empty() && !reader_missing_noted_) {
      reader_missing_noted_ = true;
      note(READER_MISSING);
    }
    say_instead(text);
    return;
  }
  const std::uint64_t now = now_ms();
  if (!reader_lost_) {
    reader_link_->send(text, now, false);
    reader_has_lines_ = !text.empty();
  } else if (!text.empty() && !reader_link_->busy() && reader_reconnecting_.try_now(now)) {
    // The try is this line's alone: heard from the voice only if the reader does not take it.
    reader_link_->send(text, now, true);
    reader_has_lines_ = true;
  } else {
    // Lines still with the reader are older than this one: given up on later, they would
    // come after it.
    if (!text.empty()) stale_to_ = reader_link_->last_id();
    say_instead(text);
    return;
  }
  // Calls made in line have their outcome already.
  take_reader_news();
}

void SpeechEngine::take_reader_news() {
  if (!reader_link_ || !reader_connected_) return;
  const std::uint64_t now = now_ms();
  std::string not_taken;
  for (ReaderLink::Outcome& outcome : reader_link_->collect(now)) {
    if (outcome.taken) {
      // Only a call made since the loss shows the reader answering again: one handed over
      // before it may still be answered by a connection that fails the next call.
      if (outcome.id >= trusted_from_) reader_lost_ = false;
      if (outcome.cancel) continue;
      if (outcome.id > stale_to_) {
        hush_stand_in();
        continue;
      }
      // Taken late, after a key or a newer line begun on the voice: the player is hearing
      // something newer, which the old line must neither cut off nor follow.
      if (outcome.id > cancelled_to_) cancel_reader(now);
      continue;
    }
    if (!reader_lost_) trusted_from_ = reader_link_->last_id() + 1;
    reader_lost_ = true;
    reader_has_lines_ = false;
    if (reader_reconnecting_.lost()) note("The screen reader's connection was lost.");
    // A line made stale by a key, or by a newer line already heard, is not heard after all.
    // Lines given up on together are heard together: one after another, the voice would cut
    // each off with the next.
    if (outcome.id > stale_to_ && outcome.line && !outcome.line->empty())
      not_taken += (not_taken.empty() ? "" : " ") + *outcome.line;
  }
  if (!reader_lost_ && reader_reconnecting_.holds(now))
    note("The screen reader's connection is back.");
  if (!not_taken.empty()) say_instead(not_taken);
}

void SpeechEngine::say_instead(const std::string& text) {
  if (text.empty()) return;
  try {
    if (voice_) {
      voice_line(text);
      voice_stands_in_ = true;
    } else {
      set_title(text);
    }
  } catch (...) {
  }
}

void SpeechEngine::key_pressed() {
  // What the reader was handed before the key is not put out another way if it fails: the
  // key's answer replaces it.
  if (reader_link_) stale_to_ = reader_link_->last_id();
  // The voice speaking in the reader's place falls silent at a key as the reader would, even
  // if the key's answer then goes to the reader as a try that takes a while.
  if (mode == SCREEN_READER && voice_stands_in_) {
    voice_stands_in_ = false;
    silence();
  }
  if (!reader_connected_ || !reader_has_lines_) return;
  try {
    // A line tried on the reader while it was lost may still be taken: the cancel follows it
    // on the same connection.
    cancel_reader(now_ms());
    take_reader_news();
  } catch (...) {
  }
}

void SpeechEngine::cancel_reader(std::uint64_t now) {
  reader_has_lines_ = false;
  reader_link_->cancel(now);
  cancelled_to_ = reader_link_->last_id();
}

void SpeechEngine::hush_stand_in() {
  // The reader has a line now, newer than the one the voice said in its place: the two would
  // be heard at once. A line older than the voice's never comes here.
  if (!voice_stands_in_) return;
  voice_stands_in_ = false;
  silence();
}

void SpeechEngine::silence() {
  if (!voice_) return;
  voice_line_untitled_.clear();
  try {
    voice_->speak("");
  } catch (...) {
  }
}

int SpeechEngine::rate() const {
  return voice_ ? voice_->rate() : 3;
}

void SpeechEngine::set_rate(const retrokit::Num& value) {
  if (!voice_) return;
  try {
    const std::int64_t whole = value.trunc();
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return;
    voice_->set_rate(static_cast<int>(whole));
  } catch (...) {
  }
}

void SpeechEngine::loadjaws() {
  // A second call replaces the first connection.
  reader_has_lines_ = false;
  reader_lost_ = false;
  trusted_from_ = 0;
  reader_reconnecting_ = ReopenSchedule();
  reader_missing_noted_ = false;
  try {
    reader_connected_ = reader_link_ && reader_link_->connect();
  } catch (...) {
    reader_connected_ = false;
  }
  jaws = reader_connected_ ? 1 : 0;
}

void SpeechEngine::set_title_setter(TitleSetter setter) {
  title_setter_ = std::move(setter);
}

void SpeechEngine::set_title(const std::string& text) {
  if (!title_setter_) return;
  // The same text twice would leave the title unchanged and a screen reader that follows it
  // silent: a leading blank makes every call a change.
  const std::string shown = (last_title_ && *last_title_ == text) ? " " + text : text;
  title_setter_(shown);
  last_title_ = shown;
}

void SpeechEngine::set_clock(std::function<std::uint64_t()> clock) {
  clock_ = std::move(clock);
}

void SpeechEngine::set_notes(SpeechNote note) {
  note_ = std::move(note);
}

void SpeechEngine::set_waker(std::function<void()> waker) {
  if (reader_link_) reader_link_->set_waker(std::move(waker));
}

void SpeechEngine::keep_outputs() {
  try {
    // The line a lost device cut off reaches the title once, as the lines said after it do.
    if (voice_ && voice_->keep_output(now_ms(), [this](const std::string& line) { note(line); }) &&
        !voice_line_untitled_.empty())
      set_title(std::exchange(voice_line_untitled_, {}));
    take_reader_news();
  } catch (...) {
  }
}

std::optional<std::uint64_t> SpeechEngine::reader_due_ms() const {
  if (!reader_link_) return std::nullopt;
  return reader_link_->give_up_ms();
}

std::uint64_t SpeechEngine::now_ms() const {
  if (clock_) return clock_();
  using namespace std::chrono;
  return static_cast<std::uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void SpeechEngine::note(const std::string& line) const {
  if (!note_) return;
  try {
    note_(line);
  } catch (...) {
  }
}
