#pragma once
// A procedural animation: a length in seconds, a function from normalized time to a pose of named
// rig nodes, and named events at normalized times. Clips are values; one clip may be shared by
// every animator that plays it, so the sampler must not keep state between calls.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Pose.h"

namespace engine {

// Raised by the animator when playback crosses `time` (normalized, 0 to 1); see Animator.h.
struct AnimationEvent {
  float time = 0;
  std::string name{};
};

struct AnimationClip {
  // Writes the pose at `normalizedTime` (0 to 1) into `pose`, which arrives cleared.
  using Sampler = std::function<void(float normalizedTime, Pose& pose)>;

  std::string name{};
  float duration = 1;  // seconds at speed 1; must be positive
  Sampler sample{};    // empty: the clip poses nothing
  std::vector<AnimationEvent> events{};
};

}  // namespace engine
