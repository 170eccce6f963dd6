/*
 * Checks how the single instance of a component type is found, or made on demand. Instance takes a
 * component already present in the loaded scene; without one it creates an object, from a
 * registered template if the type declares one. Repeated calls give the same object until its
 * scene is replaced. Each test therefore loads its scene first and calls Instance afterwards.
 */
#include "game/core/Singleton.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Templates.h"
#include "tests/support/TestApp.h"

namespace {

struct Service : game::Singleton<Service> {};

struct BuiltFromTemplate : game::Singleton<BuiltFromTemplate> {
  static constexpr game::TemplateAttribute Template{"ServiceTemplate"};
  int fromTemplate = 0;
};

TEST(SingletonTest, CreatesAnObjectNamedAfterTheQualifiedTypeWhenTheSceneHasNone) {
  test::TestApp app;
  app.LoadScene("s", [](engine::Scene&) {});
  Service& service = Service::Instance();
  EXPECT_EQ(service.GetGameObject().Name(), engine::QualifiedTypeName<Service>());
  EXPECT_EQ(&Service::Instance(), &service);
  EXPECT_TRUE(Service::IsAwake());
}

TEST(SingletonTest, AServiceOfADestroyedSceneCountsAsAbsent) {
  test::TestApp app;
  Service* first = nullptr;
  app.LoadScene("a", [&](engine::Scene& scene) { first = scene.CreateObject("svc")->AddComponent<Service>(); });
  EXPECT_EQ(&Service::Instance(), first);
  // The first component is gone once the next scene has loaded, so its pointer must not be
  // followed from here on.
  Service* second = nullptr;
  app.LoadScene("b", [&](engine::Scene& scene) { second = scene.CreateObject("svc")->AddComponent<Service>(); });
  EXPECT_EQ(&Service::Instance(), second);
}

TEST(SingletonTest, TooManyServicesIsReportedWithTheirCount) {
  test::TestApp app;
  app.LoadScene("s", [](engine::Scene& scene) {
    scene.CreateObject("a")->AddComponent<Service>();
    scene.CreateObject("b")->AddComponent<Service>();
  });
  engine::LogCapture log;
  Service::Instance();
  EXPECT_TRUE(log.Contains("Too many (2) prefab singletons of type: Service"));
}

TEST(SingletonTest, AServiceWithATemplateIsBuiltFromIt) {
  test::TestApp app;
  app.LoadScene("s", [](engine::Scene&) {});
  // The template has to be registered before the first Instance call, which builds from it. The 1
  // written here tells the templated object from a component added directly, whose field would
  // stay 0.
  engine::Templates::Register("ServiceTemplate", [](engine::Transform* parent) {
    engine::GameObject* object = engine::CreateGameObject("ServiceTemplate", parent);
    object->AddComponent<BuiltFromTemplate>()->fromTemplate = 1;
    return object;
  });
  EXPECT_EQ(BuiltFromTemplate::Instance().fromTemplate, 1);
}

}  // namespace
