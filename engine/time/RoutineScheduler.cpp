/*
 * Owns started coroutines and resumes them at two points of the frame. Start runs a routine to its
 * first wait; after that, the two Resume...Waiters methods ask IsDue about each entry and pass the
 * due ones to Resume. Routines may start or stop others while they run, so entries are only marked
 * finished then, and Compact erases them once no resume is under way.
 */
#include "engine/time/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/time/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  for (auto& entry : _entries) {
    if (entry.handle) entry.handle.destroy();
  }
}

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
  Routine::Handle handle = routine.Release();
  // A Routine that was moved from or already released has no coroutine to run.
  if (!handle) return {};
  const uint64_t id = _nextId++;
  _entries.push_back({id, &owner, owner.LifeToken(), handle});
  Resume(_entries.size() - 1);
  Compact();
  // A routine that ended or was stopped during its first run gives an empty handle.
  return IsRunning({id}) ? RoutineHandle{id} : RoutineHandle{};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  // Ids start at 1, so an empty handle matches no entry.
  for (auto& entry : _entries) {
    if (entry.id == handle.id && !entry.finished) Finish(entry);
  }
  Compact();
}

void RoutineScheduler::StopAll(const Component& owner) {
  for (auto& entry : _entries) {
    if (entry.owner == &owner && !entry.finished) Finish(entry);
  }
  Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
  return handle.id != 0 &&
         std::any_of(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.id == handle.id && !e.finished; });
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.finished; }));
}

bool RoutineScheduler::IsDue(const Entry& entry, const TimeState& time, bool endOfFrame) const {
  const auto& promise = entry.handle.promise();
  // End-of-frame waits skip the frame check below, as they may resume in the frame that began
  // them.
  if (endOfFrame) return promise.wait == RoutineWait::EndOfFrame;
  // A wait begun in frame 10 is first considered in frame 11, even for zero seconds or a condition
  // that already holds.
  if (time.frameCount <= promise.suspendedFrame) return false;
  switch (promise.wait) {
    case RoutineWait::NextFrame: return true;
    case RoutineWait::GameSeconds: return time.gameTime >= promise.resumeAt;
    case RoutineWait::RealSeconds: return time.realTime >= promise.resumeAt;
    case RoutineWait::Until: return !promise.condition || promise.condition();
    case RoutineWait::EndOfFrame:
    case RoutineWait::None: return false;
  }
  return false;
}

void RoutineScheduler::ResumeFrameWaiters(const TimeState& time) {
  // While the depth is above 0, Compact erases nothing, so the loop's indexes stay valid.
  ++_resumeDepth;
  // Routines started meanwhile are appended and checked too; they cannot be due yet.
  for (size_t i = 0; i < _entries.size(); ++i) {
    if (_entries[i].finished || _entries[i].running) continue;
    if (IsDue(_entries[i], time, false)) Resume(i);
  }
  --_resumeDepth;
  Compact();
}

void RoutineScheduler::ResumeEndOfFrameWaiters(const TimeState& time) {
  ++_resumeDepth;
  const size_t count = _entries.size();  // routines that start now wait for the next frame's end
  for (size_t i = 0; i < count && i < _entries.size(); ++i) {
    if (_entries[i].finished || _entries[i].running) continue;
    if (IsDue(_entries[i], time, true)) Resume(i);
  }
  --_resumeDepth;
  Compact();
}

void RoutineScheduler::Resume(size_t index) {
  // The owner is gone, so the routine is destroyed without running again.
  if (_entries[index].ownerLife.expired()) {
    Finish(_entries[index]);
    return;
  }
  Routine::Handle handle = _entries[index].handle;
  _entries[index].running = true;
  // Cleared so that the old wait cannot count again; the next co_await sets a new one.
  handle.promise().wait = RoutineWait::None;
  ++_resumeDepth;
  handle.resume();
  --_resumeDepth;
  // The list may have grown (and moved) while the routine ran, but nothing is erased before the
  // outermost resume returns, so the entry keeps its index.
  Entry& entry = _entries[index];
  // Must come before Finish, which does not destroy the coroutine of a running entry.
  entry.running = false;
  if (handle.promise().error) {
    try {
      std::rethrow_exception(handle.promise().error);
    } catch (const std::exception& error) {
      Log::Error(std::string("routine stopped by an exception: ") + error.what());
    } catch (...) {
      Log::Error("routine stopped by an exception");
    }
    handle.promise().error = nullptr;
    Finish(entry);
  } else if (handle.done() || entry.finished) {
    Finish(entry);
  }
}

void RoutineScheduler::Finish(Entry& entry) {
  entry.finished = true;
  // A routine that stops itself (or is stopped by what it called) is destroyed once it suspends.
  if (entry.running || !entry.handle) return;
  Routine::Handle handle = entry.handle;
  // Clearing the handle keeps the frame from being destroyed twice and lets Compact drop the
  // entry.
  entry.handle = nullptr;
  handle.destroy();
}

void RoutineScheduler::Compact() {
  if (_resumeDepth > 0) return;
  std::erase_if(_entries, [](const Entry& e) { return e.finished && !e.running && !e.handle; });
}

}  // namespace engine
