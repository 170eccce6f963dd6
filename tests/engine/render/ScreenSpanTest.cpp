/*
 * Measures how many pixels a mesh spans on screen and checks that a renderer picks its mesh by
 * that figure. A ScreenSpan is made from a camera and a screen height, and Of gives the span of a
 * bounding box under a model matrix; the camera's own projection serves as the yardstick.
 * MeshSeenBy compares such a span with the renderer's limit, so the limits are set a hair either
 * side of what was measured.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/geometry/MeshBuilders.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenSpan.h"
#include "tests/support/TestApp.h"

namespace {

// A camera on a phone's screen looking down at the ground the way the round's camera does, and a
// ball of radius 0.5 in front of it.
class ScreenSpanTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The height has to match the 960 given to ScreenSpan, because its spans are held against
    // pixels from WorldToScreenPoint.
    app.GetEngine().GetInput().SetScreenSize({540, 960});
    app.LoadScene("s", [&](engine::Scene& scene) {
      auto* eye = scene.CreateObject("Camera");
      eye->GetTransform().SetPosition({0, 6.6f, -6.56f});
      eye->GetTransform().SetEulerAngles({40, 0, 0});
      camera = eye->AddComponent<engine::Camera>();
      const engine::MeshPtr sphere = engine::Mesh::Create(engine::MeshBuilders::Sphere(0.5f, 16, 10));
      ball = scene.CreateObject("Ball")->AddComponent<engine::MeshRenderer>(sphere,
                                                                            engine::Material::Create("Ball", {1, 1, 1, 1}));
    });
  }
  glm::vec3 Ahead(float distance) const {
    return camera->GetTransform().Position() + camera->GetTransform().Forward() * distance;
  }
  // Pixels between two points a camera projects, measured by the camera itself.
  float ScreenDistance(const glm::vec3& a, const glm::vec3& b) const {
    return glm::distance(glm::vec2(camera->WorldToScreenPoint(a)), glm::vec2(camera->WorldToScreenPoint(b)));
  }

  test::TestApp app;
  engine::Camera* camera = nullptr;
  engine::MeshRenderer* ball = nullptr;
};

TEST_F(ScreenSpanTest, IsWhatTheCameraProjectsOfTheSphereRoundTheBoundsWhateverItsTurn) {
  const engine::ScreenSpan span(*camera, 960);
  const engine::Bounds box = ball->GetMesh()->LocalBounds();
  // A sphere round the box looks the same however the box is turned, so the turned case must give
  // the same span as the first.
  const float radius = glm::length(box.Extents());
  const glm::vec3 up = camera->GetTransform().Up();
  struct Case {
    const char* what;
    float distance;
    glm::vec3 euler;
    float scale;
  };
  const Case cases[] = {
      {"ten metres ahead", 10, {0, 0, 0}, 1},
      {"turned", 10, {30, 45, 70}, 1},
      {"twice as near", 5, {0, 0, 0}, 1},
      {"scaled up", 10, {0, 0, 0}, 2},
  };
  for (const Case& c : cases) {
    // Applied from the right: scale, then turn, then move, so the ball's centre ends up at the
    // given distance ahead.
    const glm::mat4 model = glm::scale(glm::translate(glm::mat4(1), Ahead(c.distance)) *
                                           glm::mat4_cast(glm::quat(glm::radians(c.euler))),
                                       glm::vec3(c.scale));
    const float across = c.scale * radius;
    // Up is square to the view, so both end points share one depth and the span goes as size over
    // distance: halving the distance and doubling the scale each double it.
    EXPECT_NEAR(span.Of(box, model), ScreenDistance(Ahead(c.distance) - up * across, Ahead(c.distance) + up * across), 0.5f)
        << c.what;
  }
  // The sphere round the ball's bounds reaches at least 0.5 from its centre, so here the eye is on
  // it or inside it and no finite size fits.
  EXPECT_TRUE(std::isinf(span.Of(box, glm::translate(glm::mat4(1), Ahead(0.5f))))) << "reaching the eye";
  EXPECT_TRUE(std::isinf(span.Of(box, glm::translate(glm::mat4(1), Ahead(-5))))) << "behind the eye";
  EXPECT_NEAR(engine::ScreenSpan(*camera, 480).Of(box, glm::translate(glm::mat4(1), Ahead(10))),
              span.Of(box, glm::translate(glm::mat4(1), Ahead(10))) / 2, 1e-3f)
      << "a smaller screen, fewer pixels";
}

// The far mesh is drawn below its span only; a renderer without one always draws its mesh, and the
// shadow map keeps what it had.
TEST_F(ScreenSpanTest, TheFarMeshIsWhatARendererSmallerThanItsSpanShows) {
  const engine::MeshPtr mesh = ball->GetMesh();
  const engine::MeshPtr far = engine::Mesh::Create(engine::MeshBuilders::Sphere(0.5f, 8, 4));
  const engine::MeshPtr standIn = engine::Mesh::Create(engine::MeshBuilders::Sphere(0.5f, 6, 3));
  const engine::ScreenSpan span(*camera, 960);
  ball->GetTransform().SetPosition(Ahead(10));
  const float seen = span.Of(mesh->LocalBounds(), ball->GetTransform().LocalToWorld());

  EXPECT_EQ(ball->MeshSeenBy(span), mesh) << "no far mesh";
  // The limit is 1 percent above the measured span, so the ball counts as smaller than it; the
  // later factor of 0.99 turns that round.
  ball->SetFarMesh(far, seen * 1.01f);
  EXPECT_EQ(ball->MeshSeenBy(span), far);
  EXPECT_EQ(ball->ShadowMesh(), mesh) << "the shadow map draws the mesh, not the far one";
  ball->SetShadowMesh(standIn);
  EXPECT_EQ(ball->ShadowMesh(), standIn);
  ball->SetFarMesh(far, seen * 0.99f);
  EXPECT_EQ(ball->MeshSeenBy(span), mesh);
  // The span falls with distance, so this gives 0.98 of the one measured, just under the limit of
  // 0.99.
  ball->GetTransform().SetPosition(Ahead(10 / 0.98f));
  EXPECT_EQ(ball->MeshSeenBy(span), far) << "moved off until it looks smaller than the span";
  EXPECT_EQ(ball->GetMesh(), mesh);
}

}  // namespace
