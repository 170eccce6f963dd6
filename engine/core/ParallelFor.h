#pragma once
// Runs independent pieces of work (painting sprites, synthesizing sounds, voxelizing navigation
// tiles) on all cores.

#include <cstddef>
#include <functional>

namespace engine {

// Calls body(i) for every i in [0, count), spread over worker threads and the calling thread,
// and returns when all are done. The bodies must not touch shared state that is not safe to read
// from several threads.
void ParallelFor(size_t count, const std::function<void(size_t)>& body);

// The same, and calls inOrder(i) on the calling thread for i = 0, 1, ... as soon as body(i) is
// done, while later bodies still run: for results that must be taken in a fixed order by code
// that is not safe to run on several threads.
void ParallelFor(size_t count, const std::function<void(size_t)>& body, const std::function<void(size_t)>& inOrder);

}  // namespace engine
