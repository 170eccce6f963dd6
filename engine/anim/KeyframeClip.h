#pragma once
// Authoring help for clips made of keys: per node and channel, values at normalized times,
// interpolated linearly or smoothly between neighbours and held before the first and after the
// last key. Rotations are keyed as Euler angles in degrees and interpolated per angle, so a key
// pair 0 -> 360 spins a full turn (a quaternion path would not move at all).
//
//   AnimationClip swing = KeyframeClip()
//       .Rotation("Arm", {{0, {0, -60, 0}}, {0.8f, {0, 90, 0}}, {1, {0, 90, 0}}})
//       .Event(1, "OnDashEvent")
//       .Build("Swing", 0.5f);

#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/AnimationClip.h"

namespace engine {

enum class Interpolation {
  Linear,
  Smooth,  // eases in and out of every key (smoothstep)
};

struct Keyframe {
  float time = 0;  // normalized, 0 to 1
  glm::vec3 value{0.0f};
};

class KeyframeClip {
 public:
  KeyframeClip& Position(std::string node, std::vector<Keyframe> keys, Interpolation interpolation = Interpolation::Smooth);
  KeyframeClip& Rotation(std::string node, std::vector<Keyframe> eulerDegrees,
                         Interpolation interpolation = Interpolation::Smooth);
  KeyframeClip& Scale(std::string node, std::vector<Keyframe> keys, Interpolation interpolation = Interpolation::Smooth);
  KeyframeClip& Event(float time, std::string name);

  // A clip of `durationSeconds` that samples these tracks; the tracks are copied into it.
  AnimationClip Build(std::string name, float durationSeconds) const;

 private:
  enum class Channel { Position, Rotation, Scale };
  struct Track {
    std::string node;
    Channel channel = Channel::Position;
    std::vector<Keyframe> keys;  // sorted by time
    Interpolation interpolation = Interpolation::Smooth;
  };

  KeyframeClip& AddTrack(std::string node, Channel channel, std::vector<Keyframe> keys, Interpolation interpolation);

  std::vector<Track> _tracks;
  std::vector<AnimationEvent> _events;
};

// The value of sorted `keys` at normalized `time`; zero when there are no keys.
glm::vec3 SampleKeys(const std::vector<Keyframe>& keys, float time, Interpolation interpolation);

}  // namespace engine
