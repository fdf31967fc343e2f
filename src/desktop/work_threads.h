#pragma once
// Threads started once and kept for the run, that take on work beside the
// thread that asks for it: the pictures' renders and the quiz's picture
// files. With no thread to spare, the asking thread does it all.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace desktop {

class WorkThreads {
 public:
  using Task = std::function<void()>;

  // Starts first threads at once; more are started, up to most, when work
  // asks for more. Fewer when no more can start; none at all with most 0.
  WorkThreads(std::size_t first, std::size_t most);
  // Tasks not yet begun are dropped; those under way are finished.
  ~WorkThreads();
  WorkThreads(const WorkThreads&) = delete;
  WorkThreads& operator=(const WorkThreads&) = delete;

  std::size_t started() const;

  // The tasks are taken in order by the first lanes threads (thread n takes
  // only what asks for more than n lanes), without waiting for them; none
  // is run when there is no thread. A posted task must not throw.
  void post(std::vector<Task> tasks, std::size_t lanes);
  // Every task, side by side, each on a thread of its own as far as there
  // are threads (those idle, and more started), this one taking its share;
  // returns once all are done. The first failure of a task is passed on
  // once all are done.
  void run(const std::vector<Task>& tasks);

 private:
  struct Queued {
    Task task;
    std::size_t lanes;
  };
  void serve(std::size_t lane);
  void startUpTo(std::size_t count);

  const std::size_t most_;
  std::vector<std::thread> threads_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Queued> queue_;
  std::size_t idle_ = 0;  // threads waiting for a task
  bool stopping_ = false;
};

}  // namespace desktop
