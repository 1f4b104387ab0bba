// Items prepared ahead on threads of their own, worked on by a bounded
// number of jobs, and taken in their order.

#include "tools/solution_runs/jobs_in_order.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

namespace {

struct Item {
  int64_t index = -1;
  bool prepared = false;
  bool worked = false;
};

// Atomic, since preparers and jobs change these from several threads at once.
struct Counts {
  std::atomic<int> working{0};
  std::atomic<int> mostWorking{0};
  std::atomic<int64_t> prepared{0};
};

void Work(Counts& counts, Item& item) {
  const int now = ++counts.working;
  int most = counts.mostWorking;
  // Raises the maximum to now unless another thread has already stored as much or more. A failed
  // exchange reloads most with the stored value, so the condition is judged afresh each turn.
  while (now > most && !counts.mostWorking.compare_exchange_weak(most, now)) {
  }
  // Long enough for the other jobs to be working meanwhile.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // Copied rather than set to true, so that an item worked before it was prepared fails the check
  // when it is taken.
  item.worked = item.prepared;
  --counts.working;
}

TEST(PreparedJobsInOrderTest, EachItemIsPreparedThenWorkedAndTakenInOrder) {
  struct Case {
    int jobs, preparers;
  };
  // One job works on the calling thread, while three jobs behind a single preparer are likely to
  // wait for their items.
  for (const Case c : {Case{1, 3}, Case{4, 4}, Case{3, 1}}) {
    SCOPED_TRACE(std::to_string(c.jobs) + " jobs, " + std::to_string(c.preparers) + " preparers");
    Counts counts;
    std::vector<int64_t> taken;
    RunPreparedJobsInOrder<Item>(
        40, c.jobs, c.preparers,
        [&](int64_t index) {
          ++counts.prepared;
          return Item{index, true, false};
        },
        [&](Item& item) { Work(counts, item); },
        [&](int64_t index, Item& item) {
          EXPECT_EQ(item.index, index);
          EXPECT_TRUE(item.worked);
          // No lock is needed, because results are taken on the calling thread alone.
          taken.push_back(index);
          return true;
        });
    ASSERT_EQ(taken.size(), 40u);
    for (int64_t i = 0; i < 40; ++i) EXPECT_EQ(taken[static_cast<size_t>(i)], i);
    EXPECT_LE(counts.mostWorking, c.jobs);
    EXPECT_EQ(counts.prepared, 40);
  }
}

// With four jobs, item 5 is taken while work has reached at most item 20, so 21 items are asked
// for; the preparing window of 4 * (4 + 2) = 24 then allows 45 prepared. With one job it is 6 + 12
// = 18.
TEST(PreparedJobsInOrderTest, AStopEndsThePreparingToo) {
  for (int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    Counts counts;
    int64_t last = -1;
    RunPreparedJobsInOrder<Item>(
        100000, jobs, 2,
        [&](int64_t index) {
          ++counts.prepared;
          return Item{index, true, false};
        },
        [&](Item& item) { Work(counts, item); },
        [&](int64_t index, Item&) {
          last = index;
          return index < 5;
        });
    EXPECT_EQ(last, 5);
    // No more than the window beyond the items asked for.
    EXPECT_LT(counts.prepared, 100);
  }
}

}  // namespace
