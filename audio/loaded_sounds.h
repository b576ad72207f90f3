#pragma once
// LoadedSounds: the sounds kept loaded between plays, by file, bounded in bytes. Playing a
// sound again needs no disk; once a newly loaded one takes the total past the bound, the
// least recently played ones are let go, except those still playing.
#include <cstddef>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

template <typename Sound>
class LoadedSounds {
 public:
  // playing tells whether a sound is still being heard; release frees one.
  LoadedSounds(std::size_t max_bytes, std::function<bool(Sound)> playing,
               std::function<void(Sound)> release)
      : max_bytes_(max_bytes), playing_(std::move(playing)), release_(std::move(release)) {}
  ~LoadedSounds() { clear(); }
  LoadedSounds(const LoadedSounds&) = delete;
  LoadedSounds& operator=(const LoadedSounds&) = delete;

  // The sound kept for the file, now the most recently played; none when it is not kept.
  std::optional<Sound> find(const std::string& file) {
    auto at = index_.find(file);
    if (at == index_.end()) return std::nullopt;
    order_.splice(order_.begin(), order_, at->second);
    return at->second->sound;
  }

  // Keeps a newly loaded sound of the given size, then lets the least recently played go
  // while the total is past the bound.
  void keep(const std::string& file, Sound sound, std::size_t bytes) {
    order_.push_front(Entry{file, sound, bytes});
    index_[file] = order_.begin();
    bytes_ += bytes;
    for (auto it = std::prev(order_.end()); bytes_ > max_bytes_ && it != order_.begin();) {
      const auto older = std::prev(it);
      if (!playing_(it->sound)) {
        bytes_ -= it->bytes;
        release_(it->sound);
        index_.erase(it->file);
        order_.erase(it);
      }
      it = older;
    }
  }

  // Lets every sound go.
  void clear() {
    for (const Entry& e : order_) release_(e.sound);
    order_.clear();
    index_.clear();
    bytes_ = 0;
  }

  std::size_t bytes() const { return bytes_; }
  bool holds(const std::string& file) const { return index_.count(file) != 0; }

 private:
  struct Entry {
    std::string file;
    Sound sound;
    std::size_t bytes;
  };
  std::size_t max_bytes_;
  std::function<bool(Sound)> playing_;
  std::function<void(Sound)> release_;
  std::size_t bytes_ = 0;
  // Most recently played first.
  std::list<Entry> order_;
  std::unordered_map<std::string, typename std::list<Entry>::iterator> index_;
};
