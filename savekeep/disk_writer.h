#pragma once
// DiskWriter: files written whole off the game thread. The game hands over the bytes of the
// settings and of the automatic save and goes straight on with the key or the tick, while the
// writer's own thread puts them on disk one after the other, in the order given, each through
// the atomic write (temporary file, sync, rename, sync of the folder). A disk that is slow or
// busy then costs the player nothing; a save the player asked for is still written while the
// player waits, after everything handed over before it.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "savekeep/atomic_file.h"

class DiskWriter {
 public:
  // Told why a handed-over write failed; runs on the writer's thread, so it may only write
  // files of its own (the debug log), never touch the game.
  using Failed = std::function<void(const std::string& error)>;

  DiskWriter() = default;
  // Every write handed over is done before the writer goes.
  ~DiskWriter();
  DiskWriter(const DiskWriter&) = delete;
  DiskWriter& operator=(const DiskWriter&) = delete;

  // Hands over the bytes for the file at path and returns at once. A write to the same file
  // that is still waiting takes these bytes in its place: only the newest ever reach the disk.
  void hand_over(const std::string& path, std::string bytes, Failed failed = nullptr);
  // Writes the file on the calling thread once every write handed over before is done; a
  // failure passes to the caller.
  void write_now(const std::string& path, const std::string& bytes);
  // Returns once every write handed over so far is done.
  void finish();
  // How files and folders are synced to the disk from now on.
  void set_sync(DiskSync sync);

 private:
  struct Write {
    std::string path;
    std::string bytes;
    Failed failed;
  };
  void run();

  std::mutex mutex_;
  std::condition_variable work_;
  std::condition_variable done_;
  std::deque<Write> waiting_;
  bool writing_ = false;
  bool stopping_ = false;
  DiskSync sync_ = sync_to_disk;
  // Started at the first write handed over: a game that never writes keeps no thread.
  std::thread thread_;
};
