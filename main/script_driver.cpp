/*
 * Turns script lines into SDL events and pushes them when game time reaches them. feed reads one
 * line ahead into pending_, leaves it there until due_ms_, and then either moves due_ms_ on for a
 * wait or pushes what events_of builds. It goes on until a line is not yet due, so one call can
 * run many commands. Once the lines run out, ended_ stays set and only close requests follow.
 */
#include "main/script_driver.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Sets rest only on a match; the word must stand alone or be followed by a space, so "keypad" does
// not match "key".
bool starts_with_word(const std::string& line, const std::string& word, std::string& rest) {
  if (line == word) {
    rest.clear();
    return true;
  }
  if (line.compare(0, word.size() + 1, word + " ") != 0) return false;
  rest = line.substr(word.size() + 1);
  return true;
}

// Gives the press first and the release second, an order that the press and release commands index
// into.
std::vector<SDL_Event> key_events(std::string key_text) {
  Uint16 mod = KMOD_NONE;
  for (bool more = true; more;) {
    more = false;
    // Six characters cover the longest prefix. Each round strips one: ctrl+shift+A loses ctrl+,
    // then shift+, and the third round finds none and ends the loop.
    const std::string head = lower(key_text.substr(0, 6));
    for (const auto& [prefix, bit] : {std::pair<std::string, Uint16>{"shift+", KMOD_LSHIFT},
                                      {"ctrl+", KMOD_LCTRL},
                                      {"alt+", KMOD_LALT}}) {
      if (key_text.size() > prefix.size() && head.compare(0, prefix.size(), prefix) == 0) {
        mod |= bit;
        key_text = key_text.substr(prefix.size());
        more = true;
        break;
      }
    }
  }
  const SDL_Keycode sym = SDL_GetKeyFromName(key_text.c_str());
  if (sym == SDLK_UNKNOWN) throw ScriptError("unknown key: " + key_text);
  SDL_Event down{};
  down.type = SDL_KEYDOWN;
  down.key.state = SDL_PRESSED;
  down.key.keysym.sym = sym;
  down.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
  down.key.keysym.mod = mod;
  SDL_Event up = down;
  up.type = SDL_KEYUP;
  up.key.state = SDL_RELEASED;
  return {down, up};
}

std::vector<SDL_Event> text_events(const std::string& text) {
  // An event holds at most 31 bytes; longer text comes as several, split between characters.
  std::vector<SDL_Event> events;
  constexpr std::size_t kMax = sizeof(SDL_TextInputEvent::text) - 1;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t n = std::min(kMax, text.size() - at);
    // Steps back while the cut would fall before a UTF-8 continuation byte: with 30 letters and a
    // two-byte é, n goes from 31 to 30 and é opens the next event.
    while (n > 0 && at + n < text.size() &&
           (static_cast<unsigned char>(text[at + n]) & 0xC0) == 0x80)
      --n;
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::memcpy(e.text.text, text.data() + at, n);
    events.push_back(e);
    at += n;
  }
  return events;
}

}  // namespace

std::vector<SDL_Event> ScriptDriver::events_of(const std::string& line) {
  std::string rest;
  if (starts_with_word(line, "key", rest)) {
    if (rest.empty()) throw ScriptError("key needs a key name");
    return key_events(rest);
  }
  // A key held down: its press now, its release by a later command.
  for (const auto& [word, half] : {std::pair{"press", 0}, {"release", 1}}) {
    if (!starts_with_word(line, word, rest)) continue;
    if (rest.empty()) throw ScriptError(std::string(word) + " needs a key name");
    return {key_events(rest)[half]};
  }
  if (starts_with_word(line, "text", rest)) return text_events(rest);
  if (line == "quit") {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return {e};
  }
  throw ScriptError("unknown command: " + line);
}

void ScriptDriver::feed(std::uint64_t now_ms) {
  for (;;) {
    if (!pending_) {
      if (ended_) {
        // The end of the script closes the window, and asks again every second of game time
        // while the game runs on: a window that drops the events queued when it closes (the
        // reading window does) drops the request with them.
        if (now_ms >= due_ms_) {
          for (SDL_Event& e : events_of("quit")) SDL_PushEvent(&e);
          due_ms_ = now_ms + kQuitAgainMs;
        }
        return;
      }
      pending_ = next_line_();
      if (!pending_) {
        ended_ = true;
        continue;
      }
      if (pending_->empty() || (*pending_)[0] == '#') {
        pending_.reset();
        continue;
      }
    }
    if (now_ms < due_ms_) return;
    std::string ms;
    if (starts_with_word(*pending_, "wait", ms)) {
      char* end = nullptr;
      const unsigned long long wait = std::strtoull(ms.c_str(), &end, 10);
      if (ms.empty() || *end != '\0') throw ScriptError("wait needs milliseconds: " + *pending_);
      // Counted from this feed's time, not from the old due time, so a late feed delays what
      // follows.
      due_ms_ = now_ms + wait;
    } else {
      // An unreadable line throws before the reset below and so stays pending.
      for (SDL_Event& e : events_of(*pending_)) SDL_PushEvent(&e);
    }
    pending_.reset();
  }
}
