/*
 * Pins down when component hooks run, by having recorders write each call into a journal that is
 * compared with the expected list. Building a scene wakes and enables its active objects once the
 * builder has returned; each Step then runs one frame, with Start ahead of the fixed, normal and
 * late updates and destruction at the very end. Update hooks are written only while recordFrames
 * is set, the others regardless. The journal is cleared between phases, so that a list covers one
 * phase.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "tests/support/Recorder.h"
#include "tests/support/TestApp.h"

using engine::GameObject;
using test::Journal;
using test::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
 protected:
  Journal journal;  // outlives the app, whose shutdown still writes into it
  test::TestApp app;
};

TEST_F(LifecycleTest, HooksRunInOrderFromCreationToDestruction) {
  Recorder* recorder = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) {
    recorder = scene.CreateObject("a")->AddComponent<Recorder>(journal, "a");
    recorder->recordFrames = true;
  });
  EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));

  journal.clear();
  app.Step();  // one frame at 60 fps holds no complete fixed step of 0.02 s
  EXPECT_EQ(journal, (Journal{"a.Start", "a.Update", "a.LateUpdate"}));

  journal.clear();
  // Two frames make 0.033 s, enough for one fixed step of 0.02 s, and that step runs ahead of
  // Update.
  app.Step();
  EXPECT_EQ(journal, (Journal{"a.FixedUpdate", "a.Update", "a.LateUpdate"}));

  journal.clear();
  // Updates still run in the frame that ends with the deletion; without this they would stand in
  // the journal before OnDisable.
  recorder->recordFrames = false;
  engine::Destroy(&recorder->GetGameObject());
  EXPECT_TRUE(journal.empty()) << "destroy is deferred to the end of the frame";
  app.Step();
  EXPECT_EQ(journal, (Journal{"a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, ObjectsBuiltTogetherWakeAfterTheWholeTreeIsWired) {
  app.LoadScene("s", [&](engine::Scene& scene) {
    auto* first = scene.CreateObject("first")->AddComponent<Recorder>(journal, "first");
    auto* second = scene.CreateObject("second")->AddComponent<Recorder>(journal, "second");
    first->peer = second;  // wired after both exist, as a template or scene builder does
  });
  auto* first = engine::FindGameObject("first")->GetComponent<Recorder>();
  // The peer was set after both AddComponent calls, so it can be seen here only if Awake waits for
  // the builder to end.
  EXPECT_EQ(first->seenInAwake, "second");
  // Each object is woken and enabled before the next one is touched.
  EXPECT_EQ(journal, (Journal{"first.Awake", "first.OnEnable", "second.Awake", "second.OnEnable"}));
}

TEST_F(LifecycleTest, InactiveObjectsWakeWhenFirstActivatedAndStopBeingUpdated) {
  GameObject* parent = nullptr;
  Recorder* child = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) {
    parent = scene.CreateObject("parent");
    // Switched off before the child exists, so the child's Awake has to wait although its own flag
    // stays on.
    parent->SetActive(false);
    child = scene.CreateObject("child", &parent->GetTransform())->AddComponent<Recorder>(journal, "child");
    child->recordFrames = true;
  });
  app.Step();
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(child->GetGameObject().ActiveInHierarchy());
  EXPECT_TRUE(child->GetGameObject().ActiveSelf());

  parent->SetActive(true);
  app.Step();
  EXPECT_EQ(journal,
            (Journal{"child.Awake", "child.OnEnable", "child.Start", "child.FixedUpdate", "child.Update", "child.LateUpdate"}));

  journal.clear();
  parent->SetActive(false);
  app.Step();
  EXPECT_EQ(journal, (Journal{"child.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentNeitherStartsNorUpdatesUntilEnabled) {
  Recorder* recorder = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) {
    recorder = scene.CreateObject("a")->AddComponent<Recorder>(journal, "a");
    recorder->recordFrames = true;
    recorder->SetEnabled(false);
  });
  app.Step(3);
  // Awake goes by the object being active and not by the component's own switch, so it has run
  // while OnEnable and Start still wait.
  EXPECT_EQ(journal, (Journal{"a.Awake"}));

  journal.clear();
  recorder->SetEnabled(true);
  app.Step();
  EXPECT_EQ(journal, (Journal{"a.OnEnable", "a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
}

TEST_F(LifecycleTest, RefReadsEmptyOnceTheObjectIsDeletedAtFrameEnd) {
  app.LoadScene("s", [&](engine::Scene& scene) {
    auto* parent = scene.CreateObject("parent");
    scene.CreateObject("child", &parent->GetTransform())->AddComponent<Recorder>(journal, "child");
  });
  GameObject* parent = engine::FindGameObject("parent");
  engine::Ref<GameObject> parentRef(parent);
  engine::Ref<Recorder> childRef(engine::FindGameObject("child")->GetComponent<Recorder>());

  engine::Destroy(parent);
  EXPECT_TRUE(parentRef) << "still usable in the frame of the destroy";
  EXPECT_TRUE(parent->IsDestroyRequested());
  // After this step the raw parent pointer must not be read; the references are what can still be
  // asked.
  app.Step();
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef) << "children go with their parent";
  EXPECT_EQ(journal.back(), "child.OnDestroy");
  EXPECT_EQ(engine::FindGameObject("child"), nullptr);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  Recorder* recorder = nullptr;
  app.LoadScene("s", [&](engine::Scene& scene) { recorder = scene.CreateObject("a")->AddComponent<Recorder>(journal, "a"); });
  engine::Ref<Recorder> ref(recorder);
  engine::Destroy(recorder);
  app.Step();
  EXPECT_FALSE(ref);
  ASSERT_NE(engine::FindGameObject("a"), nullptr);
  EXPECT_EQ(engine::FindGameObject("a")->GetComponent<Recorder>(), nullptr);
}

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartInTheNextPass) {
  struct Spawner : engine::Component {
    Journal* journal = nullptr;
    bool spawned = false;
    void Update() override {
      if (spawned) return;
      spawned = true;
      auto* made = engine::CreateGameObject("made")->AddComponent<Recorder>(*journal, "made");
      // Set within the same Update, in time for this frame's LateUpdate: its absence from the
      // first list shows that the new component sits this frame out.
      made->recordFrames = true;
    }
  };
  app.LoadScene("s", [&](engine::Scene& scene) { scene.CreateObject("spawner")->AddComponent<Spawner>()->journal = &journal; });
  app.Step();
  EXPECT_EQ(journal, (Journal{"made.Awake", "made.OnEnable"}));
  journal.clear();
  app.Step();
  EXPECT_EQ(journal, (Journal{"made.Start", "made.FixedUpdate", "made.Update", "made.LateUpdate"}));
}

// A pass calls what is on and ready when it gets there: an earlier hook that switches a later
// object on or off decides for this same pass.
TEST_F(LifecycleTest, AnEarlierHookSwitchingALaterObjectOnOrOffDecidesForTheSamePass) {
  struct Switcher : engine::Component {
    GameObject* target = nullptr;
    bool active = true;
    void Update() override { target->SetActive(active); }
  };
  for (bool switchOn : {true, false}) {
    SCOPED_TRACE(switchOn ? "on" : "off");
    journal.clear();
    Switcher* switcher = nullptr;
    Recorder* later = nullptr;
    app.LoadScene("s", [&](engine::Scene& scene) {
      // Created first so that the update pass meets the switcher before its target.
      switcher = scene.CreateObject("switcher")->AddComponent<Switcher>();
      later = scene.CreateObject("later")->AddComponent<Recorder>(journal, "later");
      later->recordFrames = true;
      switcher->target = &later->GetGameObject();
    });
    // The switcher's flag is still true here, so it switches on a target that is already on, which
    // changes nothing.
    app.Step(2);  // started, and a pass has met both
    later->GetGameObject().SetActive(!switchOn);
    switcher->active = switchOn;
    // Takes away what setting up wrote, such as the OnDisable from switching the object off in the
    // "on" round.
    journal.clear();
    app.Step();
    std::erase(journal, "later.FixedUpdate");  // before the switch, whatever the frame holds
    const Journal on{"later.OnEnable", "later.Update", "later.LateUpdate"};
    const Journal off{"later.OnDisable"};
    // Switched on, the object is still updated in this frame; switched off, it misses an Update
    // that was due. There is no Start in either list, as the object started in the earlier steps.
    EXPECT_EQ(journal, switchOn ? on : off);
  }
}

TEST_F(LifecycleTest, TemplateInstancesAreClonesWokenInPlace) {
  struct Probe : engine::Component {
    glm::vec3 positionInAwake{-1};
    void Awake() override { positionInAwake = GetTransform().Position(); }
  };
  // Builds the tree under the parent it is given and returns the root, which comes back from
  // Instantiate renamed and placed.
  engine::Templates::Register("test/probe", [](engine::Transform* parent) {
    auto* root = engine::CreateGameObject("Probe", parent);
    root->AddComponent<Probe>();
    engine::CreateGameObject("Tip", &root->GetTransform());
    return root;
  });
  app.LoadScene("s", [](engine::Scene& scene) { scene.CreateObject("holder"); });
  auto* holder = engine::FindGameObject("holder");
  GameObject* copy = engine::Templates::Instantiate("test/probe", {1, 2, 3}, glm::quat(1, 0, 0, 0), &holder->GetTransform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Name(), "Probe(Clone)");
  EXPECT_EQ(copy->GetTransform().Parent(), &holder->GetTransform());
  // No frame has been stepped since the call, so Awake ran within Instantiate, and after the
  // position was set.
  EXPECT_EQ(copy->GetComponent<Probe>()->positionInAwake, glm::vec3(1, 2, 3));
  EXPECT_NE(copy->GetTransform().Find("Tip"), nullptr);

  engine::LogCapture log;
  EXPECT_EQ(engine::Templates::Instantiate("test/none"), nullptr);
  EXPECT_TRUE(log.Contains("Template 'test/none' not found"));
}

}  // namespace
