// The kept threads: every task run once, side by side on threads of their
// own and the asking thread, or all on the asking thread when there is none;
// posted tasks on the first lanes only; the first failure passed on once
// every task is done.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

#include "desktop/work_threads.h"

namespace {

using desktop::WorkThreads;

// Tasks that each note the thread they ran on and wait a little, so that
// they overlap when there are threads to take them.
struct Noted {
  std::mutex mutex;
  std::multiset<std::thread::id> threads;
  std::vector<WorkThreads::Task> tasks(std::size_t count) {
    std::vector<WorkThreads::Task> out;
    for (std::size_t i = 0; i < count; ++i)
      out.push_back([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const std::lock_guard lock(mutex);
        threads.insert(std::this_thread::get_id());
      });
    return out;
  }
  std::size_t distinct() const { return std::set<std::thread::id>(threads.begin(), threads.end()).size(); }
};

TEST(WorkThreads, RunGivesEachTaskAThreadOfItsOwnAsFarAsThereAreThreads) {
  struct Case {
    std::size_t first, most, tasks;
    std::size_t mostThreadsUsed;  // this one included
  };
  const Case cases[] = {
      {0, 0, 6, 1},  // no thread: all here
      {3, 3, 8, 4},  // no more than the most
      {2, 8, 6, 6},  // more started for the tasks
      {3, 3, 1, 1},  // one task: nothing handed on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << "/" << c.most << " threads, " << c.tasks << " tasks");
    WorkThreads threads(c.first, c.most);
    Noted noted;
    threads.run(noted.tasks(c.tasks));
    EXPECT_EQ(noted.threads.size(), c.tasks);
    EXPECT_LE(noted.distinct(), c.mostThreadsUsed);
    EXPECT_GE(noted.threads.count(std::this_thread::get_id()), 1u);
    if (c.mostThreadsUsed == 1) EXPECT_EQ(noted.threads.count(std::this_thread::get_id()), c.tasks);
    else EXPECT_GE(noted.distinct(), 2u);
    EXPECT_LE(threads.started(), c.most);
  }
}

TEST(WorkThreads, TheFirstFailureIsPassedOnOnceEveryTaskIsDone) {
  for (const std::size_t kept : {0u, 3u}) {
    WorkThreads threads(kept, kept);
    std::atomic<int> ran{0};
    std::vector<WorkThreads::Task> tasks;
    for (int i = 0; i < 8; ++i)
      tasks.push_back([&ran, i] {
        ++ran;
        if (i % 3 == 1) throw std::runtime_error("guasto");
      });
    EXPECT_THROW(threads.run(tasks), std::runtime_error) << kept;
    EXPECT_EQ(ran.load(), 8) << kept;
  }
}

TEST(WorkThreads, PostedTasksGoToTheFirstLanesInTheirOrder) {
  WorkThreads threads(3, 3);
  std::mutex mutex;
  std::vector<int> order;
  std::set<std::thread::id> ran;
  std::atomic<int> left{10};
  std::vector<WorkThreads::Task> tasks;
  for (int i = 0; i < 10; ++i)
    tasks.push_back([&, i] {
      const std::lock_guard lock(mutex);
      order.push_back(i);
      ran.insert(std::this_thread::get_id());
      --left;
    });
  threads.post(std::move(tasks), 1);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (left > 0 && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const std::lock_guard lock(mutex);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(ran.size(), 1u);
  EXPECT_FALSE(ran.contains(std::this_thread::get_id()));
}

TEST(WorkThreads, WithoutThreadsNothingPostedIsKeptWaiting) {
  WorkThreads none(0, 0);
  bool ran = false;
  none.post({[&ran] { ran = true; }}, 3);
  EXPECT_EQ(none.started(), 0u);
  EXPECT_FALSE(ran);
}

}  // namespace
