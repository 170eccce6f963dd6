#pragma once
// Counts the heap allocations of the benchmark program, so a benchmark can show that a hot
// path allocates nothing.

#include <atomic>
#include <cstdint>

namespace bench {

std::atomic<uint64_t>& AllocationCount();

}  // namespace bench
