#include <gtest/gtest.h>

#include <atomic>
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

}  // namespace
