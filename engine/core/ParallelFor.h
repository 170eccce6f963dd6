#pragma once
// Runs independent pieces of start-up work (painting sprites, synthesizing sounds) on all cores.

#include <cstddef>
#include <functional>

namespace engine {

// Calls body(i) for every i in [0, count), spread over worker threads, and returns when all are
// done. The bodies must not touch shared state that is not safe to read from several threads.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

}  // namespace engine
