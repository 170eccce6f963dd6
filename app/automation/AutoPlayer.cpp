#include "app/automation/AutoPlayer.h"

#include <cmath>
#include <ostream>

#include <glm/geometric.hpp>
#include <nlohmann/json.hpp>

#include "engine/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/arena/config/LevelConfig.h"
#include "game/combat/CharactersController.h"
#include "game/combat/IDamageReceiver.h"
#include "game/combat/fighter/Character.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/core/GameManager.h"
#include "game/progression/DataManager.h"
#include "game/services/ads/AdsController.h"
#include "game/session/SwordsGame.h"
#include "game/ui/GUIController.h"
#include "game/ui/GUIScreen.h"
#include "game/ui/screens/ScreenExtraLife.h"
#include "game/ui/screens/ScreenFail.h"
#include "game/ui/screens/ScreenMenu.h"
#include "game/ui/screens/ScreenWin.h"
#include "game/ui/widgets/PolicyView.h"

namespace app {

namespace {

constexpr const char* AxisSource = "autoplay";
constexpr float DangerRadius = 3.5f;     // metres: a bigger blade this close is run from
constexpr int SwingFrames = 30;          // how long to stand still for one swing
constexpr int StepBackFrames = 10;       // a step back that counts as moving before the next swing
constexpr int ShopPatienceFrames = 300;  // frames at one menu visit spent on buying upgrades

// Asked of the screen manager rather than the scene: autoplay runs this several times a frame.
template <class T>
bool IsShown() {
  if (!game::GUIController::IsAwake()) return false;
  const game::GUIScreen* screen = game::GUIController::Instance().FoundScreen<T>();
  return screen && screen->IsShown();
}

float WeaponSize(const game::IDamageReceiver& fighter) {
  const auto* weapon = fighter.Node().GetGameObject().GetComponentInChildren<game::WeaponMelee>();
  return weapon ? weapon->CurrentSizeWeapon() : 0.0f;
}

void SetStick(engine::Input& input, glm::vec2 direction) {
  input.SetAxis("Horizontal", AxisSource, direction.x);
  input.SetAxis("Vertical", AxisSource, direction.y);
}

}  // namespace

void AutoPlayer::ReleaseStick(engine::Input& input) { SetStick(input, {0, 0}); }

void AutoPlayer::BeforeFrame(engine::Engine& engine) {
  if (_levelsPlayed >= _levelsWanted) {
    PrintSummary(engine);
    engine::Application::Quit();
    return;
  }
  if (game::PolicyView::IsShown()) {
    Press(game::PolicyView::OkButtonName);  // read and accepted, as a player would
    return;
  }
  // The policy scene and the frame after it come before the bootstrap: nothing to play yet.
  if (!game::GameManager::IsAwake()) return;
  if (game::AdsController* ads = game::AdsController::Instance(); ads && ads->IsFakeAdShown()) {
    ReleaseStick(engine.GetInput());
    Press("CloseButton");  // the placeholder ad watched to its end
    return;
  }
  if (IsShown<game::ScreenWin>()) {
    FinishRound(engine, "win");
    // The tripled reward's button fades in before the next-level one; it is taken when offered.
    if (!(TakesVideoOffers(_policy) && Press("ButtonMultiply"))) Press("ButtonNext");
    return;
  }
  if (IsShown<game::ScreenExtraLife>()) {
    // The offer ignores taps until its countdown runs (a frame after it shows), so the watch
    // button is pressed every frame until the video panel covers it; an answered offer hides.
    if (TakesVideoOffers(_policy) && _round) {
      Press("ButtonWatch");
    } else {
      Press("ButtonNoThanks");
    }
    return;
  }
  if (IsShown<game::ScreenFail>()) {
    FinishRound(engine, "lose");
    Press("ButtonRestart");
    return;
  }
  const auto state = game::GameManager::Instance().CurrentStateGame();
  if (state == game::StateGameEnum::Menu && IsShown<game::ScreenMenu>()) {
    if (_round && _round->result) PrintRound();
    if (_levelsPlayed >= _levelsWanted) return;
    if (!_doneShopping && BuyUpgrade()) return;
    _doneShopping = true;
    if (Press("ButtonPlay")) StartRound(engine);
    return;
  }
  if (state == game::StateGameEnum::Game) {
    if (_round && engine.GetTime().gameTime - _round->startTime > _stuckRoundSeconds) return GiveUpStuckRound(engine);
    Steer(engine);
  }
}

void AutoPlayer::GiveUpStuckRound(engine::Engine& engine) {
  FinishRound(engine, "stuck");
  PrintRound();
  _stuck = true;
  _levelsWanted = _levelsPlayed;  // the summary follows next frame
}

bool AutoPlayer::Press(const char* button) {
  auto& ui = engine::Engine::Current().System<engine::UiSystem>();
  engine::Button* found = ui.FindButton(button);
  // A button still fading in is waited for, not clicked into: it is tried again next frame.
  return found && ui.IsClickable(*found) && ui.Click(*found);
}

bool AutoPlayer::BuyUpgrade() {
  const auto* session = game::SwordsGame::Find();
  const game::UpgradeController* upgrades = session ? session->UpgradeController() : nullptr;
  if (!upgrades) return false;
  const auto choice = UpgradeToBuy(_policy, game::DataManager::Instance().Money(),
                                   upgrades->GetOffer(game::TypeUpgradeEnum::Speed),
                                   upgrades->GetOffer(game::TypeUpgradeEnum::Length));
  // The menu's buttons fade in first; a tap that never takes is given up on, not repeated forever.
  if (!choice || ++_shoppingFrames > ShopPatienceFrames) return false;
  Press(*choice == game::TypeUpgradeEnum::Speed ? "ButtonUpgradeSpeed" : "ButtonUpgradeLength");
  return true;
}

int AutoPlayer::UpgradeLevels() {
  const auto* session = game::SwordsGame::Find();
  const game::UpgradeController* upgrades = session ? session->UpgradeController() : nullptr;
  if (!upgrades) return 0;
  return upgrades->GetOffer(game::TypeUpgradeEnum::Speed).level + upgrades->GetOffer(game::TypeUpgradeEnum::Length).level;
}

void AutoPlayer::StartRound(engine::Engine& engine) {
  Round round;
  round.level = game::DataManager::Instance().LastLevel();
  if (const auto* session = game::SwordsGame::Find()) {
    if (const auto* levels = session->LevelConfig()) {
      if (auto selection = levels->Select(round.level)) round.bonus = selection->IsBonus();
    }
    if (const auto* upgrades = session->UpgradeController()) {
      round.speedLevel = upgrades->GetOffer(game::TypeUpgradeEnum::Speed).level;
      round.lengthLevel = upgrades->GetOffer(game::TypeUpgradeEnum::Length).level;
    }
  }
  round.moneyAtStart = game::DataManager::Instance().Money();
  round.startTime = engine.GetTime().gameTime;
  round.tries = ++_triesByLevel[round.level];
  // What changed at the menu since the last round's line: the steps bought and what they cost.
  if (_sinceLastRound) {
    round.spentBefore = _sinceLastRound->money - round.moneyAtStart;
    round.purchasesBefore = UpgradeLevels() - _sinceLastRound->upgradeLevels;
  }
  _sinceLastRound.reset();
  _doneShopping = false;
  _shoppingFrames = 0;
  _round = round;
  _framesStill = 0;
  _framesBack = 0;
}

void AutoPlayer::Steer(engine::Engine& engine) {
  engine::Input& input = engine.GetInput();
  auto* session = game::SwordsGame::Find();
  game::CharactersController* registry = session ? session->CharactersController() : nullptr;
  const game::IDamageReceiver* player = registry ? registry->GetPlayerReceiver() : nullptr;
  if (!player || player->IsDead()) return ReleaseStick(input);

  const glm::vec3 me = player->Node().Position();
  const auto* weapon = player->Node().GetGameObject().GetComponentInChildren<game::WeaponMelee>();
  const float mySize = weapon ? weapon->CurrentSizeWeapon() : 0.0f;
  // Run from the nearest bigger blade that is too close.
  for (const auto& entry : registry->Characters()) {
    const game::IDamageReceiver* other = entry.Get();
    if (!other || other == player || other->IsDead()) continue;
    const glm::vec3 away = me - other->Node().Position();
    if (glm::length(away) < DangerRadius && WeaponSize(*other) > mySize * 1.2f) {
      _framesStill = 0;
      _framesBack = 0;
      return SetStick(input, glm::normalize(glm::vec2(away.x, away.z) + glm::vec2(1e-4f)));
    }
  }
  // Only a bot that can be hit is worth closing in on; a swing at a protected one is wasted and
  // leaves the fighter standing in reach.
  const game::IDamageReceiver* nearest = nullptr;
  const game::IDamageReceiver* nearestProtected = nullptr;
  for (const auto& entry : registry->Characters()) {
    const game::IDamageReceiver* other = entry.Get();
    if (!other || other == player || other->IsDead()) continue;
    const auto* fighter = dynamic_cast<const game::Character*>(other);
    const bool isProtected = fighter && fighter->IsImmortality();
    const game::IDamageReceiver*& best = isProtected ? nearestProtected : nearest;
    if (!best || glm::distance(me, other->Node().Position()) < glm::distance(me, best->Node().Position())) best = other;
  }
  if (!nearest) {
    _framesStill = 0;
    _framesBack = 0;
    if (!nearestProtected) return ReleaseStick(input);
    // Keep away from it until it can be hit, circling so the island's edge is not reached.
    const glm::vec3 away = me - nearestProtected->Node().Position();
    if (glm::length(away) >= DangerRadius) return ReleaseStick(input);
    const glm::vec2 flee = glm::normalize(glm::vec2(away.x, away.z) + glm::vec2(1e-4f));
    const glm::vec2 around(-flee.y, flee.x);
    const glm::vec2 inward = -glm::vec2(me.x, me.z) * 0.15f;
    return SetStick(input, glm::normalize(flee * 0.6f + around + inward));
  }
  const glm::vec3 target = nearest->Node().Position();
  const glm::vec3 toward = target - me;
  const float reach = weapon ? weapon->DistanceAttack() * 0.8f : 1.5f;
  const bool inReach = glm::length(glm::vec2(toward.x, toward.z)) < reach;
  const glm::vec2 direction = glm::normalize(glm::vec2(toward.x, toward.z) + glm::vec2(1e-4f));
  // The fighter swings only when it comes to rest after moving: close in and stand for a swing;
  // if the target is still there, step back a little so the next stop swings again.
  if (_framesBack > 0) {
    --_framesBack;
    return SetStick(input, -direction);
  }
  if (inReach && _framesStill < SwingFrames) {
    ++_framesStill;
    return ReleaseStick(input);
  }
  if (inReach) {
    _framesStill = 0;
    _framesBack = StepBackFrames;
    return SetStick(input, -direction);
  }
  _framesStill = 0;
  SetStick(input, direction);
}

void AutoPlayer::FinishRound(engine::Engine& engine, const char* result) {
  if (!_round || _round->result) return;
  ReleaseStick(engine.GetInput());
  const auto* session = game::SwordsGame::Find();
  const game::CharactersController* registry = session ? session->CharactersController() : nullptr;
  _round->result = result;
  _round->kills = registry ? registry->CountKilled() : 0;
  _round->seconds = std::round((engine.GetTime().gameTime - _round->startTime) * 100.0) / 100.0;
}

void AutoPlayer::PrintRound() {
  const Round& round = *_round;
  nlohmann::json line;
  line["level"] = round.level;
  line["type"] = round.bonus ? "bonus" : "normal";
  line["result"] = *round.result;
  line["kills"] = round.kills;
  // Everything received since the round started: pickups, the reward and its multiplier.
  line["coins"] = game::DataManager::Instance().Money() - round.moneyAtStart;
  line["seconds"] = round.seconds;
  line["tries"] = round.tries;
  line["spent"] = round.spentBefore;
  line["purchases"] = round.purchasesBefore;
  line["upgrades"] = {{"speed", round.speedLevel}, {"length", round.lengthLevel}};
  _out << line.dump() << std::endl;  // a reader sees each round as it ends
  _sinceLastRound = MenuVisit{game::DataManager::Instance().Money(), UpgradeLevels()};
  ++_levelsPlayed;
  _wins += *round.result == "win";
  _totalKills += round.kills;
  _round.reset();
}

void AutoPlayer::PrintSummary(engine::Engine& engine) {
  nlohmann::json summary;
  summary["summary"] = true;
  summary["levels"] = _levelsPlayed;
  summary["wins"] = _wins;
  summary["losses"] = _levelsPlayed - _wins;
  summary["kills"] = _totalKills;
  summary["gameSeconds"] = std::round(engine.GetTime().gameTime * 100.0) / 100.0;
  if (_stuck) summary["stuck"] = true;
  _out << summary.dump() << std::endl;
}

}  // namespace app
