/*
 * Collects keyed tracks and events through chained calls and packs them into an AnimationClip.
 * AddTrack sorts the keys, which SampleKeys relies on. The clip's sample function evaluates each
 * track at the given time and sets only the channels that have one, leaving the others to the
 * rig's rest pose.
 */
#include "engine/anim/KeyframeClip.h"

#include <algorithm>
#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"

namespace engine {

glm::vec3 SampleKeys(const std::vector<Keyframe>& keys, float time, Interpolation interpolation) {
  if (keys.empty()) return glm::vec3(0.0f);
  if (time <= keys.front().time) return keys.front().value;
  if (time >= keys.back().time) return keys.back().value;
  // The two returns above place time strictly between the first and last key, so `next` is neither
  // begin nor end. It is the first key later than time, so b.time - a.time is above zero even
  // where keys share a time.
  auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  float f = (time - a.time) / (b.time - a.time);
  // For keys 0 at time 0 and 10 at time 0.5, time 0.125 gives f = 0.25: Linear yields 2.5, while
  // Smooth turns f into 0.15625 and yields 1.5625.
  if (interpolation == Interpolation::Smooth) f = f * f * (3.0f - 2.0f * f);
  return glm::mix(a.value, b.value, f);
}

KeyframeClip& KeyframeClip::Position(std::string node, std::vector<Keyframe> keys, Interpolation interpolation) {
  return AddTrack(std::move(node), Channel::Position, std::move(keys), interpolation);
}

KeyframeClip& KeyframeClip::Rotation(std::string node, std::vector<Keyframe> eulerDegrees, Interpolation interpolation) {
  return AddTrack(std::move(node), Channel::Rotation, std::move(eulerDegrees), interpolation);
}

KeyframeClip& KeyframeClip::Scale(std::string node, std::vector<Keyframe> keys, Interpolation interpolation) {
  return AddTrack(std::move(node), Channel::Scale, std::move(keys), interpolation);
}

// The time is taken as given; a value outside 0..1 is reported by the controller's Validate.
KeyframeClip& KeyframeClip::Event(float time, std::string name) {
  _events.push_back({time, std::move(name)});
  return *this;
}

KeyframeClip& KeyframeClip::AddTrack(std::string node, Channel channel, std::vector<Keyframe> keys, Interpolation interpolation) {
  // An empty track would sample as zero and override the node's rest value, so it is dropped.
  if (keys.empty()) {
    Log::Warning("KeyframeClip: track of node '" + node + "' has no keys; it is left out");
    return *this;
  }
  // A stable sort keeps keys of equal time in the order given, so such a pair makes a jump from
  // the first value to the second.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  _tracks.push_back({std::move(node), channel, std::move(keys), interpolation});
  return *this;
}

AnimationClip KeyframeClip::Build(std::string name, float durationSeconds) const {
  // Copies of the clip share this one constant copy of the tracks, which outlives the builder;
  // later changes to the builder don't reach it.
  auto tracks = std::make_shared<const std::vector<Track>>(_tracks);
  AnimationClip clip;
  clip.name = std::move(name);
  clip.duration = durationSeconds;
  clip.events = _events;
  clip.sample = [tracks](float time, Pose& pose) {
    for (const Track& track : *tracks) {
      const glm::vec3 value = SampleKeys(track.keys, time, track.interpolation);
      NodePose& node = pose.Node(track.node);
      switch (track.channel) {
        case Channel::Position: node.position = value; break;
        // Angles are interpolated first and converted afterwards, which preserves full turns.
        case Channel::Rotation: node.rotation = EulerToQuat(value); break;
        case Channel::Scale: node.scale = value; break;
      }
    }
  };
  return clip;
}

}  // namespace engine
