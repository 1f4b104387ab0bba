#ifndef TOOLS_SOLUTION_RUNS_JOBS_IN_ORDER_H_
#define TOOLS_SOLUTION_RUNS_JOBS_IN_ORDER_H_

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

// Items 0 … count-1 worked on by up to `jobs` threads at once, and each
// result handed to `take` on the calling thread in the items' order, as soon
// as it and every one before it are done, so that what is reported never
// depends on which run ended first. take returns false to stop: no item
// starts after that, and those still running are let finish and dropped.
// With one job every item is worked on the calling thread, in turn.
template <typename Result>
void RunJobsInOrder(int64_t count, int jobs, const std::function<Result(int64_t)>& work,
                    const std::function<bool(int64_t, Result&)>& take) {
  if (jobs <= 1) {
    for (int64_t item = 0; item < count; ++item) {
      Result result = work(item);
      if (!take(item, result)) return;
    }
    return;
  }
  std::mutex mutex;
  std::condition_variable changed;
  std::map<int64_t, Result> done;
  int64_t next = 0;
  int64_t taken = 0;
  bool stopped = false;
  // Ahead of the first item not yet taken by at most this many, so that a
  // slow item does not leave every later result waiting in memory.
  const int64_t window = 4 * static_cast<int64_t>(jobs);
  auto worker = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopped || next >= count || next < taken + window; });
      if (stopped || next >= count) return;
      const int64_t item = next++;
      lock.unlock();
      Result result = work(item);
      lock.lock();
      done.emplace(item, std::move(result));
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  const int64_t started = std::min<int64_t>(jobs, count);
  for (int64_t k = 0; k < started; ++k) threads.emplace_back(worker);
  {
    std::unique_lock<std::mutex> lock(mutex);
    while (taken < count && !stopped) {
      changed.wait(lock, [&] { return done.count(taken) != 0; });
      Result result = std::move(done.at(taken));
      done.erase(taken);
      lock.unlock();
      const bool more = take(taken, result);
      lock.lock();
      ++taken;
      stopped = !more;
      changed.notify_all();
    }
    stopped = true;
    changed.notify_all();
  }
  for (std::thread& thread : threads) thread.join();
}

// As RunJobsInOrder, each item first prepared on one of `preparers` threads
// of its own, ahead of the `jobs` that work on it, so that no job waits for
// its item to be made: at most `jobs` items are worked on at once, whatever
// is being prepared beside them. Preparing runs ahead of the items asked
// for by a bounded window, and stops with the rest.
template <typename Result>
void RunPreparedJobsInOrder(int64_t count, int jobs, int preparers,
                            const std::function<Result(int64_t)>& prepare,
                            const std::function<void(Result&)>& work,
                            const std::function<bool(int64_t, Result&)>& take) {
  std::mutex mutex;
  std::condition_variable changed;
  std::map<int64_t, Result> prepared;
  int64_t next = 0;    // the next item to prepare
  int64_t wanted = 0;  // past the last item a job asked for
  bool stopped = false;
  // Wide enough that a slow item does not hold every preparer up.
  const int64_t window = 4 * (static_cast<int64_t>(std::max(jobs, 1)) + preparers);
  auto preparer = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopped || next >= count || next < wanted + window; });
      if (stopped || next >= count) return;
      const int64_t item = next++;
      lock.unlock();
      Result result = prepare(item);
      lock.lock();
      prepared.emplace(item, std::move(result));
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  const int64_t started = std::min<int64_t>(std::max(preparers, 1), count);
  for (int64_t k = 0; k < started; ++k) threads.emplace_back(preparer);
  RunJobsInOrder<Result>(
      count, jobs,
      [&](int64_t item) {
        std::unique_lock<std::mutex> lock(mutex);
        wanted = std::max(wanted, item + 1);
        changed.notify_all();
        changed.wait(lock, [&] { return prepared.count(item) != 0; });
        Result result = std::move(prepared.at(item));
        prepared.erase(item);
        lock.unlock();
        work(result);
        return result;
      },
      take);
  {
    const std::lock_guard<std::mutex> lock(mutex);
    stopped = true;
  }
  changed.notify_all();
  for (std::thread& thread : threads) thread.join();
}

#endif  // TOOLS_SOLUTION_RUNS_JOBS_IN_ORDER_H_
