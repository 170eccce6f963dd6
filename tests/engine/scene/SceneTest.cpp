/*
 * Exercises the scene manager and the lookups built on it: finding objects and components,
 * replacing the active scene, reparenting, and turning angles into rotations and back. A
 * persistent scene lives beside the active one, and DontDestroyOnLoad moves an object there so
 * that a load leaves it alone. Loads asked of the manager take effect at the end of a stepped
 * frame, whereas app.LoadScene has its scene ready on return.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using engine::Scene;

namespace {

struct Marker : engine::Component {};
struct OtherMarker : engine::Component {};

class SceneTest : public ::testing::Test {
 protected:
  test::Journal journal;  // outlives the app, whose shutdown still writes into it
  test::TestApp app;
};

TEST_F(SceneTest, QueriesSeeActiveObjectsOfBothLoadedScenes) {
  app.LoadScene("s", [](Scene& scene) {
    scene.CreateObject("one")->AddComponent<Marker>();
    auto* hidden = scene.CreateObject("hidden");
    hidden->AddComponent<Marker>();
    hidden->SetActive(false);
    scene.CreateObject("other")->AddComponent<OtherMarker>();
  });
  auto* kept = engine::CreateGameObject("kept");
  kept->AddComponent<Marker>();
  engine::DontDestroyOnLoad(kept);

  // The objects "one" and "kept" count; "hidden" joins them only when inactive objects are asked
  // for too, and OtherMarker does not match.
  EXPECT_EQ(engine::CountObjectsOfType<Marker>(), 2);
  EXPECT_EQ(engine::CountObjectsOfType<Marker>(true), 3);
  EXPECT_EQ(&engine::FindObjectOfType<Marker>()->GetGameObject(), kept) << "the persistent scene is searched first";
  EXPECT_NE(engine::FindGameObject("one"), nullptr);
  EXPECT_EQ(engine::FindGameObject("hidden"), nullptr);
  EXPECT_NE(engine::FindGameObject("hidden", true), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<engine::Component>(), kept->GetComponent<Marker>());
}

TEST_F(SceneTest, LoadReplacesTheActiveSceneAtFrameEndAndKeepsPersistentObjects) {
  app.GetEngine().Scenes().Register("next", [&](Scene& scene) {
    scene.CreateObject("fresh")->AddComponent<test::Recorder>(journal, "fresh");
  });
  app.LoadScene("first", [&](Scene& scene) { scene.CreateObject("old")->AddComponent<test::Recorder>(journal, "old"); });
  auto* kept = engine::CreateGameObject("kept");
  engine::DontDestroyOnLoad(kept);
  std::vector<std::string> loaded;
  // Subscribed after "first" was loaded, so the list holds only the load under test.
  app.GetEngine().Scenes().SceneLoaded.Subscribe([&](Scene& scene) { loaded.push_back(scene.Name()); });

  app.GetEngine().Scenes().LoadScene("next");
  EXPECT_EQ(app.ActiveScene().Name(), "first");
  journal.clear();
  app.Step();
  EXPECT_EQ(app.ActiveScene().Name(), "next");
  // The old scene lives through the frame in which it is replaced, hence its Start, and is torn
  // down before the new one wakes. The new object's Start is left for a later frame.
  EXPECT_EQ(journal, (test::Journal{"old.Start", "old.OnDisable", "old.OnDestroy", "fresh.Awake", "fresh.OnEnable"}));
  EXPECT_EQ(loaded, (std::vector<std::string>{"next"}));
  EXPECT_EQ(engine::FindGameObject("kept"), kept);
  EXPECT_EQ(engine::FindGameObject("old"), nullptr);
}

TEST_F(SceneTest, AsyncLoadReportsProgressOverFramesThenReplaces) {
  app.GetEngine().Scenes().Register("target", [](Scene& scene) { scene.CreateObject("arrived"); });
  app.LoadScene("start", [](Scene&) {});
  auto operation = app.GetEngine().Scenes().LoadSceneAsync("target");
  const int frames = app.GetEngine().Scenes().AsyncLoadFrames();
  // With a single frame the first and last progress would be one entry, which could not be both
  // below 1 and equal to 1.
  ASSERT_GE(frames, 2);
  std::vector<float> progress;
  while (!operation->IsDone()) {
    app.Step();
    progress.push_back(operation->Progress());
    // The frame that finishes the load also swaps the scene, so the old name is expected only
    // before that.
    if (!operation->IsDone()) {
      EXPECT_EQ(app.ActiveScene().Name(), "start");
    }
  }
  EXPECT_EQ(static_cast<int>(progress.size()), frames);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_LT(progress.front(), 1.0f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(app.ActiveScene().Name(), "target") << "replaced at the end of the frame that finished it";
}

TEST_F(SceneTest, LoadingAnUnknownSceneIsLoggedAndChangesNothing) {
  app.LoadScene("start", [](Scene& scene) { scene.CreateObject("here"); });
  engine::LogCapture log;
  app.GetEngine().Scenes().LoadScene("nowhere");
  app.Step();
  EXPECT_EQ(app.ActiveScene().Name(), "start");
  EXPECT_TRUE(log.Contains("Scene 'nowhere' cannot be loaded"));
}

TEST_F(SceneTest, ParentingCarriesWorldPlacementAndMovesObjectsIntoTheParentsScene) {
  app.LoadScene("s", [](Scene& scene) {
    auto* parent = scene.CreateObject("parent");
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale(glm::vec3(2));
  });
  auto& parent = engine::FindGameObject("parent")->GetTransform();
  auto* child = engine::CreateGameObject("child");
  child->GetTransform().SetPosition({10, 0, 4});
  child->GetTransform().SetParent(&parent, true);
  EXPECT_NEAR(glm::distance(child->GetTransform().Position(), glm::vec3(10, 0, 4)), 0, 1e-5);
  // The child lies 4 along world z from the parent. The parent's turn of 90 degrees points its own
  // x axis along world -z, and its scale of 2 halves the length, which gives -2 on local x.
  EXPECT_NEAR(glm::distance(child->GetTransform().LocalPosition(), glm::vec3(-2, 0, 0)), 0, 1e-5);
  EXPECT_NEAR(glm::distance(parent.Forward(), glm::vec3(1, 0, 0)), 0, 1e-5) << "turning right about y";

  auto* persistent = engine::CreateGameObject("persistent");
  engine::DontDestroyOnLoad(persistent);
  // With false the child takes its local values to the new parent, so its world position may
  // change, and it changes scene as well.
  child->GetTransform().SetParent(&persistent->GetTransform(), false);
  EXPECT_EQ(&child->GetScene(), &app.GetEngine().Scenes().PersistentScene());
  EXPECT_NEAR(glm::distance(child->GetTransform().LocalPosition(), glm::vec3(-2, 0, 0)), 0, 1e-5)
      << "local values kept when asked";
}

TEST(TransformTest, EulerAnglesRoundTripInZxyOrder) {
  const glm::vec3 cases[] = {{20, 0, 0}, {0, 200, 0}, {10, 30, 45}, {350, 10, 5}, {89.5f, 45, 0}};
  for (const glm::vec3& angles : cases) {
    const glm::vec3 back = engine::QuatToEuler(engine::EulerToQuat(angles));
    const glm::quat a = engine::EulerToQuat(angles), b = engine::EulerToQuat(back);
    // Angles may come back in another form, as 200 and -160 are the same turn, so rotations are
    // compared. A quaternion and its negative are also one rotation, hence the absolute value.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5) << angles.x << "," << angles.y << "," << angles.z;
  }
  // A camera pitched 20 degrees looks down at the ground ahead.
  const glm::vec3 forward = engine::EulerToQuat({20, 0, 0}) * glm::vec3(0, 0, 1);
  // At 20 degrees forward is about (0, -0.34, 0.94).
  EXPECT_LT(forward.y, 0);
  EXPECT_GT(forward.z, 0);
  EXPECT_NEAR(engine::QuatToEuler(engine::EulerToQuat({10, 30, 45})).z, 45, 1e-3);
}

}  // namespace

// GetComponent keeps its answers; they must follow the object's components as they come and go.
TEST_F(SceneTest, GetComponentFollowsComponentsAddedAndDestroyedAfterItWasAsked) {
  struct Interface {
    virtual ~Interface() = default;
  };
  struct Implementer : engine::Component, Interface {};
  GameObject* object = engine::CreateGameObject("object");
  // Asked before either component exists, so that a kept answer of "none" has to give way once
  // they are added.
  EXPECT_EQ(object->GetComponent<Interface>(), nullptr);
  EXPECT_EQ(object->GetComponent<Marker>(), nullptr);
  auto* implementer = object->AddComponent<Implementer>();
  auto* marker = object->AddComponent<Marker>();
  EXPECT_EQ(object->GetComponent<Interface>(), implementer);
  EXPECT_EQ(object->GetComponent<const Interface>(), implementer);
  EXPECT_EQ(object->GetComponent<Marker>(), marker);
  EXPECT_EQ(object->GetComponent<engine::Component>(), implementer) << "the first that fits";
  engine::Destroy(implementer);
  app.Step();
  // The destroyed component was the answer to both queries; the base type now falls to the marker,
  // which was added second.
  EXPECT_EQ(object->GetComponent<Interface>(), nullptr);
  EXPECT_EQ(object->GetComponent<engine::Component>(), marker);
}
