/*
 * Runs particle systems by hand with Simulate and counts what is alive, so that emission, death
 * and looks follow from the seconds passed in. Each test fills a definition and has Make build an
 * object from it at (0, 5, 0). Unless play on awake is turned off, time-zero bursts have already
 * fired when Make returns, so counts start from there.
 */
#include <gtest/gtest.h>

#include "engine/render/ParticleSystem.h"
#include "tests/support/TestApp.h"

namespace {

using engine::ParticleSystem;
using engine::ParticleSystemDef;

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystem* Make(ParticleSystemDef def) {
    ParticleSystem* made = nullptr;
    app.LoadScene("s", [&](engine::Scene& scene) {
      auto* object = scene.CreateObject("Effect");
      object->GetTransform().SetPosition({0, 5, 0});
      made = object->AddComponent<ParticleSystem>(def);
    });
    return made;
  }
  test::TestApp app;
};

TEST_F(ParticleSystemTest, BurstsFireOncePerCycleEvenAcrossALongStep) {
  ParticleSystemDef def;
  def.looping = true;
  def.duration = 1;
  def.startLifetime = 100;
  def.bursts = {{0, 10}, {0.5f, 3}};
  ParticleSystem* system = Make(def);
  EXPECT_EQ(system->ParticleCount(), 10) << "play on awake fires the time-zero burst at once";
  system->Simulate(0.6f);
  EXPECT_EQ(system->ParticleCount(), 13);
  system->Simulate(2.0f);  // crosses the ends of two cycles
  // From 0.6 to 2.6 the clock passes bursts at 1.0, 1.5, 2.0 and 2.5, which add 10 + 3 + 10 + 3 =
  // 26; the lifetime of 100 keeps earlier ones from dying meanwhile.
  EXPECT_EQ(system->ParticleCount(), 13 + 2 * 13);
  EXPECT_NEAR(system->CycleTime(), 0.6f, 1e-4);
}

