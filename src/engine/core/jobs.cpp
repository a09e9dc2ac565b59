/*
 * Runs work off the main thread in two ways and hands results back through a locked list of posted
 * steps. `parallelFor` shares indices between short-lived threads and the caller, and blocks;
 * `inBackground` queues a job for a single worker, which posts the follow-up when done.
 */
#include "engine/core/jobs.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include <sched.h>

#include "engine/core/fault.h"

namespace lumbreck {
namespace {

using Step = std::function<void()>;

std::mutex postedMutex;
std::vector<Step> posted;

std::vector<Step> takePosted() {
  const std::lock_guard lock(postedMutex);
  // Taking the whole list lets the steps run without the lock, so a step may post another, which
  // waits for the next call.
  return std::exchange(posted, {});
}

// One thread takes the jobs in turn, so they finish in the order they were given and never crowd out the frame. It
// lives only while there is work.
class BackgroundQueue {
 public:
  void push(Step job) {
    const std::lock_guard lock(mutex_);
    jobs_.push_back(std::move(job));
    // The flag changes only under the lock, so a running worker is sure to find this job before it
    // stops.
    if (std::exchange(busy_, true)) return;
    // Assigning joins the previous worker. That one has already cleared `busy_` and needs the lock
    // no more, so joining while holding it cannot deadlock.
    worker_ = std::jthread([this] { drain(); });
  }

  void waitUntilIdle() {
    std::unique_lock lock(mutex_);
    // An empty queue would not be enough, as the last job leaves it before it runs.
    idle_.wait(lock, [this] { return !busy_; });
  }

 private:
  void drain() {
    while (const Step job = takeNext()) job();
  }

  Step takeNext() {
    const std::lock_guard lock(mutex_);
    if (jobs_.empty()) {
      busy_ = false;
      idle_.notify_all();
      return {};
    }
    Step job = std::move(jobs_.front());
    jobs_.pop_front();
    return job;
  }

  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<Step> jobs_;
  bool busy_ = false;
  // Declared last, so it is destroyed and joined first, while the lock and queue still exist.
  std::jthread worker_;
};

BackgroundQueue background;

}  // namespace

void Dispatcher::post(std::function<void()> step) {
  const std::lock_guard lock(postedMutex);
  posted.push_back(std::move(step));
}

void Dispatcher::runPosted() {
  for (const Step& step : takePosted()) Faults::guard({}, "a posted step", step);
}

void Dispatcher::dropPosted() { takePosted(); }

int Jobs::cores() {
  // The cores this process may run on, which under `taskset` or a container's limit are fewer than the machine's.
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

void Jobs::parallelFor(int count, const std::function<void(int)>& work) {
  std::atomic<int> next = 0;
  std::exception_ptr failure;
  std::once_flag firstFailure;
  const auto takeTurns = [&] {
    try {
      // A thread whose call throws takes no more indices, but the others carry on, so later ones
      // may still run.
      for (int index = next++; index < count; index = next++) work(index);
    } catch (...) {
      std::call_once(firstFailure, [&] { failure = std::current_exception(); });
    }
  };
  {
    // Leaving this scope joins the threads, which makes `failure` ready to read below.
    std::vector<std::jthread> others;
    const int threads = std::min(count, cores());
    for (int thread = 1; thread < threads; ++thread) others.emplace_back(takeTurns);
    takeTurns();
  }
  if (failure) std::rethrow_exception(failure);
}

void Jobs::inBackground(std::function<void()> work, std::function<void()> then) {
  background.push([work = std::move(work), then = std::move(then)]() mutable {
    try {
      work();
    } catch (...) {
      // Rethrown when the step runs, inside the guard of `runPosted`. Posting it before `then`
      // keeps the fault ahead of the follow-up.
      Dispatcher::post([failure = std::current_exception()] { std::rethrow_exception(failure); });
    }
    if (then) Dispatcher::post(std::move(then));
  });
}

void Jobs::finishAll() { background.waitUntilIdle(); }

}  // namespace lumbreck
