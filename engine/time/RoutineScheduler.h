#pragma once
// Owns every running routine and resumes them at their points of the frame.

#include <memory>
#include <vector>

#include "engine/time/Routine.h"

namespace engine {

class Component;
struct TimeState;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;
  ~RoutineScheduler();

  // Runs the routine at once up to its first wait.
  RoutineHandle Start(const Component& owner, Routine routine);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t Count() const;

  // After the frame's Update: frame, seconds and condition waits.
  void ResumeFrameWaiters(const TimeState& time);
  // After rendering: end-of-frame waits.
  void ResumeEndOfFrameWaiters(const TimeState& time);

 private:
  struct Entry {
    uint64_t id;
    const Component* owner;
    std::weak_ptr<const void> ownerLife;
    Routine::Handle handle;
    bool running = false;
    bool finished = false;
  };

  void Resume(size_t index);
  void Finish(Entry& entry);
  void Compact();
  bool IsDue(const Entry& entry, const TimeState& time, bool endOfFrame) const;

  std::vector<Entry> _entries;
  uint64_t _nextId = 1;
  int _resumeDepth = 0;
};

}  // namespace engine
