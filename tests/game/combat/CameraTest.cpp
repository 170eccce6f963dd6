/*
 * Tests the camera rig: zoom, following, the moves between play, close and win views, the
 * on-screen test and the hiding of things that block the close view. The fixture places the rig
 * under a controller object, hands both the same camera and lets them follow a bare player
 * transform at the origin. Views are changed by calls such as StartAnim, ToStartPos and WinAnim,
 * which start timed moves, so tests run the app for slightly longer than a move before checking.
 * The rig reads its settings through a pointer to the fixture's config.
 */
#include "game/combat/camera/CameraController.h"

#include <cmath>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/combat/camera/CameraConfig.h"
#include "game/combat/camera/CameraFollow.h"
#include "game/combat/camera/CloseViewClearance.h"
#include "tests/support/TestApp.h"

namespace {

// The world point whose viewport x is exactly the wanted one (the inverse projection rounds), found
// by stepping the world x one float at a time.
glm::vec3 OnViewportX(const engine::Camera& camera, const glm::vec3& viewport) {
  glm::vec3 world = camera.ViewportToWorldPoint(viewport);
  // Bounded so that it ends even if no float gives the wanted value; the last point tried is
  // returned then.
  for (int step = 0; step < 64; ++step) {
    const float x = camera.WorldToViewportPoint(world).x;
    if (x == viewport.x) break;
    // Moves to the neighbouring float towards the goal. This assumes that viewport x grows with
    // world x, which holds for the unrotated camera the caller sets up.
    world.x = std::nextafter(world.x, x < viewport.x ? 1e9f : -1e9f);
  }
  return world;
}

// The camera rig following a player at the origin, with the default configuration.
class FollowCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.LoadScene("camera", [&](engine::Scene& scene) {
      engine::GameObject* controllerObject = scene.CreateObject("CameraController");
      controller = controllerObject->AddComponent<game::CameraController>();
      engine::GameObject* rig = scene.CreateObject("CameraFollow", &controllerObject->GetTransform());
      follow = rig->AddComponent<game::CameraFollow>();
      // Only the address is passed, so a test that assigns to config later also changes what the
      // rig sees.
      follow->SetConfig(&config);
      controller->SetCameraFollow(follow);
      controller->SetCamera(rig->AddComponent<engine::Camera>());
      fireworks = scene.CreateObject("Fireworks");
      fireworks->SetActive(false);
      follow->SetWinObjects({fireworks}, nullptr);
      player = &scene.CreateObject("Player")->GetTransform();
    });
    // The target is set before the first step, so the rig has someone to follow from the start.
    follow->SetPlayerInfo(player, nullptr);
    app.Step();
  }

  engine::Transform& Rig() { return follow->GetTransform(); }

  test::TestApp app;
  game::CameraConfig config;
  game::CameraController* controller = nullptr;
  game::CameraFollow* follow = nullptr;
  engine::GameObject* fireworks = nullptr;
  engine::Transform* player = nullptr;
};

TEST_F(FollowCameraTest, ZoomGrowsWithEachSizeChangeAndStaysInItsRange) {
  follow->SetHelperOffset(2);  // a kill that brings the reach to 2
  // Long enough for the zoom change to finish; the value ends at 1.02 and not at the 2 passed in.
  app.RunFor(0.6f);
  EXPECT_NEAR(follow->HelperOffsetValue(), 1.02f, 1e-5f);
  for (int i = 0; i < 40; ++i) {
    follow->SetHelperOffset(20);
    app.RunFor(0.6f);
    // Checked after every push, as a zoom that overshot and came back would go unnoticed at the
    // end.
    ASSERT_LE(follow->HelperOffsetValue(), config.HelperMaxOffset());
  }
  EXPECT_FLOAT_EQ(follow->HelperOffsetValue(), config.HelperMaxOffset());
  follow->SetHelperOffset(-1000);
  app.RunFor(0.6f);
  EXPECT_FLOAT_EQ(follow->HelperOffsetValue(), config.HelperMinOffset());
}

TEST_F(FollowCameraTest, RigSettlesAtTheZoomedOffsetFromThePlayer) {
  player->SetPosition({3, 0, 4});
  app.RunFor(5);
  // The rig should rest at the player's position plus (0, 6.6, -6.56), which for a player at (3,
  // 0, 4) is (3, 6.6, -2.56).
  EXPECT_NEAR(glm::distance(Rig().Position(), glm::vec3(3, 6.6f, 4 - 6.56f)), 0, 1e-3f);
}

