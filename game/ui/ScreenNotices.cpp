/*
 * Passes gameplay announcements on to the screens that display them. Each handler looks its screen
 * up when the notice arrives and drops the notice if no manager is awake or the screen is not
 * registered, so no screen pointer is kept between scenes.
 */
#include "game/ui/ScreenNotices.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/combat/fighter/Player.h"
#include "game/progression/UpgradeController.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/services/ads/UpdateBannerZone.h"
#include "game/ui/GUIController.h"
#include "game/ui/screens/ScreenDailyQuest.h"
#include "game/ui/screens/ScreenGame.h"
#include "game/ui/screens/ScreenMenu.h"

namespace game {
namespace {

// Finds a registered screen whether it is visible or hidden, so a notice can prepare a screen
// before it is shown.
template <class T>
T* Shown() {
  return GUIController::IsAwake() ? GUIController::Instance().FoundScreen<T>() : nullptr;
}

const engine::Canvas* ScreensCanvas() {
  auto* gui = engine::FindObjectOfType<GUIController>(true);
  if (!gui) return nullptr;
  // A canvas above the manager wins; one below it is the fallback.
  if (auto* canvas = gui->GetGameObject().GetComponentInParent<engine::Canvas>()) return canvas;
  return gui->GetGameObject().GetComponentInChildren<engine::Canvas>(true);
}

}  // namespace

void SubscribeScreenNotices() {
  // Only the address matters: it is the same on each call, so subscriptions made again by a later
  // manager carry the same key.
  static const char key = 0;
  Player::HelperTutorShown().Subscribe(&key, [](bool show) {
    if (ScreenGame* hud = Shown<ScreenGame>()) hud->ShowHelperTutor(show);
  });
  Player::ChantEarned().Subscribe(&key, [] {
    if (ScreenGame* hud = Shown<ScreenGame>()) hud->ShowChant();
  });
  UpgradeController::Initialized().Subscribe(&key, [] {
    if (ScreenMenu* menu = Shown<ScreenMenu>()) menu->InitUpgrade();
  });
  DailyQuestManager::Initialized().Subscribe(&key, [](DailyQuestManager& quests) {
    if (ScreenDailyQuest* screen = Shown<ScreenDailyQuest>()) screen->Init(quests);
  });
  UpdateBannerZone::SetScreensCanvasSource(ScreensCanvas);
}

}  // namespace game
