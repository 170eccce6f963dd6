/*
 * Checks a registry that finds objects by type for as long as the component they were registered
 * with lives. The scene-building callbacks register the objects, so the lookups run only after
 * LoadScene has returned. Loading a further scene destroys the owner, and the same lookups then
 * give null. An entry is found under the type it was registered with, so an interface and the
 * class behind it are registered separately.
 */
#include "game/core/LevelServices.h"

#include <gtest/gtest.h>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestApp.h"

namespace {

struct Flow {
  virtual ~Flow() = default;
  virtual int Level() const = 0;
};
struct Session : engine::Component, Flow {
  int Level() const override { return 7; }
};
struct Tuning {
  float speed = 2.5f;
};
struct Unregistered : engine::Component {};

TEST(LevelServicesTest, FindsWhatTheLevelRegisteredUntilItsOwnerIsGone) {
  test::TestApp app;
  const Tuning tuning;
  Session* session = nullptr;
  app.LoadScene("level", [&](engine::Scene& scene) {
    session = scene.CreateObject("Session")->AddComponent<Session>();
    game::LevelServices::Register<Flow>(session, *session);
    game::LevelServices::Register(session, *session);
    // The pointer to a const object makes the deduced type const Tuning, so the lookups below must
    // ask for the const type too. The object itself outlives both scenes; its entry still ends
    // with the session that owns it.
    game::LevelServices::Register(&tuning, *session);
  });
  ASSERT_NE(game::LevelServices::Find<Flow>(), nullptr);
  EXPECT_EQ(game::LevelServices::Find<Flow>()->Level(), 7);
  EXPECT_EQ(game::LevelServices::Find<Session>(), session);
  EXPECT_EQ(game::LevelServices::Find<const Tuning>(), &tuning);
  EXPECT_EQ(game::LevelServices::Find<Unregistered>(), nullptr);

  app.LoadScene("menu", [](engine::Scene&) {});
  EXPECT_EQ(game::LevelServices::Find<Flow>(), nullptr);
  EXPECT_EQ(game::LevelServices::Find<Session>(), nullptr);
  EXPECT_EQ(game::LevelServices::Find<const Tuning>(), nullptr);
}

TEST(LevelServicesTest, ANextLevelTakesOverAndAMissingControllerIsForgotten) {
  test::TestApp app;
  Session* first = nullptr;
  Session* second = nullptr;
  app.LoadScene("one", [&](engine::Scene& scene) {
    first = scene.CreateObject("Session")->AddComponent<Session>();
    game::LevelServices::Register(first, *first);
  });
  app.LoadScene("two", [&](engine::Scene& scene) {
    second = scene.CreateObject("Session")->AddComponent<Session>();
    game::LevelServices::Register(second, *second);
    // A null pointer may be registered, and the lookup then answers null as if nothing had been
    // registered.
    game::LevelServices::Register<Flow>(nullptr, *second);
  });
  EXPECT_EQ(game::LevelServices::Find<Session>(), second);
  EXPECT_EQ(game::LevelServices::Find<Flow>(), nullptr);
}

}  // namespace
