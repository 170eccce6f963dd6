#pragma once
// Game and real clocks of the frame loop.

#include <cstdint>

namespace engine {

// Read by Time's accessors; the engine owns one and advances it once per frame.
struct TimeState {
  double gameTime = 0;      // seconds of game time since start (scaled, stands still at scale 0)
  double realTime = 0;      // seconds of real time since start, read at the frame's start
  float deltaTime = 0;      // game seconds of this frame
  float realDeltaTime = 0;  // real seconds of this frame
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  double fixedTime = 0;
  float maximumDeltaTime = 1.0f / 3.0f;  // longer frames are cut, so a stall never floods physics
  uint64_t frameCount = 0;
  int targetFrameRate = -1;  // -1: as fast as possible (vsync in the window)
  bool inFixedStep = false;

  // The frames a second to pace (or, on the virtual clock, to step) at: the target, else 60.
  int PacedFrameRate() const { return targetFrameRate > 0 ? targetFrameRate : 60; }
};

// The running engine's clocks, as the game reads them.
class Time {
 public:
  // Game time; inside FixedUpdate this is the fixed step's time.
  static float GameTime();
  static float RealTime();
  // Game seconds of this frame; the fixed step inside FixedUpdate.
  static float DeltaTime();
  static float RealDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  static void SetTimeScale(float scale);
  static uint64_t FrameCount();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int framesPerSecond);
  // Real seconds since start at this very moment (not the frame's start).
  static double RealtimeSinceStartup();
};

}  // namespace engine