TEST_F(ParticleSystemTest, RateEmitsOverTimeAndParticlesDieAtTheirLifetime) {
  ParticleSystemDef def;
  def.duration = 1;
  def.rateOverTime = 50;
  def.startLifetime = 0.5f;
  ParticleSystem* system = Make(def);
  // Each step is worth 50 * 0.01 = half a particle, so the fraction has to carry over between
  // steps to reach 10 after 0.2 s.
  for (int i = 0; i < 20; ++i) system->Simulate(0.01f);  // 0.2 s
  EXPECT_EQ(system->ParticleCount(), 10);
  for (int i = 0; i < 80; ++i) system->Simulate(0.01f);  // 1.0 s: emission over, old ones gone
  EXPECT_FALSE(system->IsPlaying());
  EXPECT_TRUE(system->IsAlive()) << "the last half second's particles still fly";
  // At 1.0 s those born in the last 0.5 s are left: 50 * 0.5 = 25.
  EXPECT_NEAR(system->ParticleCount(), 25, 1) << "one may sit right at its lifetime";
  system->Simulate(0.5f);
  EXPECT_FALSE(system->IsAlive());
  EXPECT_EQ(system->ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, StartValuesComeFromTheirRangesAndGravityPulls) {
  ParticleSystemDef def;
  def.playOnAwake = false;
  def.startSpeed = {2, 4};
  def.startSize = {0.1f, 0.2f};
  def.startLifetime = 10;
  // Only green differs between the two ends, so it may land anywhere from 0 to 1, while alpha must
  // come out as 0.5.
  def.startColorMin = {1, 0, 0, 0.5f};
  def.startColorMax = {1, 1, 0, 0.5f};
  def.shape = engine::ParticleShape::Cone;
  def.coneAngleDegrees = 20;
  def.gravityModifier = 1;
  ParticleSystem* system = Make(def);
  EXPECT_EQ(system->ParticleCount(), 0);
  system->Emit(200);
  for (const engine::Particle& p : system->Particles()) {
    const float speed = glm::length(p.velocity);
    ASSERT_GE(speed, 2 - 1e-4f);
    ASSERT_LE(speed, 4 + 1e-4f);
    // Velocity y over speed is the cosine of the angle from straight up, so within 20 degrees it
    // stays at or above about 0.94.
    ASSERT_GE(p.velocity.y / speed, std::cos(glm::radians(20.0f)) - 1e-4f) << "inside the cone around up";
    ASSERT_GE(p.startSize, 0.1f);
    ASSERT_LE(p.startSize, 0.2f);
    ASSERT_GE(p.color.g, 0);
    ASSERT_LE(p.color.g, 1);
    ASSERT_FLOAT_EQ(p.color.a, 0.5f);
  }
  // Read before the step, in which gravity takes 9.81 * 0.5 = 4.905 from the upward speed.
  const float before = system->Particles()[0].velocity.y;
  system->Simulate(0.5f);
  EXPECT_NEAR(system->Particles()[0].velocity.y, before - 9.81f * 0.5f, 1e-3);
}

TEST_F(ParticleSystemTest, StopKeepsParticlesUnlessClearedAndDeactivationClears) {
  ParticleSystemDef def;
  def.looping = true;
  def.bursts = {{0, 5}};
  def.startLifetime = 10;
  ParticleSystem* system = Make(def);
  system->Stop();
  EXPECT_EQ(system->ParticleCount(), 5);
  system->Simulate(3);
  EXPECT_EQ(system->ParticleCount(), 5) << "no new cycle after stopping";
  system->Stop(true);
  EXPECT_EQ(system->ParticleCount(), 0);

  system->Play();
  system->GetGameObject().SetActive(false);
  EXPECT_EQ(system->ParticleCount(), 0);
  system->GetGameObject().SetActive(true);
  EXPECT_EQ(system->ParticleCount(), 5) << "an effect shown again plays from the start";
}

TEST_F(ParticleSystemTest, LocalParticlesFollowTheirObjectAndWorldOnesStay) {
  for (bool world : {true, false}) {
    ParticleSystemDef def;
    def.worldSpace = world;
    // No speed and no radius put the particle exactly on the emitter, so the move of the object
    // after emission alone decides where it is seen.
    def.startSpeed = 0;
    def.shapeRadius = 0;
    def.bursts = {{0, 1}};
    def.maxParticles = 1;
    ParticleSystem* system = Make(def);
    system->GetTransform().SetPosition({3, 5, 0});
    const glm::vec3 seen = system->WorldPosition(system->Particles().at(0));
    EXPECT_NEAR(glm::distance(seen, world ? glm::vec3(0, 5, 0) : glm::vec3(3, 5, 0)), 0, 1e-5) << world;
    system->Emit(3);
    EXPECT_EQ(system->ParticleCount(), 1) << "capped at maxParticles";
  }
}

TEST_F(ParticleSystemTest, RecolouringKeepsFadeAndSizeOverLifetime) {
  ParticleSystemDef def;
  def.startLifetime = 2;
  def.startSize = 1;
  def.endSizeFactor = 0;
  ParticleSystem* system = Make(def);
  system->SetStartColor({0.2f, 0.4f, 0.6f, 0.8f});
  system->Emit(40);  // many draws: the colour must not depend on which ones this system makes
  system->Simulate(1);
  ASSERT_EQ(system->ParticleCount(), 40);
  for (const engine::Particle& p : system->Particles()) {
    ASSERT_EQ(p.color, engine::Color(0.2f, 0.4f, 0.6f, 0.8f));
    // One second is half the lifetime: alpha has faded from 0.8 to 0.4 and size has gone from 1 to
    // 0.5, while the particle's stored colour is still the start colour.
    EXPECT_NEAR(system->CurrentColor(p).a, 0.4f, 1e-5);
    EXPECT_NEAR(system->CurrentSize(p), 0.5f, 1e-5);
  }
}

}  // namespace
