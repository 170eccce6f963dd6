#pragma once
// The game scene at its menu, in a window of the reference size, for the tests of its code-built
// screens: presses go through the UI as a player's would.

#include <gtest/gtest.h>

#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/content/GameSceneBuilder.h"
#include "game/core/GameManager.h"
#include "game/localization/DLocalizationManager.h"
#include "game/services/ads/AdsController.h"
#include "game/services/ads/FakeAdsPanel.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenMenu.h"
#include "tests/support/TestApp.h"

namespace test {

class GameSceneScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.GetEngine().GetInput().SetScreenSize({1080, 1920});
    app.GetEngine().Scenes().Register("loading", [](engine::Scene&) {});
    app.LoadScene("game_universal", game::BuildGameScene);
    gui = &game::GUIController::Instance();
    ASSERT_TRUE(app.StepUntil([&] { return gui->FoundScreen<game::ScreenMenu>()->IsShowed(); }, 600));
    app.RunFor(0.5f);  // the loading screen is gone and the menu has faded in
  }

  engine::UiSystem& Ui() { return app.GetEngine().System<engine::UiSystem>(); }
  bool Press(const char* buttonName) {
    engine::Button* button = Ui().FindButton(buttonName);
    return button && Ui().Click(*button);
  }
  // A press at the centre of a control, through the hit test.
  bool PressOn(engine::Component& control) {
    const engine::UiRect rect = control.GetGameObject().GetComponent<engine::RectTransform>()->WindowRect();
    return Ui().PressAt((rect.min + rect.max) * 0.5f);
  }
  void ShowAndSettle(game::GUIScreen* screen) {
    gui->ShowScreen(screen, false);
    app.RunFor(0.3f);
  }
  template <class T>
  T* Screen() {
    return gui->FoundScreen<T>();
  }
  // The text of the first label on an object of that name (or under it), shown or not.
  static std::string TextOf(const char* objectName) {
    engine::GameObject* object = engine::FindGameObject(objectName, true);
    engine::Text* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
    return text ? text->GetText() : "<none>";
  }
  static std::string Local(const char* key) { return game::DLocalizationManager::Instance().GetLocalText(key); }
  // Ends the placeholder video on screen without a result, as a video that never plays to its
  // end. A caller that asked for the grant only gets no cancel button to press (it is checked).
  static void AbandonVideo() {
    game::FakeAdsPanel* panel = game::AdsController::Instance()->FakeAdevert();
    EXPECT_FALSE(panel->CancelButton()->GetGameObject().ActiveSelf()) << "the caller can be told of a failure";
    panel->OnCancel();
  }

  TestApp app;
  game::GUIController* gui = nullptr;
};

}  // namespace test
