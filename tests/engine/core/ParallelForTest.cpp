#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/core/ParallelFor.h"

namespace {

TEST(ParallelForTest, CallsEveryIndexOnceWhateverTheCount) {
  for (size_t count : {0u, 1u, 2u, 7u, 100u}) {
    SCOPED_TRACE(count);
    std::vector<std::atomic<int>> calls(count);
    engine::ParallelFor(count, [&](size_t i) { calls[i].fetch_add(1); });
    for (size_t i = 0; i < count; ++i) EXPECT_EQ(calls[i].load(), 1) << "index " << i;
  }
}

// The in-order step is where results are put together that only one thread may touch: it must
// see each index once, in order, on the calling thread, and only after that index's body.
TEST(ParallelForTest, HandsEveryFinishedIndexOnInOrderOnTheCallingThread) {
  const std::thread::id caller = std::this_thread::get_id();
  for (size_t count : {0u, 1u, 3u, 64u}) {
    SCOPED_TRACE(count);
    std::vector<std::atomic<bool>> finished(count);
    std::vector<size_t> handedOn;
    bool onOtherThread = false;
    bool beforeItsBody = false;
    engine::ParallelFor(
        count,
        [&](size_t i) {
          // Early indices take longest, so later ones finish first wherever there are workers.
          std::this_thread::sleep_for(std::chrono::microseconds(count > 1 ? 200 * (count - i) / count : 0));
          finished[i].store(true);
        },
        [&](size_t i) {
          onOtherThread |= std::this_thread::get_id() != caller;
          beforeItsBody |= !finished[i].load();
          handedOn.push_back(i);
        });
    std::vector<size_t> expected(count);
    for (size_t i = 0; i < count; ++i) expected[i] = i;
    EXPECT_EQ(handedOn, expected);
    EXPECT_FALSE(onOtherThread);
    EXPECT_FALSE(beforeItsBody);
  }
}

// The workers are shared: a loop started from inside another's body, or from a second thread
// while one runs, must still run every index once and must not wait for the first to end.
TEST(ParallelForTest, ALoopStartedWhileAnotherRunsStillCallsEveryIndexOnce) {
  constexpr size_t Outer = 8;
  constexpr size_t Inner = 16;
  std::vector<std::atomic<int>> nested(Outer * Inner);
  engine::ParallelFor(Outer,
                      [&](size_t i) { engine::ParallelFor(Inner, [&](size_t j) { nested[i * Inner + j].fetch_add(1); }); });
  for (size_t k = 0; k < nested.size(); ++k) EXPECT_EQ(nested[k].load(), 1) << "nested index " << k;

  std::vector<std::atomic<int>> side(2 * Inner);
  std::thread other([&] {
    for (int round = 0; round < 50; ++round) engine::ParallelFor(Inner, [&](size_t j) { side[j].fetch_add(1); });
  });
  for (int round = 0; round < 50; ++round) engine::ParallelFor(Inner, [&](size_t j) { side[Inner + j].fetch_add(1); });
  other.join();
  for (size_t k = 0; k < side.size(); ++k) EXPECT_EQ(side[k].load(), 50) << "index " << k;
}

}  // namespace
