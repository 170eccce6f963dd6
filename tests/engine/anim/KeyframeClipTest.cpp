/*
 * Checks clips built from keyframes by calling their samplers directly, without an animator or
 * scene. Tracks are added to a builder, Build turns them into a clip, and sample writes one moment
 * into a Pose. The tests then look nodes up in that pose by name.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/KeyframeClip.h"
#include "engine/scene/Transform.h"

using engine::Interpolation;
using engine::Keyframe;
using engine::KeyframeClip;

namespace {

TEST(KeyframeClipTest, KeysInterpolateBetweenNeighboursAndHoldOutsideThem) {
  // Keys out of order on purpose: the clip sorts them.
  const std::vector<Keyframe> keys = {{0.8f, {4, 0, 0}}, {0.2f, {0, 0, 0}}, {0.6f, {2, 0, 0}}};
  KeyframeClip linear, smooth;
  linear.Position("N", keys, Interpolation::Linear);
  smooth.Position("N", keys, Interpolation::Smooth);
  const auto linearClip = linear.Build("l", 1);
  const auto smoothClip = smooth.Build("s", 1);
  struct Case {
    float time;
    float linear;
    float smooth;
  };
  // At 0.3 the position is a quarter of the way from the key at 0.2 to the one at 0.6. Linear
  // gives 2 * 0.25 = 0.5; smooth gives 2 * (3 * 0.25^2 - 2 * 0.25^3) = 0.3125.
  const Case cases[] = {
      {0.0f, 0, 0}, {0.2f, 0, 0}, {0.3f, 0.5f, 0.3125f}, {0.4f, 1, 1}, {0.5f, 1.5f, 1.6875f}, {0.7f, 3, 3}, {1.0f, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "time " << c.time);
    engine::Pose pose;
    linearClip.sample(c.time, pose);
    EXPECT_NEAR(pose.Find("N")->position->x, c.linear, 1e-5f);
    // Without this the linear result could pass for the smooth one.
    pose.Clear();
    smoothClip.sample(c.time, pose);
    EXPECT_NEAR(pose.Find("N")->position->x, c.smooth, 1e-5f);
    EXPECT_FALSE(pose.Find("N")->rotation.has_value()) << "channels without a track stay unset";
  }
}

TEST(KeyframeClipTest, RotationKeysTurnThroughTheirEulerAnglesAndEventsAndDurationCarryOver) {
  const auto clip = KeyframeClip()
                        .Rotation("Arm", {{0, {0, 0, 0}}, {1, {0, 360, 0}}}, Interpolation::Linear)
                        .Event(1, "OnDashEvent")
                        .Build("Spin", 0.75f);
  EXPECT_EQ(clip.duration, 0.75f);
  ASSERT_EQ(clip.events.size(), 1u);
  EXPECT_EQ(clip.events[0].name, "OnDashEvent");
  // 0 and 360 degrees are the same orientation, so blending quaternions would not turn at all; at
  // 0.25 the angle must be 90.
  for (float t : {0.25f, 0.5f, 0.75f}) {
    engine::Pose pose;
    clip.sample(t, pose);
    const glm::vec3 forward = *pose.Find("Arm")->rotation * glm::vec3(0, 0, 1);
    const glm::vec3 expected = engine::EulerToQuat({0, 360 * t, 0}) * glm::vec3(0, 0, 1);
    EXPECT_NEAR(glm::distance(forward, expected), 0, 1e-4f) << "at " << t;
  }
}

}  // namespace
