/*
 * Replaces the global operator new to count its calls, leaving the memory itself to malloc and
 * free.
 */
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace bench {

std::atomic<uint64_t>& AllocationCount() {
  static std::atomic<uint64_t> count{0};
  return count;
}

}  // namespace bench

void* operator new(std::size_t size) {
  bench::AllocationCount().fetch_add(1, std::memory_order_relaxed);
  // malloc(0) may return null, which would look like a failure.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
