#include "engine/core/ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#ifdef __linux__
#include <sched.h>
#endif

namespace engine {
namespace {
// The cores this process may run on: a machine's count overstates them when the process is held
// to a few (a container, taskset), and more threads than cores only take turns.
size_t UsableCores() {
#ifdef __linux__
  cpu_set_t allowed;
  if (sched_getaffinity(0, sizeof(allowed), &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
#endif
  return std::max(1u, std::thread::hardware_concurrency());
}
}  // namespace

void ParallelFor(size_t count, const std::function<void(size_t)>& body) { ParallelFor(count, body, nullptr); }

void ParallelFor(size_t count, const std::function<void(size_t)>& body, const std::function<void(size_t)>& inOrder) {
  const size_t workers = std::min(count, UsableCores());
  if (workers <= 1) {
    for (size_t i = 0; i < count; ++i) {
      body(i);
      if (inOrder) inOrder(i);
    }
    return;
  }
  // Indices are handed out one at a time: pieces differ in cost, and on a busy machine a worker
  // may not run for a while, so whoever is free takes the next one.
  std::atomic<size_t> next{0};
  const auto done = std::make_unique<std::atomic<bool>[]>(count);
  const auto takeOne = [&] {
    const size_t i = next.fetch_add(1);
    if (i >= count) return false;
    body(i);
    done[i].store(true, std::memory_order_release);
    done[i].notify_one();
    return true;
  };
  std::vector<std::thread> threads;
  for (size_t worker = 1; worker < workers; ++worker) {
    threads.emplace_back([&] {
      while (takeOne()) {
      }
    });
  }
  // The calling thread takes pieces too, and between them hands on whatever is ready in order.
  size_t handedOn = 0;
  const auto handOnReady = [&] {
    for (; inOrder && handedOn < count && done[handedOn].load(std::memory_order_acquire); ++handedOn) inOrder(handedOn);
  };
  while (takeOne()) handOnReady();
  for (; inOrder && handedOn < count; ++handedOn) {
    done[handedOn].wait(false, std::memory_order_acquire);
    inOrder(handedOn);
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace engine
