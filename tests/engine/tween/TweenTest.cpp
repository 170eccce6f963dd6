/*
 * Checks tweens from creation to completion or kill, alone and inside sequences. A tween reads its
 * start value through a getter, writes through a setter as the app's clock advances, and calls
 * back on update and completion. Most checks compare the driven value with the elapsed time, then
 * use the handle and the completion count to see whether the tween ended, and how. Tweens can be
 * reached for killing through their handle, their target or an id, and they stop when their target
 * is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/support/TestApp.h"

using engine::Tween;
using engine::TweenHandle;

namespace {

class TweenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("s", [this](engine::Scene& scene) { object = scene.CreateObject("box"); });
  }

  // A float tween from the current `value` to `end`, recording completions.
  TweenHandle FloatTo(float end, float duration, const engine::TweenDef& def = {}) {
    // The lambdas capture the fixture, so a test can change `value` from outside and the tween's
    // getter will see it.
    return Tween::To<float>([this] { return value; }, [this](const float& v) { value = v; }, end, duration, def)
        .OnComplete([this] { ++completions; });
  }

  test::TestApp app;
  engine::GameObject* object = nullptr;
  float value = 0;
  int completions = 0;
};

TEST_F(TweenTest, PlaysOverItsDurationLandsExactlyAndCompletesOnce) {
  int updates = 0;
  TweenHandle handle = FloatTo(10, 1, {.ease = engine::Ease::Linear}).OnUpdate([&] { ++updates; });
  app.RunFor(0.5f);
  // Halfway through 0 to 10 is 5; one 1/60 s frame moves the value by about 0.17, hence the 0.2
  // tolerance.
  EXPECT_NEAR(value, 5, 0.2f);
  EXPECT_TRUE(handle.IsActive());
  app.RunFor(0.6f);
  EXPECT_EQ(value, 10);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(handle.IsActive());
  // One second at 60 frames per second gives about 60 updates.
  EXPECT_GT(updates, 50);
  app.RunFor(0.5f);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
  FloatTo(10, 1, {.ease = engine::Ease::Linear, .delay = 0.5f});
  app.RunFor(0.25f);
  EXPECT_EQ(value, 0) << "nothing moves during the delay";
  value = 4;  // changed while waiting: the tween starts from here
  // One second has now passed, 0.5 s of it delay, so the tween is halfway from 4 to 10, at 7.
  app.RunFor(0.75f);
  EXPECT_NEAR(value, 4 + 6 * 0.5f, 0.2f);
  app.RunFor(0.6f);
  EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, LoopsRestartOrGoBackAndForth) {
  struct Case {
    engine::LoopType type;
    int loops;
    float at;  // seconds after the start of 1 s passes from 0 to 10
    float expected;
  };
  const Case cases[] = {
      {engine::LoopType::Restart, 3, 1.25f, 2.5f},  // second pass, a quarter in
      {engine::LoopType::Restart, 3, 3.2f, 10},     // done, at the end
      {engine::LoopType::Yoyo, 2, 1.25f, 7.5f},     // on the way back
      {engine::LoopType::Yoyo, 2, 2.2f, 0},         // back where it began
      {engine::LoopType::Yoyo, 3, 3.2f, 10},        // an odd count ends at the end
  };
  for (const Case& c : cases) {
    test::TestApp local;
    float v = 0;
    // `loops` counts single passes: Yoyo with 2 goes out and back and ends at 0, with 3 it ends at
    // 10. At 1.25 s the second Yoyo pass is a quarter done, 10 - 2.5 = 7.5.
    Tween::To<float>([&] { return v; }, [&](const float& x) { v = x; }, 10, 1,
                     {.ease = engine::Ease::Linear, .loops = c.loops, .loopType = c.type});
    local.RunFor(c.at);
    EXPECT_NEAR(v, c.expected, 0.25f) << "loops " << c.loops << " yoyo " << (c.type == engine::LoopType::Yoyo) << " at " << c.at;
  }
}

TEST_F(TweenTest, EndlessLoopsKeepPlayingUntilKilled) {
  TweenHandle handle = FloatTo(1, 0.2f, {.loops = -1, .loopType = engine::LoopType::Yoyo});
  app.RunFor(5);
  EXPECT_TRUE(handle.IsActive());
  EXPECT_EQ(completions, 0);
  // The argument asks for completion: the value jumps to the end and OnComplete runs. Without it
  // the value stays where it is and no callback runs.
  handle.Kill(true);
  EXPECT_EQ(value, 1) << "completing an endless loop ends a forward pass";
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(handle.IsActive());
}

TEST_F(TweenTest, KillStopsWhereItIsAndCompletesOnlyWhenAsked) {
  auto& transform = object->GetTransform();
  Tween::ScaleTo(transform, 0.0f, 1).OnComplete([this] { ++completions; });
  app.RunFor(0.5f);
  const float halfway = transform.LocalScale().x;
  EXPECT_EQ(Tween::Kill(&transform), 1);
  app.RunFor(1);
  // Exact equality holds because nothing writes the scale after the kill.
  EXPECT_EQ(transform.LocalScale().x, halfway);
  EXPECT_EQ(completions, 0);

  Tween::MoveTo(transform, {5, 0, 0}, 1).OnComplete([this] { ++completions; });
  app.Step();
  // The tween was made on the transform, yet killing by its game object finds it and counts it
  // once.
  EXPECT_EQ(Tween::Kill(object, true), 1) << "the game object reaches the tweens on its transform";
  EXPECT_EQ(transform.Position(), glm::vec3(5, 0, 0));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(Tween::IsTweening(object));
}

TEST_F(TweenTest, KillByIdReachesOnlyThatId) {
  TweenHandle named = FloatTo(1, 1, {.id = "fade"});
  float other = 0;
  // An id may be a number as well as a string, and the two kinds are looked up separately.
  TweenHandle numbered = Tween::To<float>([&] { return other; }, [&](const float& v) { other = v; }, 1, 1, {.id = 7});
  app.Step();
  EXPECT_EQ(Tween::KillById(7), 1);
  EXPECT_TRUE(named.IsActive());
  EXPECT_FALSE(numbered.IsActive());
  EXPECT_EQ(Tween::KillById("fade", true), 1);
  EXPECT_EQ(value, 1);
  // The completed tween has left the manager, so a second kill finds nothing and returns 0.
  EXPECT_EQ(Tween::KillById("fade"), 0);
}

TEST_F(TweenTest, RealTimeTweensPlayWhileTheGameClockIsStopped) {
  float game = 0, real = 0;
  Tween::To<float>([&] { return game; }, [&](const float& v) { game = v; }, 1, 0.5f);
  Tween::To<float>([&] { return real; }, [&](const float& v) { real = v; }, 1, 0.5f, {.realtime = true});
  // The scale is set after both tweens exist; the game-time one must still stand still at 0 while
  // the real-time one finishes.
  engine::Time::SetTimeScale(0);
  app.RunFor(1);
  EXPECT_EQ(game, 0);
  EXPECT_EQ(real, 1);
}

TEST_F(TweenTest, TweensOfADestroyedObjectStopSilently) {
  auto& group = *object->AddComponent<engine::CanvasGroup>();
  TweenHandle fade = Tween::FadeTo(group, 0, 1).OnComplete([this] { ++completions; });
  TweenHandle scale = Tween::ScaleTo(object->GetTransform(), 2.0f, 1).OnComplete([this] { ++completions; });
  app.RunFor(0.3f);
  engine::Destroy(object);
  app.RunFor(1.5f);  // the setters would write into freed memory if the tweens went on
  EXPECT_FALSE(fade.IsActive());
  EXPECT_FALSE(scale.IsActive());
  // Destroying the target ends the tweens without completing them, so code in OnComplete cannot
  // count on running when its object goes away.
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tween::Manager().PlayingCount(), 0);
}

TEST_F(TweenTest, RotationsTakeTheShortWayRound) {
  auto& transform = object->GetTransform();
  transform.SetLocalEulerAngles({0, 350, 0});
  Tween::LocalRotateTo(transform, engine::EulerToQuat({0, 10, 0}), 1, {.ease = engine::Ease::Linear});
  app.RunFor(0.5f);
  const float yaw = transform.LocalEulerAngles().y;
  // From 350 to 10 the short way is 20 degrees, so halfway lies at 0, which may read as just above
  // 0 or just below 360. The long way would pass 180.
  EXPECT_TRUE(yaw < 2 || yaw > 358) << "went through 0, not 180: " << yaw;
}

TEST_F(TweenTest, SequencePlaysItsPartsInTimelineOrder) {
  std::vector<std::string> log;
  float a = 0, b = 0, c = 0;
  auto to = [](float& v, float end, float duration) {
    return Tween::To<float>([&v] { return v; }, [&v](const float& x) { v = x; }, end, duration);
  };
  engine::Sequence sequence = Tween::CreateSequence();
  // Append starts a part where the timeline ends, Join starts it together with the part before. So
  // a plays 0 to 0.5 s, b 0.5 to 1.0, c 0.5 to 0.75, the interval lasts until 1.5, and "end" fires
  // there.
  sequence.AppendCallback([&] { log.push_back("start"); })
      .Append(to(a, 1, 0.5f).OnComplete([&] { log.push_back("a"); }))
      .Append(to(b, 1, 0.5f).OnComplete([&] { log.push_back("b"); }))
      .Join(to(c, 1, 0.25f).OnComplete([&] { log.push_back("c"); }))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("end"); });
  sequence.OnComplete([&] { log.push_back("done"); });

  app.RunFor(0.8f);
  EXPECT_EQ(a, 1);
  EXPECT_GT(b, 0) << "b is under way";
  EXPECT_LT(b, 1);
  EXPECT_EQ(c, 1) << "joined with b, shorter than it";
  EXPECT_EQ(log, (std::vector<std::string>{"start", "a", "c"}));
  // Now at 1.3 s: b has finished, but the interval runs for another 0.2 s.
  app.RunFor(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "a", "c", "b"})) << "the interval holds the end back";
  app.RunFor(0.3f);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "a", "c", "b", "end", "done"}));
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, KillingATargetInsideASequenceStopsTheWholeSequence) {
  auto& transform = object->GetTransform();
  engine::Sequence sequence = Tween::CreateSequence();
  sequence.Append(Tween::ScaleTo(transform, 0.0f, 0.5f)).Append(Tween::ScaleTo(transform, 1.0f, 0.5f));
  app.RunFor(0.25f);
  // Both scale tweens belong to one sequence, so the kill counts 1, and the second part does not
  // start later.
  EXPECT_EQ(Tween::Kill(&transform), 1);
  const glm::vec3 stopped = transform.LocalScale();
  app.RunFor(1);
  EXPECT_EQ(transform.LocalScale(), stopped);
  EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweens) {
  TweenHandle second;
  FloatTo(1, 0.1f).OnComplete([&] {
    // Runs while the first tween is completing, so the manager must cope with a tween being added
    // and a kill lookup in the middle of its update. The new tween starts from 1, where the first
    // one ended.
    second = FloatTo(5, 0.1f);
    Tween::KillById("never");
  });
  app.RunFor(0.5f);
  EXPECT_EQ(value, 5);
  EXPECT_FALSE(second.IsActive());
}

}  // namespace
