/*
 * Checks a camera's projections, frustum tests and the choice of the main camera. The fixture
 * loads a scene with one camera, pitched 20 degrees, above and behind the origin, and gives the
 * input a 540 x 960 screen from which the aspect and the screen coordinates follow. The projection
 * tests build their points from the camera's own axes or send world points out and back, so they
 * need no hand-computed matrices.
 */
#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "tests/support/TestApp.h"

namespace {

using engine::Camera;

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives an aspect of 540 / 960 = 0.5625 and a screen centre of (270, 480), the numbers used in
    // the tests below.
    app.GetEngine().GetInput().SetScreenSize({540, 960});
    app.LoadScene("s", [&](engine::Scene& scene) {
      auto* object = scene.CreateObject("Main Camera");
      object->GetTransform().SetPosition({0, 6.6f, -6.56f});
      object->GetTransform().SetEulerAngles({20, 0, 0});
      camera = object->AddComponent<Camera>();
    });
  }
  // A point on the view axis at the given distance; a negative distance lies behind the camera. It
  // should project to the centre of the view.
  glm::vec3 Ahead(float distance) const {
    return camera->GetTransform().Position() + camera->GetTransform().Forward() * distance;
  }

  test::TestApp app;
  Camera* camera = nullptr;
};

TEST_F(CameraTest, ViewportPointsRunFromTheBottomLeftWithDepthInFront) {
  const glm::vec3 centre = camera->WorldToViewportPoint(Ahead(10));
  EXPECT_NEAR(centre.x, 0.5f, 1e-5);
  EXPECT_NEAR(centre.y, 0.5f, 1e-5);
  // The third viewport component is the distance along the view axis in world units, not a
  // normalized depth.
  EXPECT_NEAR(centre.z, 10, 1e-4);

  const glm::vec3 right = camera->WorldToViewportPoint(Ahead(10) + camera->GetTransform().Right());
  const glm::vec3 up = camera->WorldToViewportPoint(Ahead(10) + camera->GetTransform().Up());
  EXPECT_GT(right.x, 0.5f);
  EXPECT_NEAR(right.y, 0.5f, 1e-5);
  EXPECT_GT(up.y, 0.5f);

  // The top edge of the view lies half the vertical field of view above the axis.
  const float tanHalf = std::tan(glm::radians(camera->FieldOfView() * 0.5f));
  // At distance 10 the view reaches 10 * tanHalf above its axis, which is the step from viewport
  // 0.5 to 1.
  const glm::vec3 top = camera->WorldToViewportPoint(Ahead(10) + camera->GetTransform().Up() * (10 * tanHalf));
  EXPECT_NEAR(top.y, 1.0f, 1e-4);
  // The half width is the half height times the aspect, 0.5625 here.
  const glm::vec3 side = camera->WorldToViewportPoint(Ahead(10) + camera->GetTransform().Right() * (10 * tanHalf * 540 / 960.0f));
  EXPECT_NEAR(side.x, 1.0f, 1e-4) << "the aspect comes from the window";

  EXPECT_LT(camera->WorldToViewportPoint(Ahead(-5)).z, 0) << "behind the camera";
  const glm::vec3 screen = camera->WorldToScreenPoint(Ahead(10));
  EXPECT_NEAR(screen.x, 270, 1e-3);
  EXPECT_NEAR(screen.y, 480, 1e-3);
}

TEST_F(CameraTest, RaysThroughScreenPointsHitWhatProjectsThere) {
  const glm::vec3 targets[] = {{0, 0, 0}, {3, 0, 4}, {-5, 1, 10}, {2, 2, -1}};
  for (const glm::vec3& target : targets) {
    const glm::vec3 screen = camera->WorldToScreenPoint(target);
    const engine::Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
    const glm::vec3 toTarget = target - ray.origin;
    const float along = glm::dot(toTarget, ray.direction);
    // Taking away the part that runs along the ray leaves the perpendicular offset, so its length
    // is how far the ray misses the target. This relies on a ray direction of unit length.
    EXPECT_NEAR(glm::length(toTarget - ray.direction * along), 0, 1e-3) << target.x << "," << target.z;
    // Unlike the ray, the viewport point keeps its depth, so the way back gives the very point and
    // not just a line through it.
    EXPECT_NEAR(glm::distance(camera->ViewportToWorldPoint(camera->WorldToViewportPoint(target)), target), 0, 1e-3);
  }
}

TEST_F(CameraTest, FrustumTestsOfPointsAndBoxes) {
  struct Case {
    const char* what;
    glm::vec3 point;
    bool inside;
  };
  const glm::vec3 right = camera->GetTransform().Right();
  // The points leave the frustum through different planes, one at a time. The one at 0.1 also
  // requires the near plane to lie farther out than that.
  const Case points[] = {
      {"ahead", Ahead(10), true},
      {"behind", Ahead(-10), false},
      {"nearer than the near plane", Ahead(0.1f), false},
      {"past the far plane", Ahead(camera->FarClipPlane() + 1), false},
      {"far off to the right", Ahead(10) + right * 50.0f, false},
  };
  for (const Case& c : points) EXPECT_EQ(camera->IsInFrustum(c.point), c.inside) << c.what;

  // The camera is only pitched, so its right is the world's x axis and the box reaches from 3 to 7
  // units to the right of the view axis, with the side of the view passing between its near edge
  // and its centre.
  const engine::Bounds straddling = engine::Bounds::FromCenterSize(Ahead(10) + right * 5.0f, glm::vec3(4));
  EXPECT_FALSE(camera->IsInFrustum(straddling.Center())) << "its centre is off screen...";
  EXPECT_TRUE(camera->IsInFrustum(straddling)) << "...but part of the box shows";
  EXPECT_FALSE(camera->IsInFrustum(engine::Bounds::FromCenterSize(Ahead(-10), glm::vec3(4))));
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraDrawingToTheWindow) {
  EXPECT_EQ(Camera::Main(), camera);
  auto* preview = engine::CreateGameObject("Preview")->AddComponent<Camera>();
  preview->SetDepth(-1);
  // The camera is the only holder of the new texture here, which the last check of this test
  // depends on.
  preview->SetTargetTexture(engine::RenderTexture::Create(256, 128, "preview"));
  EXPECT_EQ(Camera::Main(), camera) << "a camera drawing into a texture is not the main camera";
  EXPECT_FLOAT_EQ(preview->Aspect(), 2.0f) << "its aspect is its texture's";
  EXPECT_EQ(engine::RenderTexture::Find("preview"), preview->TargetTexture());

  camera->SetEnabled(false);
  // The preview camera is still enabled but draws into its texture, so no candidate is left.
  EXPECT_EQ(Camera::Main(), nullptr);
  auto* other = engine::CreateGameObject("Other")->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), other);
  other->SetMainTagged(false);
  EXPECT_EQ(Camera::Main(), nullptr);

  // Clearing the target drops the last reference, so a lookup by name must come back empty.
  preview->SetTargetTexture(nullptr);
  EXPECT_EQ(engine::RenderTexture::Find("preview"), nullptr) << "the registry keeps no texture alive";
}

}  // namespace