TEST_F(FollowCameraTest, OnlyPointsStrictlyInsideTheViewportAndInFrontAreOnScreen) {
  // Detached and unrotated, the camera looks along z from the origin. No step is run after this,
  // so the follow logic does not move it back.
  Rig().SetParent(nullptr);
  Rig().SetPosition({0, 0, 0});
  Rig().SetRotation(glm::quat(1, 0, 0, 0));
  const engine::Camera& camera = *controller->GetCamera();
  struct Case {
    glm::vec3 viewport;
    bool onScreen;
  };
  // The borders 0 and 1 themselves count as off screen, and so does a point in the middle of the
  // view but behind the camera.
  const Case cases[] = {
      {{0.5f, 0.5f, 10}, true}, {{0.01f, 0.99f, 10}, true}, {{0.5f, 0.5f, -10}, false}, {{0, 0.5f, 10}, false},
      {{1, 0.5f, 10}, false},   {{0.5f, 0, 10}, false},     {{0.5f, 1, 10}, false},     {{1.01f, 0.5f, 10}, false},
  };
  for (const Case& c : cases) {
    // Plain unprojection can land a hair inside or outside the border, which would flip the result
    // for x at exactly 0 or 1.
    const glm::vec3 world = OnViewportX(camera, c.viewport);
    const glm::vec3 back = camera.WorldToViewportPoint(world);
    SCOPED_TRACE(testing::Message() << "viewport " << back.x << ", " << back.y << ", " << back.z);
    EXPECT_EQ(controller->CheckInCameraFrustum(world), c.onScreen);
  }
}

TEST_F(FollowCameraTest, PlayViewTakesOverAMenuMoveAtOnceAndTheMenuViewTakesOverBack) {
  follow->StartAnim();
  // Stops the menu move partway, so that the play view has to interrupt it.
  app.RunFor(0.5f);
  EXPECT_EQ(follow->CurrentView(), game::CameraFollow::View::Close);
  follow->ToStartPos();
  app.RunFor(1.05f);
  EXPECT_EQ(follow->CurrentView(), game::CameraFollow::View::Play);
  EXPECT_NEAR(glm::distance(follow->OffsetValue(), config.Offset()), 0, 1e-4f);
  // One more second: a menu move still running would pull the offset away from the play view
  // again.
  app.RunFor(1);
  EXPECT_NEAR(glm::distance(follow->OffsetValue(), config.Offset()), 0, 1e-4f) << "the menu move was killed";

  follow->WinAnim();
  EXPECT_TRUE(fireworks->ActiveSelf());
  app.RunFor(config.WinAnimDuration() + 0.05f);
  EXPECT_NEAR(glm::distance(follow->OffsetValue(), config.WinOffset()), 0, 1e-4f);
  follow->ToStartPos();
  // Checked without a step, so the fireworks go off as the move starts and not when it ends.
  EXPECT_FALSE(fireworks->ActiveSelf());
}

TEST_F(FollowCameraTest, ATargetThatFellOffTheIslandIsDroppedAndTheRigStays) {
  app.RunFor(2);
  // Far below the island, as after a fall; one step is enough for the rig to let go of its target.
  player->SetPosition({0, -6, 0});
  app.Step();
  const glm::vec3 kept = Rig().Position();
  app.RunFor(1);
  // Exact equality, because a dropped target must leave the rig fully at rest and not merely slow
  // it down.
  EXPECT_EQ(Rig().Position(), kept);
  EXPECT_EQ(follow->Target(), nullptr);
  EXPECT_EQ(Rig().Parent(), nullptr);
}

