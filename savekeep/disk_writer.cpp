// The writer's queue and its thread.
#include "savekeep/disk_writer.h"

#include <exception>
#include <optional>
#include <utility>

DiskWriter::~DiskWriter() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so the thread cannot check its wait condition, miss the flag and then
    // sleep through the notify.
    stopping_ = true;
  }
  work_.notify_all();
  // Returns only after the queue has drained; there is no thread to join if nothing was handed
  // over.
  if (thread_.joinable()) thread_.join();
}

void DiskWriter::hand_over(const std::string& path, std::string bytes, Failed failed) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!thread_.joinable()) thread_ = std::thread(&DiskWriter::run, this);
  for (Write& waiting : waiting_) {
    // A replaced write keeps its place: A, B and then a new A leaves the new A ahead of B. A write
    // the thread has already taken is no longer here, so newer bytes for it queue as another
    // write.
    if (waiting.path != path) continue;
    waiting.bytes = std::move(bytes);
    waiting.failed = std::move(failed);
    return;
  }
  waiting_.push_back({path, std::move(bytes), std::move(failed)});
  work_.notify_one();
}

void DiskWriter::write_now(const std::string& path, const std::string& bytes) {
  finish();
  DiskSync sync;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    sync = sync_;
  }
  write_file_atomically(path, bytes, sync);
}

void DiskWriter::finish() {
  std::unique_lock<std::mutex> lock(mutex_);
  // An empty queue is not enough, since run() takes a write out before doing it.
  done_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void DiskWriter::set_sync(DiskSync sync) {
  std::lock_guard<std::mutex> lock(mutex_);
  sync_ = std::move(sync);
}

void DiskWriter::run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    work_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    // Empty here means stopping; with writes left, the loop goes on.
    if (waiting_.empty()) return;
    Write write = std::move(waiting_.front());
    waiting_.pop_front();
    writing_ = true;
    const DiskSync sync = sync_;
    lock.unlock();
    std::optional<std::string> error;
    try {
      write_file_atomically(write.path, write.bytes, sync);
    } catch (const std::exception& e) {
      error = e.what();
    } catch (...) {
      error = "unknown error";
    }
    // writing_ is still true, so a callback that called finish() would wait forever.
    if (error && write.failed) {
      try {
        write.failed(*error);
      } catch (...) {
        // A report that cannot be made is lost; the writes behind it still go.
      }
    }
    lock.lock();
    writing_ = false;
    if (waiting_.empty()) done_.notify_all();
  }
}
