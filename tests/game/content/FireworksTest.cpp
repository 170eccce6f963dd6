// The fireworks show on its own: shells rise straight up from its base whatever the parent's
// tilt, burst in the air, keep coming while it is active, and leave the game's random sequence
// alone.

#include "game/content/Fireworks.h"

#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestApp.h"

namespace {

class FireworksTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("sky", [&](engine::Scene& scene) {
      // A camera-like parent, pitched down and turned, as the victory's lens is.
      engine::GameObject* lens = scene.CreateObject("Lens");
      lens->GetTransform().SetEulerAngles({44, 30, 0});
      show = game::content::BuildFireworks(lens->GetTransform(), {0, -2, 7}, 1.0f, 5.0f);
    });
    fireworks = show->GetComponent<game::content::Fireworks>();
  }

  // Every spark and trail particle now alive, in world space.
  std::vector<glm::vec3> Particles() const {
    std::vector<glm::vec3> points;
    for (engine::ParticleSystem* system : show->GetComponentsInChildren<engine::ParticleSystem>()) {
      for (const engine::Particle& particle : system->Particles()) points.push_back(system->WorldPosition(particle));
    }
    return points;
  }

  test::TestApp app;
  engine::GameObject* show = nullptr;
  game::content::Fireworks* fireworks = nullptr;
};

TEST_F(FireworksTest, ShellsRiseStraightUpFromTheBaseAndBurstInTheAirWhileActive) {
  app.Step(5);
  EXPECT_TRUE(Particles().empty()) << "nothing before the show starts";

  show->SetActive(true);
  const glm::vec3 base = show->GetTransform().Position();
  app.Step();
  EXPECT_EQ(show->GetTransform().Up(), glm::vec3(0, 1, 0)) << "upright whatever the parent's tilt";
  app.RunFor(0.5f);
  ASSERT_FALSE(Particles().empty()) << "the first shell went up at once";
  for (const glm::vec3& point : Particles()) {
    EXPECT_GT(point.y, base.y - 0.5f);
    EXPECT_LT(std::abs(point.x - base.x), 3.5f);
  }
  EXPECT_EQ(fireworks->ShellsBurst(), 0) << "still rising";

  app.RunFor(3.0f);
  EXPECT_GE(fireworks->ShellsBurst(), 5);
  int high = 0;
  for (const glm::vec3& point : Particles()) high += point.y > base.y + 3.0f ? 1 : 0;
  EXPECT_GT(high, 50) << "bursts of sparks up in the air";

  show->SetActive(false);
  const int burst = fireworks->ShellsBurst();
  app.RunFor(1.0f);
  show->SetActive(true);
  EXPECT_TRUE(Particles().empty()) << "a new show starts clean";
  EXPECT_EQ(fireworks->ShellsBurst(), 0);
  EXPECT_GT(burst, 0);
}

TEST_F(FireworksTest, TheShowDrawsFromItsOwnRandomStream) {
  engine::Random::Seed(9);
  app.RunFor(2.0f);
  const float quiet = engine::Random::Value();

  engine::Random::Seed(9);
  show->SetActive(true);
  app.RunFor(2.0f);
  EXPECT_GT(fireworks->ShellsBurst(), 0);
  EXPECT_EQ(engine::Random::Value(), quiet);
}

}  // namespace
