#pragma once
// A canvas in a 1080 x 1920 window (one canvas unit per pixel) and builders for UI objects.

#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/TestApp.h"

namespace test {

class UiFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Input().SetScreenSize({1080, 1920});
    app.LoadScene("ui", [this](engine::Scene& built) {
      scene = &built;
      canvas = NewCanvas("Canvas", 0);
    });
  }

  engine::Input& Input() { return app.GetEngine().GetInput(); }
  engine::UiSystem& Ui() { return app.GetEngine().System<engine::UiSystem>(); }

  engine::Canvas* NewCanvas(const std::string& name, int sortOrder) {
    engine::GameObject* object = engine::CreateUiObject(*scene, name);
    auto* c = object->AddComponent<engine::Canvas>();
    c->SetSortOrder(sortOrder);
    return c;
  }

  // A box of `size` whose centre sits at `center` (canvas units from the bottom left).
  engine::GameObject* Box(const std::string& name, glm::vec2 center, glm::vec2 size, engine::Transform* parent = nullptr) {
    engine::GameObject* object = engine::CreateUiObject(*scene, name, parent ? parent : &canvas->GetTransform());
    object->GetComponent<engine::RectTransform>()->Place({0, 0}, size, center);
    return object;
  }

  template <class T>
  T* Add(const std::string& name, glm::vec2 center, glm::vec2 size, engine::Transform* parent = nullptr) {
    engine::GameObject* object = Box(name, center, size, parent);
    object->AddComponent<engine::Image>();
    return object->AddComponent<T>();
  }

  // Canvas units to window pixels in this window (y flips).
  static glm::vec2 Px(glm::vec2 canvasPoint) { return {canvasPoint.x, 1920 - canvasPoint.y}; }

  void Pointer(engine::PointerEvent::Type type, glm::vec2 canvasPoint, int id = 0) { Ui().Dispatch({type, id, Px(canvasPoint)}); }

  TestApp app;
  engine::Scene* scene = nullptr;
  engine::Canvas* canvas = nullptr;
};

}  // namespace test
