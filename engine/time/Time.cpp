/*
 * Passes the game's clock reads and settings on to the current engine's TimeState. Nothing is
 * cached here, so a change shows at the next read.
 */
#include "engine/time/Time.h"

#include "engine/Engine.h"

namespace engine {
namespace {
const TimeState& State() { return Engine::Current().GetTime(); }
}  // namespace

float Time::GameTime() {
  // The clocks are kept as doubles and narrowed only here; after 100,000 seconds, neighbouring
  // floats lie about 0.008 apart.
  const auto& time = State();
  return static_cast<float>(time.inFixedStep ? time.fixedTime : time.gameTime);
}
float Time::RealTime() { return static_cast<float>(State().realTime); }
float Time::DeltaTime() {
  const auto& time = State();
  return time.inFixedStep ? time.fixedDeltaTime : time.deltaTime;
}
float Time::RealDeltaTime() { return State().realDeltaTime; }
float Time::FixedDeltaTime() { return State().fixedDeltaTime; }
float Time::TimeScale() { return State().timeScale; }
// A negative scale becomes 0, which stops game time instead of running it backwards; there is no
// upper limit.
void Time::SetTimeScale(float scale) { Engine::Current().GetTime().timeScale = scale < 0 ? 0 : scale; }
uint64_t Time::FrameCount() { return State().frameCount; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { Engine::Current().GetTime().targetFrameRate = framesPerSecond; }

double Time::RealtimeSinceStartup() { return Engine::Current().RealtimeSinceStartup(); }

}  // namespace engine
