// The kept threads: a queue of tasks, each for the first few of them.
#include "desktop/work_threads.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <exception>
#include <memory>
#include <system_error>

namespace desktop {

// Keeps a growing set of threads fed from one queue, with the queue, the thread list and the idle
// count guarded by one mutex. Each thread loops in serve(), taking the first task open to its lane
// and running it unlocked. post() only queues, while run() queues helpers, works through the same
// tasks itself and waits until all are counted done.
WorkThreads::WorkThreads(std::size_t first, std::size_t most) : most_(std::max(first, most)) {
  const std::lock_guard lock(mutex_);
  startUpTo(first);
}

WorkThreads::~WorkThreads() {
  {
    const std::lock_guard lock(mutex_);
    stopping_ = true;
    queue_.clear();
  }
  wake_.notify_all();
  // Joined with the mutex released, since each thread must take it again to see stopping_.
  for (std::thread& t : threads_) t.join();
}

std::size_t WorkThreads::started() const {
  const std::lock_guard lock(mutex_);
  return threads_.size();
}

// Called with the mutex held.
void WorkThreads::startUpTo(std::size_t count) {
  count = std::min(count, most_);
  while (threads_.size() < count) {
    const std::size_t lane = threads_.size();
    try {
      threads_.emplace_back([this, lane] { serve(lane); });
    } catch (const std::system_error&) {
      return;  // no thread to spare: fewer, then
    }
  }
}

void WorkThreads::post(std::vector<Task> tasks, std::size_t lanes) {
  if (tasks.empty() || lanes == 0) return;
  {
    const std::lock_guard lock(mutex_);
    startUpTo(lanes);
    if (threads_.empty()) return;  // none to take them
    for (Task& t : tasks) queue_.push_back({std::move(t), lanes});
  }
  // Wakes all, because a single woken thread might have a lane too high for these tasks.
  wake_.notify_all();
}

void WorkThreads::run(const std::vector<Task>& tasks) {
  // Whoever comes takes the next task left; the state outlives this call
  // for a thread that comes after all are done.
  struct Shared {
    const std::vector<Task>* tasks;
    std::atomic<std::size_t> next{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::size_t done = 0;
    std::exception_ptr failure;
  };
  const auto shared = std::make_shared<Shared>();
  shared->tasks = &tasks;
  const std::size_t count = tasks.size();
  const auto drain = [shared, count] {
    // An index below count means that task is not yet counted done, so run() is still waiting and
    // the caller's vector is alive. A late helper gets a higher index and never touches it.
    for (std::size_t i; (i = shared->next.fetch_add(1)) < count;) {
      std::exception_ptr failure;
      try {
        (*shared->tasks)[i]();
      } catch (...) {
        failure = std::current_exception();
      }
      const std::lock_guard lock(shared->mutex);
      if (failure && !shared->failure) shared->failure = failure;
      if (++shared->done == count) shared->finished.notify_all();
    }
  };
  const std::size_t helpers = count > 0 ? count - 1 : 0;
  if (helpers > 0) {
    {
      const std::lock_guard lock(mutex_);
      // With 4 threads, 1 idle and 3 helpers wanted, this asks for 6 threads.
      if (idle_ < helpers) startUpTo(threads_.size() + helpers - idle_);
      if (!threads_.empty())
        for (std::size_t i = 0; i < helpers; ++i) queue_.push_back({drain, SIZE_MAX});
    }
    wake_.notify_all();
  }
  drain();
  std::unique_lock lock(shared->mutex);
  shared->finished.wait(lock, [&] { return shared->done == count; });
  if (shared->failure) std::rethrow_exception(shared->failure);
}

void WorkThreads::serve(std::size_t lane) {
  std::unique_lock lock(mutex_);
  while (true) {
    const auto mine = [lane](const Queued& q) { return q.lanes > lane; };
    auto it = queue_.end();
    ++idle_;
    wake_.wait(lock, [&] {
      if (stopping_) return true;
      it = std::find_if(queue_.begin(), queue_.end(), mine);
      return it != queue_.end();
    });
    --idle_;
    // Must come before it is used: on stopping, the wait ends without having found a task.
    if (stopping_) return;
    // Moved out and erased under the lock, as the queue may change once it is released.
    const Task task = std::move(it->task);
    queue_.erase(it);
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace desktop
