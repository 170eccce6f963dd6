/*
 * Exercises the animator state machine from outside: a test describes a controller as data, Spawn
 * puts it on a small rig, and the test then sets parameters and steps simulated frames. Results
 * are read back in three ways: the state name and normalized time from the animator, the arm's
 * height from the rig, and the fired event names from EventLog. Clips mostly hold the arm at one
 * fixed height per state, so the height tells which state posed the rig and how far a blend has
 * come. Parameters set between steps take effect in the next step, so the order of setters and
 * steps is part of what is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "tests/support/TestApp.h"

using engine::AnimationClip;
using engine::Animator;
using engine::AnimatorCondition;
using engine::AnimatorController;
using engine::AnimatorParameterType;
using engine::AnimatorStateDef;
using engine::AnimatorTransitionDef;
using Names = std::vector<std::string>;

namespace {

// Sits on the same object as the Animator and keeps the names in the order they arrive, so
// comparing the whole list checks order, repeats and omissions at once.
struct EventLog : engine::Component, engine::AnimationEventReceiver {
  Names names;
  void OnAnimationEvent(std::string_view name) override { names.emplace_back(name); }
};

// A clip that holds the node "Arm" at `y` the whole time.
AnimationClip HoldArm(float y, float duration = 1) {
  // The sampler ignores its time argument and captures y by value, so the clip stays valid after
  // this call returns. The last braces are the empty event list that WithEvents fills.
  return {"hold", duration, [y](float, engine::Pose& pose) { pose.SetPosition("Arm", {0, y, 0}); }, {}};
}

// Replaces whatever events the clip had. Event times are fractions of the clip, not seconds: an
// event at 1 on the half-second swing fires after 0.5 s.
AnimationClip WithEvents(AnimationClip clip, std::vector<engine::AnimationEvent> events) {
  clip.events = std::move(events);
  return clip;
}

// A fighter-like machine: idle and run on "move", a one-shot swing whose speed follows
// "speedAttack" and that returns to idle at its end, and a win reached from any state.
AnimatorController FighterController() {
  // A transition without .from leaves any state. The one out of Swing has no conditions, so its
  // exit time of 1, the end of the clip, decides alone. speedAttack starts at 1, which leaves the
  // swing at its normal pace until a test changes it.
  return {
      .name = "Fighter",
      .parameters = {{"move", AnimatorParameterType::Bool},
                     {"attack", AnimatorParameterType::Bool},
                     {"win", AnimatorParameterType::Trigger},
                     {"speedAttack", AnimatorParameterType::Float, 1}},
      .states = {{.name = "Idle", .clip = HoldArm(0)},
                 {.name = "Run", .clip = HoldArm(1)},
                 {.name = "Swing",
                  .clip = WithEvents(HoldArm(2, 0.5f), {{1, "OnDashEvent"}}),
                  .speedParameter = "speedAttack",
                  .loop = false},
                 {.name = "Win", .clip = HoldArm(3)}},
      .transitions = {{.to = "Win", .conditions = {AnimatorCondition::If("win")}},
                      {.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::If("move")}},
                      {.from = "Run", .to = "Idle", .conditions = {AnimatorCondition::IfNot("move")}},
                      {.from = "Idle", .to = "Swing", .conditions = {AnimatorCondition::If("attack")}},
                      {.from = "Swing", .to = "Idle", .exitTime = 1.0f}},
  };
}

class AnimatorTest : public ::testing::Test {
 protected:
  // Builds Model > Body > Arm, with the log and the animator on Model; clips reach the nodes by
  // name at any depth. The scene callback fills the members, so it has to run before LoadScene
  // returns. Tests that call this in a loop get a new rig and an empty log each time.
  Animator* Spawn(AnimatorController controller, Animator::TimeMode mode = Animator::TimeMode::Game) {
    app.LoadScene("anim", [&](engine::Scene& scene) {
      model = scene.CreateObject("Model");
      arm = &scene.CreateObject("Arm", &scene.CreateObject("Body", &model->GetTransform())->GetTransform())->GetTransform();
      events = model->AddComponent<EventLog>();
      animator = model->AddComponent<Animator>(std::make_shared<AnimatorController>(std::move(controller)), mode);
    });
    return animator;
  }
  // Local height, so it equals the value the clip wrote whatever the parents do.
  float ArmY() const { return arm->LocalPosition().y; }

  test::TestApp app;
  // These four point into the current scene and are not owned here; every Spawn sets them anew, so
  // copies taken earlier must not be used after it.
  engine::GameObject* model = nullptr;
  engine::Transform* arm = nullptr;
  EventLog* events = nullptr;
  Animator* animator = nullptr;
};

// ---- events ----

AnimationClip Marked(float duration) { return WithEvents(HoldArm(0, duration), {{0, "start"}, {0.5f, "mid"}, {1, "end"}}); }

// Seams lie at 1 s and 2 s and the next "mid" would come at 2.5 s, so 2.25 s gives seven names. At
// a seam "end" belongs to the loop that closes and comes before "start" of the next.
TEST_F(AnimatorTest, EventsFireOncePerLoopInTimeOrderEndBeforeStartAtTheSeam) {
  Spawn({.states = {{.name = "Loop", .clip = Marked(1)}}});
  app.RunFor(2.25f);
  EXPECT_EQ(events->names, (Names{"start", "mid", "end", "start", "mid", "end", "start"}));
}

TEST_F(AnimatorTest, EventsFireWhenPlaybackCrossesTheirTime) {
  Spawn({.states = {{.name = "Loop", .clip = WithEvents(HoldArm(0), {{0.3f, "at"}})}}});
  const float perFrame = 1.0f / 60;
  std::vector<float> firedAt;
  // 150 frames of 1/60 s make 2.5 s, which crosses the event at 0.3, 1.3 and 2.3.
  for (int frame = 0; frame < 150; ++frame) {
    const size_t before = events->names.size();
    app.Step();
    if (events->names.size() > before) firedAt.push_back(animator->NormalizedTime());
  }
  ASSERT_EQ(firedAt.size(), 3u);
  for (size_t loop = 0; loop < firedAt.size(); ++loop) {
    // Normalized time keeps counting whole loops instead of wrapping to 0, so the third firing is
    // expected from 2.3 up to one frame later. The extra 1e-4 absorbs rounding from adding up
    // frame times.
    EXPECT_GE(firedAt[loop], loop + 0.3f);
    EXPECT_LT(firedAt[loop], loop + 0.3f + perFrame + 1e-4f);
  }
}

TEST_F(AnimatorTest, EventsOfAOneShotStateAndOfFramesSpanningSeveralLoops) {
  // The one-shot case runs 120 frames at 60 per second, 2 s for a 0.5 s clip, and must not repeat.
  // In the long-frame case each frame moves four loops on and still yields three names. The second
  // frame begins at a seam whose "start" is already spent, so the next marks in time order are
  // "mid", "end" and then "start".
  struct Case {
    const char* what;
    bool loop;
    float clipSeconds;
    int framesPerSecond;
    int frames;
    Names expected;
  };
  const Case cases[] = {
      {"one shot fires each event once", false, 0.5f, 60, 120, {"start", "mid", "end"}},
      // A one-second frame over a quarter-second loop crosses four loops: each event still fires once.
      {"long frames fire each event once", true, 0.25f, 1, 2, {"start", "mid", "end", "mid", "end", "start"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Spawn({.states = {{.name = "S", .clip = Marked(c.clipSeconds), .loop = c.loop}}}, Animator::TimeMode::Unscaled);
    engine::Time::SetTargetFrameRate(c.framesPerSecond);
    app.Step(c.frames);
    EXPECT_EQ(events->names, c.expected);
  }
}

TEST_F(AnimatorTest, EventsGoOnlyToEnabledReceiversOfAnEnabledAnimator) {
  Spawn({.states = {{.name = "Loop", .clip = Marked(0.5f)}}});
  // A second receiver on the same object, so an animator that ignored the enabled flag would fill
  // this list too.
  auto* muted = model->AddComponent<EventLog>();
  muted->SetEnabled(false);
  app.RunFor(0.3f);
  EXPECT_EQ(events->names, (Names{"start", "mid"}));
  EXPECT_TRUE(muted->names.empty());

  animator->SetEnabled(false);
  // 0.3 s of a 0.5 s loop is 0.6. The second disabled for 1 s must add nothing, hence the exact
  // comparison below. After another 0.3 s the time is 1.2, past "end" and "start" at 1 but short
  // of "mid" at 1.5.
  const float time = animator->NormalizedTime();
  app.RunFor(1);
  EXPECT_EQ(events->names.size(), 2u);
  EXPECT_EQ(animator->NormalizedTime(), time) << "a disabled animator keeps its time";
  animator->SetEnabled(true);
  app.RunFor(0.3f);
  EXPECT_EQ(events->names, (Names{"start", "mid", "end", "start"}));
}

// ---- transitions ----

TEST_F(AnimatorTest, ConditionsOfEveryKindLeadTheTransition) {
  using Mode = AnimatorCondition::Mode;
  // Float and Int rows with Greater or Less use the threshold itself as the value that stays, so
  // they fail if equality is let through.
  struct Case {
    AnimatorParameterType type;
    Mode mode;
    float threshold;
    double staysAt;  // a value that keeps the state
    double leavesAt;
  };
  const Case cases[] = {
      {AnimatorParameterType::Bool, Mode::If, 0, 0, 1},
      {AnimatorParameterType::Bool, Mode::IfNot, 0, 1, 0},
      {AnimatorParameterType::Float, Mode::Greater, 0.5f, 0.5, 0.6},
      {AnimatorParameterType::Float, Mode::Less, 0.5f, 0.5, 0.4},
      {AnimatorParameterType::Int, Mode::Greater, 2, 2, 3},
      {AnimatorParameterType::Int, Mode::Equals, 2, 3, 2},
      {AnimatorParameterType::Int, Mode::NotEquals, 2, 2, 3},
      {AnimatorParameterType::Trigger, Mode::If, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << static_cast<int>(c.type) << " mode " << static_cast<int>(c.mode));
    // staysAt goes in as the parameter's default value, so the first steps also show that defaults
    // are what conditions see before any setter is called.
    Spawn({.parameters = {{"p", c.type, static_cast<float>(c.staysAt)}},
           .states = {{.name = "A", .clip = HoldArm(0)}, {.name = "B", .clip = HoldArm(1)}},
           .transitions = {{.from = "A", .to = "B", .conditions = {{"p", c.mode, c.threshold}}}}});
    // A double can carry the value for all four kinds. A trigger has no value to pass, so its case
    // ignores v.
    const auto set = [&](double v) {
      switch (c.type) {
        case AnimatorParameterType::Bool: animator->SetBool("p", v != 0); break;
        case AnimatorParameterType::Float: animator->SetFloat("p", static_cast<float>(v)); break;
        case AnimatorParameterType::Int: animator->SetInteger("p", static_cast<int>(v)); break;
        case AnimatorParameterType::Trigger: animator->SetTrigger("p"); break;
      }
    };
    app.Step(3);
    EXPECT_EQ(animator->CurrentStateName(), "A");
    set(c.leavesAt);
    // One frame has to both take the transition and pose the rig from the new state, since the arm
    // is already read at B's height.
    app.Step();
    EXPECT_EQ(animator->CurrentStateName(), "B");
    EXPECT_FLOAT_EQ(ArmY(), 1);
  }
}

TEST_F(AnimatorTest, BoolsGoBothWaysAndATriggerIsConsumedOnce) {
  Spawn(FighterController());
  animator->SetBool("move", true);
  app.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Run");
  animator->SetBool("move", false);
  app.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Idle");

  animator->SetTrigger("win");
  app.Step();
  EXPECT_EQ(animator->CurrentStateName(), "Win");
  EXPECT_FALSE(animator->IsTriggerSet("win"));
  // Play enters Idle without a transition. Were "win" still set, the any-state transition would
  // lead back to Win in the next step.
  animator->Play("Idle");
  app.Step(3);
  EXPECT_EQ(animator->CurrentStateName(), "Idle") << "the trigger was used up by the first transition";
}

TEST_F(AnimatorTest, ATriggerWaitsUntilATransitionCanTakeIt) {
  Spawn({.parameters = {{"go", AnimatorParameterType::Trigger}, {"ready", AnimatorParameterType::Bool}},
         .states = {{.name = "A", .clip = HoldArm(0)}, {.name = "B", .clip = HoldArm(1)}},
         .transitions = {{.from = "A", .to = "B", .conditions = {AnimatorCondition::If("go"), AnimatorCondition::If("ready")}}}});
  // Both conditions must hold together. Ten frames with one of them unmet must leave the trigger
  // set, as a trigger is used up by a transition that is taken, not by one that is merely checked.
  animator->SetTrigger("go");
  app.Step(10);
  EXPECT_EQ(animator->CurrentStateName(), "A");
  EXPECT_TRUE(animator->IsTriggerSet("go"));
  // The reset has to come before the next step: with "ready" now true, a trigger still set would
  // lead to B.
  animator->ResetTrigger("go");
  animator->SetBool("ready", true);
  app.Step(3);
  EXPECT_EQ(animator->CurrentStateName(), "A") << "a reset trigger does not fire";
  animator->SetTrigger("go");
  app.Step();
  EXPECT_EQ(animator->CurrentStateName(), "B");
}

TEST_F(AnimatorTest, AnyStateTransitionDoesNotRestartItsOwnTarget) {
  Spawn({.parameters = {{"dead", AnimatorParameterType::Bool}},
         .states = {{.name = "Idle", .clip = HoldArm(0)}, {.name = "Death", .clip = HoldArm(1, 0.5f), .loop = false}},
         .transitions = {{.to = "Death", .conditions = {AnimatorCondition::If("dead")}}}});
  // "dead" stays true for the whole second, so the condition holds in every frame. If Death could
  // enter itself, its time would keep falling back to 0. As a one-shot it also stops at 1,
  // although 1 s is twice its clip length.
  animator->SetBool("dead", true);
  app.RunFor(1);
  EXPECT_EQ(animator->CurrentStateName(), "Death");
  EXPECT_FLOAT_EQ(animator->NormalizedTime(), 1) << "held at its end, not restarted";
}

TEST_F(AnimatorTest, ExitTimeHoldsTheStateUntilItIsReached) {
  Spawn(FighterController());
  animator->SetBool("attack", true);
  app.Step();
  ASSERT_EQ(animator->CurrentStateName(), "Swing");
  // Cleared while the swing runs, or Idle would start another swing as soon as this one ended.
  animator->SetBool("attack", false);
  // Less than 0.5 s has passed since Swing began, so neither the exit time nor the event at 1 is
  // due. The further 0.1 s passes both, and the event must not be lost because the state is left
  // at the same moment.
  app.RunFor(0.45f);
  EXPECT_EQ(animator->CurrentStateName(), "Swing");
  EXPECT_TRUE(events->names.empty());
  app.RunFor(0.1f);
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
  EXPECT_EQ(events->names, (Names{"OnDashEvent"})) << "the end-of-swing event fires as the swing ends";
}

TEST_F(AnimatorTest, ExitTimeOfALoopWaitsForTheNextCrossingOnceConditionsHold) {
  Spawn({.parameters = {{"go", AnimatorParameterType::Bool}},
         .states = {{.name = "A", .clip = HoldArm(0)}, {.name = "B", .clip = HoldArm(1)}},
         .transitions = {{.from = "A", .to = "B", .conditions = {AnimatorCondition::If("go")}, .exitTime = 0.5f}}});
  // Passes the 0.5 mark while "go" is unset. That crossing is gone, so setting "go" at 0.6 must
  // not cause an immediate exit.
  app.RunFor(0.6f);
  animator->SetBool("go", true);
  app.RunFor(0.8f);  // up to 1.4: the 1.5 mark is still ahead
  EXPECT_EQ(animator->CurrentStateName(), "A");
  // Up to 1.55, just past the mark in the second loop.
  app.RunFor(0.15f);
  EXPECT_EQ(animator->CurrentStateName(), "B");
}

// ---- speed ----

TEST_F(AnimatorTest, AFloatParameterScalesItsStatesSpeed) {
  struct Case {
    float speedAttack;
    float animatorSpeed;
    float expectedTime;  // after six frames (0.1 s) of a 0.5 s swing
  };
  // The two factors multiply: with 2 and 0.5, 0.1 s / 0.5 s * 2 * 0.5 = 0.2. A parameter of 0
  // holds the state at its start.
  for (const Case& c : {Case{1, 1, 0.2f}, Case{2, 1, 0.4f}, Case{2, 0.5f, 0.2f}, Case{0, 1, 0}}) {
    SCOPED_TRACE(testing::Message() << "speedAttack " << c.speedAttack << " speed " << c.animatorSpeed);
    Spawn(FighterController());
    animator->SetFloat("speedAttack", c.speedAttack);
    animator->SetSpeed(c.animatorSpeed);
    // Enters Swing directly, so all six steps advance it and none is spent on a transition from
    // Idle.
    animator->Play("Swing");
    app.Step(6);
    EXPECT_NEAR(animator->NormalizedTime(), c.expectedTime, 1e-4f);
  }
}

TEST_F(AnimatorTest, SpeedZeroStopsInPlaceAndResumesWhereItStood) {
  Spawn({.parameters = {{"go", AnimatorParameterType::Bool}},
         .states = {{.name = "Sway",
                     .clip = WithEvents({"sway",
                                         1,
                                         [](float t, engine::Pose& p) {
                                           // The arm's height equals the time in this one-second
                                           // clip, so a stopped or jumping playback shows in the
                                           // pose as well.
                                           p.SetPosition("Arm", {0, t, 0});
                                         },
                                         {}},
                                        {{0.5f, "mid"}})},
                    {.name = "B", .clip = HoldArm(5)}},
         .transitions = {{.from = "Sway", .to = "B", .conditions = {AnimatorCondition::If("go")}}}});
  // Halfway to "mid", so the event is still to come when playback stops.
  app.RunFor(0.25f);
  animator->SetSpeed(0);
  const float time = animator->NormalizedTime();
  const float y = ArmY();
  animator->SetBool("go", true);
  app.RunFor(1);
  EXPECT_EQ(animator->NormalizedTime(), time);
  EXPECT_EQ(ArmY(), y);
  EXPECT_EQ(animator->CurrentStateName(), "Sway") << "no transition while paused";
  EXPECT_TRUE(events->names.empty());

  // Cleared before the speed returns, or the first moving frame would go to B and "mid" would not
  // be reached. From there 0.25 + 0.3 = 0.55 passes the event at 0.5; the tolerance of 0.02 is a
  // little more than one frame.
  animator->SetBool("go", false);
  animator->SetSpeed(1);
  app.RunFor(0.3f);
  EXPECT_EQ(events->names, (Names{"mid"}));
  EXPECT_NEAR(ArmY(), time + 0.3f, 0.02f);
}

TEST_F(AnimatorTest, TimeScaleZeroFreezesGameTimeAnimatorsOnly) {
  for (auto mode : {Animator::TimeMode::Game, Animator::TimeMode::Unscaled}) {
    Spawn({.states = {{.name = "Loop", .clip = HoldArm(0)}}}, mode);
    engine::Time::SetTimeScale(0);
    app.RunFor(0.5f);
    // Put back within the pass, so the other mode does not begin with time stopped.
    engine::Time::SetTimeScale(1);
    EXPECT_NEAR(animator->NormalizedTime(), mode == Animator::TimeMode::Game ? 0 : 0.5f, 1e-4f);
  }
}

// ---- blending ----

TEST_F(AnimatorTest, CrossFadeBlendsPosesAndReachesTheTargetAfterItsDuration) {
  // Only this idle turns Body; Run's clip sets Arm alone. That leaves one channel with no target
  // value to blend to.
  auto idle = HoldArm(0);
  idle.sample = [](float, engine::Pose& p) {
    p.SetPosition("Arm", {0, 0, 0});
    p.SetEulerAngles("Body", {0, 90, 0});
  };
  Spawn({.parameters = {{"move", AnimatorParameterType::Bool}},
         .states = {{.name = "Idle", .clip = idle}, {.name = "Run", .clip = HoldArm(1)}},
         .transitions = {{.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::If("move")}, .duration = 0.2f}}});
  engine::Transform& body = *arm->Parent();
  app.Step();
  EXPECT_NEAR(engine::QuatToEuler(body.LocalRotation()).y, 90, 1e-3f);

  animator->SetBool("move", true);
  app.Step();
  EXPECT_TRUE(animator->IsInTransition());
  // The target counts as the current state from the first frame of the fade, not from its end.
  EXPECT_EQ(animator->CurrentStateName(), "Run");
  // About half of the 0.2 s fade; the bounds are wide so that the exact blend curve does not
  // matter.
  app.RunFor(0.1f);
  EXPECT_GT(ArmY(), 0.3f);
  EXPECT_LT(ArmY(), 0.7f);
  app.RunFor(0.11f);
  EXPECT_FALSE(animator->IsInTransition());
  // Exact on purpose: once the fade is over the target pose applies alone, with no remainder of
  // the old one.
  EXPECT_EQ(ArmY(), 1);
  EXPECT_NEAR(glm::angle(body.LocalRotation()), 0, 1e-4f) << "a channel the target leaves out returns to rest";
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeBlendsOnFromWhereTheRigStood) {
  Spawn({.parameters = {{"move", AnimatorParameterType::Bool}, {"hit", AnimatorParameterType::Trigger}},
         .states = {{.name = "Idle", .clip = HoldArm(0)},
                    {.name = "Run", .clip = HoldArm(1)},
                    {.name = "Hit", .clip = HoldArm(-1)}},
         .transitions = {{.to = "Hit", .conditions = {AnimatorCondition::If("hit")}, .duration = 0.2f},
                         {.from = "Idle", .to = "Run", .conditions = {AnimatorCondition::If("move")}, .duration = 0.2f}}});
  animator->SetBool("move", true);
  app.RunFor(0.1f);
  const float before = ArmY();
  // Makes sure the arm is clearly away from Idle's 0. A new fade that began from the pure Idle or
  // Run pose would then show as a jump to near 0 or 1.
  ASSERT_GT(before, 0.2f);
  animator->SetTrigger("hit");
  app.Step();
  EXPECT_NEAR(ArmY(), before, 0.05f) << "no jump when the fade is interrupted";
  app.RunFor(0.25f);
  EXPECT_EQ(animator->CurrentStateName(), "Hit");
  EXPECT_EQ(ArmY(), -1);
}

TEST_F(AnimatorTest, TheRigFollowsANodeRebuiltUnderTheSameName) {
  Spawn({.states = {{.name = "Hold", .clip = HoldArm(2)}}});
  app.Step();
  // Fetched first because arm must not be used once its object is destroyed; from there on the
  // test reads the new node through fresh.
  engine::Transform* body = arm->Parent();
  engine::Destroy(&arm->GetGameObject());
  auto* fresh = engine::CreateGameObject("Arm", body);
  // The clip knows the node by the name "Arm", so this step has to find the new object instead of
  // writing to the old one.
  app.Step();
  EXPECT_EQ(fresh->GetTransform().LocalPosition().y, 2);
}

// ---- mistakes ----

TEST_F(AnimatorTest, ABrokenControllerIsReportedAndPlaysNothing) {
  // Opened before Spawn to catch reports made while the animator is being added.
  engine::LogCapture log;
  // Four mistakes at once: a clip of 0 s, a target that does not exist, If on a float, and an exit
  // time of 1.5 on a one-shot that ends at 1. All four must be reported, so checking may not stop
  // at the first. State A would hold the arm at 1, which is why a height of 0 proves nothing was
  // posed.
  Spawn({.name = "Broken",
         .parameters = {{"f", AnimatorParameterType::Float}},
         .states = {{.name = "A", .clip = HoldArm(1, 0)}, {.name = "B", .clip = HoldArm(1), .loop = false}},
         .transitions = {{.from = "A", .to = "Nowhere", .conditions = {AnimatorCondition::If("f")}},
                         {.from = "B", .to = "A", .exitTime = 1.5f}}});
  app.Step();
  EXPECT_TRUE(log.Contains("'Broken'"));
  EXPECT_TRUE(log.Contains("clip duration must be positive"));
  EXPECT_TRUE(log.Contains("unknown target state"));
  EXPECT_TRUE(log.Contains("does not fit the kind of parameter 'f'"));
  EXPECT_TRUE(log.Contains("exit time lies past the end"));
  EXPECT_EQ(animator->CurrentStateName(), "");
  EXPECT_EQ(animator->GetFloat("f"), 0) << "a controller that does not play has no parameters";
  EXPECT_EQ(ArmY(), 0);
}

TEST_F(AnimatorTest, UnknownParametersAndStatesAreWarnedAboutAndIgnored) {
  Spawn(FighterController());
  engine::LogCapture log;
  animator->SetBool("moov", true);
  animator->SetFloat("move", 1);  // right name, wrong kind
  animator->Play("Dance");
  EXPECT_TRUE(log.Contains("no bool parameter 'moov'"));
  EXPECT_TRUE(log.Contains("no float parameter 'move'"));
  EXPECT_TRUE(log.Contains("no state 'Dance'"));
  // The value 1 sent through the float setter would read as true if it had reached the bool.
  EXPECT_FALSE(animator->GetBool("move"));
  // No step has run, so the first state listed is already current after Spawn and the failed Play
  // left it alone.
  EXPECT_EQ(animator->CurrentStateName(), "Idle");
}

}  // namespace
