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

// Threads kept for the whole run: starting fifteen threads took about 0.7 ms on a busy machine,
// a tenth of a level's build, and waking them through one lock a fifth of that. One loop at a
// time uses them; a loop started while they are taken (from another thread, or from inside a
// loop's body) starts threads of its own.
class WorkerPool {
 public:
  static WorkerPool& Shared() {
    static WorkerPool pool(UsableCores() - 1);
    return pool;
  }

  ~WorkerPool() {
    _stop.store(true);
    _round.fetch_add(1);
    _round.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  // True for the one loop that may use the pool now; that loop gives it back with Release.
  bool TryTake() { return !_taken.exchange(true, std::memory_order_acquire); }
  void Release() { _taken.store(false, std::memory_order_release); }

  // Offers `work` to up to `helpers` of the pool's threads; each that takes it calls it once.
  void Offer(const std::function<void()>& work, size_t helpers) {
    _work.store(&work, std::memory_order_relaxed);
    _open.store(static_cast<long>(std::min(helpers, _threads.size())), std::memory_order_release);
    _round.fetch_add(1, std::memory_order_release);
    _round.notify_all();
  }

  // No thread takes the work from now on; returns when those that took it are done with it.
  void Close() {
    _open.store(Closed);
    for (long busy = _busy.load(); busy != 0; busy = _busy.load()) _busy.wait(busy);
  }

 private:
  // Far enough below zero that threads coming late to a closed round never count it back up.
  static constexpr long Closed = -(1L << 40);

  explicit WorkerPool(size_t threads) {
    for (size_t i = 0; i < threads; ++i) _threads.emplace_back([this] { Loop(); });
  }

  // A thread counts itself busy before it looks at the offer, so Close waits for every thread
  // that might still take it.
  void Loop() {
    size_t seen = 0;
    for (;;) {
      _round.wait(seen, std::memory_order_acquire);
      seen = _round.load(std::memory_order_acquire);
      if (_stop.load()) return;
      _busy.fetch_add(1);
      if (_open.fetch_sub(1) > 0) (*_work.load(std::memory_order_acquire))();
      if (_busy.fetch_sub(1) == 1) _busy.notify_all();
    }
  }

  std::atomic<bool> _taken{false};
  std::atomic<bool> _stop{false};
  std::atomic<size_t> _round{0};
  std::atomic<long> _open{0};  // threads that may still take this round's work
  std::atomic<long> _busy{0};
  std::atomic<const std::function<void()>*> _work{nullptr};
  std::vector<std::thread> _threads;
};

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
  const std::function<void()> help = [&] {
    while (takeOne()) {
    }
  };
  WorkerPool& pool = WorkerPool::Shared();
  const bool usingPool = pool.TryTake();
  std::vector<std::thread> threads;
  if (usingPool) {
    pool.Offer(help, workers - 1);
  } else {
    for (size_t worker = 1; worker < workers; ++worker) threads.emplace_back(help);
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
  if (usingPool) {
    pool.Close();
    pool.Release();
  }
  for (std::thread& thread : threads) thread.join();
}

}  // namespace engine