// The menu's and the victory's close-up show the whole fighter: what stands between the lens and
// the fighter is not drawn there, and is drawn again once the rig heads back to the play view.
TEST_F(FollowCameraTest, TheCloseViewHidesWhatStandsBeforeTheFighterAndShowsItAgainAfter) {
  engine::Scene& scene = app.ActiveScene();
  auto* clearance = Rig().GetGameObject().AddComponent<game::CloseViewClearance>();
  clearance->SetRig(follow);
  // Makes a prop with both a collider of radius 0.5 and a renderer, optionally under a parent;
  // SetPosition comes after parenting, so the position is meant in world space.
  const auto thing = [&](const char* name, const glm::vec3& position, engine::Transform* parent = nullptr) {
    engine::GameObject* object = scene.CreateObject(name, parent);
    object->GetTransform().SetPosition(position);
    object->AddComponent<engine::SphereCollider>(0.5f);
    return object->AddComponent<engine::MeshRenderer>();
  };
  follow->StartAnim();
  app.RunFor(config.WinAnimDuration() + 0.5f);
  // Taken once the close view has settled, since the props below are placed relative to the final
  // lens position.
  const glm::vec3 lens = Rig().Position();
  const glm::vec3 chest = player->Position() + glm::vec3(0, 1, 0);

  engine::MeshRenderer* inTheWay = thing("Haystack", glm::mix(lens, chest, 0.5f));
  engine::MeshRenderer* aside = thing("Tree", player->Position() + glm::vec3(4, 0, 0));
  engine::MeshRenderer* ownPart = thing("Helmet", chest - glm::vec3(0, 0, 0.5f), player);
  engine::GameObject* bot = scene.CreateObject("Bot");
  bot->GetTransform().SetPosition(glm::mix(lens, chest, 0.2f));
  // Kinematic, so the bot does not fall out of its place during the steps. The body is also what
  // marks the arm as part of a fighter.
  bot->AddComponent<engine::Rigidbody>()->SetIsKinematic(true);
  engine::MeshRenderer* botArm = thing("Arm", bot->GetTransform().Position() + glm::vec3(0.3f, 0, 0), &bot->GetTransform());
  engine::MeshRenderer* offAlready = thing("Cart", glm::mix(lens, chest, 0.6f));
  // Switched off before the clearance sees it, to show that restoring does not turn on what was
  // off already.
  offAlready->SetEnabled(false);
  app.Step(2);

  EXPECT_FALSE(inTheWay->Enabled());
  EXPECT_FALSE(botArm->Enabled()) << "a fighter beside the lens goes whole, with the parts under its body";
  EXPECT_TRUE(aside->Enabled());
  EXPECT_TRUE(ownPart->Enabled()) << "the followed fighter is never hidden";

  follow->ToStartPos();
  // A single step is enough: things come back when the rig starts for the play view, not when it
  // arrives.
  app.Step();
  EXPECT_TRUE(inTheWay->Enabled());
  EXPECT_TRUE(botArm->Enabled());
  EXPECT_FALSE(offAlready->Enabled()) << "only what the close view hid is shown again";
  EXPECT_EQ(clearance->HiddenCount(), 0u);
}

// Threats come from the whole island: a bigger island gets a wider play view, up to a limit,
// and the fit holds whether it comes before the rig starts or while it plays.
TEST_F(FollowCameraTest, ThePlayViewWidensWithTheIslandUpToItsLargestScale) {
  config = nlohmann::json{{"IslandViewReferenceRadius", 4}, {"IslandViewMaxScale", 1.9}}.get<game::CameraConfig>();
  const struct {
    float radius;
    // The scale is the square root of radius over reference, held between 1 and the maximum: 9
    // over 4 gives 1.5, 2 over 4 would give 0.71 and is raised to 1, and 100 over 4 would give 5
    // and is cut to 1.9.
    float scale;
  } cases[] = {{2, 1}, {4, 1}, {9, 1.5f}, {100, 1.9f}};
  for (const auto& c : cases) {
    follow->FitIsland(c.radius);
    // Goes to the close view and back, so the play offset is approached anew with the scale just
    // fitted.
    follow->StartAnim();
    follow->ToStartPos();
    app.RunFor(1.05f);
    EXPECT_NEAR(glm::distance(follow->OffsetValue(), config.Offset() * c.scale), 0, 1e-3f) << c.radius;
  }
  SetUp();  // a rig not started yet
  follow->FitIsland(9);
  app.Step();
  EXPECT_NEAR(glm::distance(follow->OffsetValue(), config.Offset() * 1.5f), 0, 1e-3f) << "the start applies the fit";
  // A maximum below 1 contradicts the lower limit of the scale, so reading it must fail.
  EXPECT_THROW(nlohmann::json({{"IslandViewMaxScale", 0.5}}).get<game::CameraConfig>(), std::exception);
}

TEST(CameraConfigTest, ReadsEasingByNameAndRejectsAnUnknownOne) {
  const auto config = nlohmann::json{{"AnimType", "OutQuad"}}.get<game::CameraConfig>();
  // The name in the JSON has to match an easing; an unknown one throws instead of falling back to
  // a default.
  EXPECT_EQ(config.AnimType(), engine::Ease::OutQuad);
  EXPECT_FLOAT_EQ(config.HelperMaxOffset(), 3) << "missing fields keep the defaults";
  EXPECT_THROW(nlohmann::json({{"AnimType", "Wobbly"}}).get<game::CameraConfig>(), std::exception);
}

}  // namespace
