#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/engine/physics/TriggerJournal.h"
#include "tests/support/TestApp.h"

using engine::BodyDef;
using engine::BoxCollider;
using engine::Collider;
using engine::GameObject;
using engine::Rigidbody;
using engine::Scene;
using engine::SphereCollider;
using test::Journal;
using test::TriggerJournal;

namespace {

class TriggerTest : public ::testing::Test {
 protected:
  GameObject* AddZone(Scene& scene, const char* name, const glm::vec3& position, const glm::vec3& size) {
    GameObject* zone = scene.CreateObject(name);
    zone->GetTransform().SetPosition(position);
    zone->AddComponent<BoxCollider>(size)->SetIsTrigger(true);
    zone->AddComponent<TriggerJournal>(journal);
    return zone;
  }

  Rigidbody* AddBall(Scene& scene, const char* name, const glm::vec3& position, float radius, bool gravity) {
    GameObject* ball = scene.CreateObject(name);
    ball->GetTransform().SetPosition(position);
    ball->AddComponent<SphereCollider>(radius);
    ball->AddComponent<TriggerJournal>(journal);
    return ball->AddComponent<Rigidbody>(BodyDef{.useGravity = gravity});
  }

  Journal journal;  // outlives the app, whose shutdown may still write into it
  test::TestApp app;
};

TEST_F(TriggerTest, ABodyPassingThroughATriggerEntersOnceAndExitsOnce) {
  Rigidbody* ball = nullptr;
  app.LoadScene("s", [&](Scene& scene) {
    AddZone(scene, "gate", {0, 0, 0}, {1, 2, 1});
    ball = AddBall(scene, "ball", {-3, 0, 0}, 0.25f, false);
  });
  ball->SetVelocity({6, 0, 0});
  app.RunFor(0.5f);
  EXPECT_EQ(journal, (Journal{"gate enter ball", "ball enter gate"}));
  app.RunFor(1.0f);
  EXPECT_EQ(journal, (Journal{"gate enter ball", "ball enter gate", "gate exit ball", "ball exit gate"}));
}

TEST_F(TriggerTest, OnlyRealTouchCounts) {
  // The gate is turned 45 degrees, so its bounding box reaches well beyond its faces; the ball
  // (radius 0.1) runs parallel to one face at a gap.
  struct Case {
    const char* name;
    float gap;
    bool touches;
  };
  const Case cases[] = {
      {"through the face", -0.2f, true},
      {"past the face closer than Bullet's contact margin", 0.001f, false},
      {"through the bounding box only", 0.25f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const float offset = (0.5f + 0.1f + c.gap) / std::sqrt(2.0f);  // along the face normal (1, 0, 1)
    Rigidbody* ball = nullptr;
    app.LoadScene(c.name, [&](Scene& scene) {
      AddZone(scene, "gate", {0, 0, 0}, {1, 2, 1})->GetTransform().SetEulerAngles({0, 45, 0});
      ball = AddBall(scene, "ball", {offset + 3, 0, offset - 3}, 0.1f, false);
    });
    journal.clear();  // the previous scene's teardown may have written exits
    ball->SetVelocity({-4, 0, 4});
    app.RunFor(1.5f);
    EXPECT_EQ(journal.size(), c.touches ? 4u : 0u);
  }
}

TEST_F(TriggerTest, ColliderOfOneBodyNeverMeetEachOther) {
  // A fighter holds a blade trigger and wears a solid shield, both overlapping its own capsule.
  // A rival's blade overlaps the fighter too and must be seen. The second case builds the blade
  // at the root and hands it to the fighter afterwards, as equipping a weapon does.
  for (const bool equipLater : {false, true}) {
    SCOPED_TRACE(equipLater ? "equipped after creation" : "built in place");
    app.LoadScene(equipLater ? "later" : "built", [&](Scene& scene) {
      GameObject* fighter = scene.CreateObject("fighter");
      fighter->AddComponent<engine::CapsuleCollider>(0.5f, 2.0f);
      fighter->AddComponent<TriggerJournal>(journal);
      fighter->AddComponent<Rigidbody>(BodyDef{.useGravity = false});
      GameObject* shield = scene.CreateObject("shield", &fighter->GetTransform());
      shield->AddComponent<SphereCollider>(0.4f, glm::vec3(0, 0, 0.3f));
      GameObject* blade = AddZone(scene, "blade", {0.3f, 0, 0}, {0.2f, 1.5f, 0.2f});
      if (!equipLater) blade->GetTransform().SetParent(&fighter->GetTransform());

      GameObject* rival = scene.CreateObject("rival");
      rival->GetTransform().SetPosition({2, 0, 0});
      rival->AddComponent<Rigidbody>(BodyDef{.isKinematic = true});
      AddZone(scene, "rival blade", {0.6f, 0, 0}, {0.3f, 0.3f, 0.3f})->GetTransform().SetParent(&rival->GetTransform());
    });
    journal.clear();  // the previous scene's teardown may have written exits
    if (equipLater) {
      GameObject* blade = app.ActiveScene().Find("blade");
      blade->GetTransform().SetParent(&app.ActiveScene().Find("fighter")->GetTransform());
    }
    app.Step(5);
    std::sort(journal.begin(), journal.end());
    EXPECT_EQ(journal, (Journal{"fighter enter rival blade", "rival blade enter fighter"}));
  }
}

TEST_F(TriggerTest, ATriggerReportsWhichColliderOfABodyItTouches) {
  Collider* touched = nullptr;
  app.LoadScene("s", [&](Scene& scene) {
    GameObject* fighter = scene.CreateObject("fighter");
    fighter->AddComponent<SphereCollider>(0.5f);
    fighter->AddComponent<Rigidbody>(BodyDef{.useGravity = false});
    GameObject* shield = scene.CreateObject("shield", &fighter->GetTransform());
    shield->GetTransform().SetLocalPosition({0, 0, 2});
    shield->AddComponent<SphereCollider>(0.5f);
    AddZone(scene, "spikes", {0, 0, 2.6f}, {1, 1, 0.5f})->GetComponent<TriggerJournal>()->onEnter = [&](Collider& other) {
      touched = &other;
    };
  });
  app.Step(3);
  ASSERT_NE(touched, nullptr);
  EXPECT_EQ(touched->GetGameObject().Name(), "shield");
  EXPECT_EQ(touched->AttachedRigidbody(), app.ActiveScene().Find("fighter")->GetComponent<Rigidbody>());
}

// A ball lies asleep inside a zone; then one side of the contact goes away.
TEST_F(TriggerTest, EndingAContactSendsOneExitToWhoeverIsStillThere) {
  struct Case {
    const char* name;
    std::function<void(GameObject& zone, GameObject& ball)> end;
    Journal expected;
  };
  const Case cases[] = {
      {"ball's collider disabled",
       [](GameObject&, GameObject& ball) { ball.GetComponent<Collider>()->SetEnabled(false); },
       {"zone exit ball", "ball exit zone"}},
      {"zone's collider disabled",
       [](GameObject& zone, GameObject&) { zone.GetComponent<Collider>()->SetEnabled(false); },
       {"zone exit ball", "ball exit zone"}},
      {"ball deactivated", [](GameObject&, GameObject& ball) { ball.SetActive(false); }, {"zone exit ball"}},
      {"ball destroyed", [](GameObject&, GameObject& ball) { engine::Destroy(&ball); }, {"zone exit ball"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rigidbody* ball = nullptr;
    GameObject* zone = nullptr;
    app.LoadScene(c.name, [&](Scene& scene) {
      GameObject* floor = scene.CreateObject("floor");
      floor->GetTransform().SetPosition({0, -0.5f, 0});
      floor->AddComponent<BoxCollider>(glm::vec3(6, 1, 6));
      zone = AddZone(scene, "zone", {0, 0.5f, 0}, {2, 2, 2});
      ball = AddBall(scene, "ball", {0, 0.5f, 0}, 0.25f, true);
    });
    journal.clear();  // the previous scene's teardown may have written exits
    app.RunFor(3.0f);
    ASSERT_TRUE(ball->IsSleeping());
    ASSERT_EQ(journal, (Journal{"zone enter ball", "ball enter zone"})) << "sleeping inside is still inside";

    journal.clear();
    c.end(*zone, ball->GetGameObject());
    app.RunFor(0.5f);
    EXPECT_EQ(journal, c.expected);
  }
}

TEST_F(TriggerTest, HandlersMayDestroyWhatTheyTouch) {
  // Three fighters stand on a pickup at once. Its handler either destroys the first fighter it
  // meets and switches itself off (the other two contacts of that step are then never reported),
  // or destroys the pickup (which then hears nothing more, while the fighters hear its exits).
  struct Case {
    const char* name;
    bool destroySelf;
    Journal pickupHears;
    int fighterEnters, fighterExits, survivors;
  };
  const Case cases[] = {
      {"destroys the fighter", false, {"pickup enter fighter", "pickup exit fighter"}, 0, 0, 2},
      {"destroys itself", true, {"pickup enter fighter"}, 3, 3, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* pickup = nullptr;
    app.LoadScene(c.name, [&](Scene& scene) {
      pickup = AddZone(scene, "pickup", {0, 0, 0}, {3, 1, 1});
      for (const float x : {-1.0f, 0.0f, 1.0f}) AddBall(scene, "fighter", {x, 0, 0}, 0.3f, false);
    });
    journal.clear();  // the previous scene's teardown may have written exits
    pickup->GetComponent<TriggerJournal>()->onEnter = [&](Collider& other) {
      if (c.destroySelf) {
        engine::Destroy(pickup);
        return;
      }
      engine::Destroy(&other.GetGameObject());
      pickup->GetComponent<Collider>()->SetEnabled(false);
    };
    app.Step(10);
    Journal pickupHears;
    std::copy_if(journal.begin(), journal.end(), std::back_inserter(pickupHears),
                 [](const std::string& line) { return line.starts_with("pickup"); });
    EXPECT_EQ(pickupHears, c.pickupHears);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fighter enter pickup"), c.fighterEnters);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "fighter exit pickup"), c.fighterExits);
    int survivors = 0;
    app.ActiveScene().ForEachObject([&](GameObject& object) { survivors += object.Name() == "fighter"; });
    EXPECT_EQ(survivors, c.survivors);
  }
}

}  // namespace
