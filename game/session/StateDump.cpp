/*
 * Builds one JSON snapshot by asking the running game objects, with a small helper for each part.
 * DumpGameState calls the helpers and puts their results under fixed keys. Helpers that need the
 * session look it up through SwordsGame::Find and return an empty object or array when there is
 * none, so the outer keys exist in the menu as well as in a round. Enum values are written as
 * plain numbers, so renumbering an enum changes what a script reads.
 */
#include "game/session/StateDump.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/JsonMath.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/widgets/Button.h"
#include "game/combat/CharactersController.h"
#include "game/combat/fighter/Character.h"
#include "game/combat/weapon/WeaponMelee.h"
#include "game/core/GameManager.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/progression/RouletteController.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/progression/save/PrefsKeys.h"
#include "game/services/ads/AdsStaticData.h"
#include "game/session/SwordsGame.h"
#include "game/ui/GUIScreen.h"

namespace game {

namespace {

// Every receiver gets kind, position and dead; index and state are added only for a Character, and
// weaponSize only when a melee weapon is found beneath it. A reader has to test for those keys
// first.
nlohmann::json DumpFighter(const IDamageReceiver& receiver) {
  nlohmann::json fighter;
  fighter["kind"] = static_cast<int>(receiver.GetTypeObject());
  fighter["position"] = receiver.Node().Position();
  fighter["dead"] = receiver.IsDead();
  if (const auto* character = dynamic_cast<const Character*>(&receiver)) {
    fighter["index"] = character->IndexCharacter();
    fighter["state"] = static_cast<int>(character->CurrentCharacterState());
    if (const auto* weapon = character->GetGameObject().GetComponentInChildren<WeaponMelee>()) {
      fighter["weaponSize"] = weapon->CurrentSizeWeapon();
    }
  }
  return fighter;
}

nlohmann::json DumpFighters(const CharactersController& registry) {
  nlohmann::json fighters = nlohmann::json::array();
  for (const auto& entry : registry.Characters()) {
    // An entry whose object is gone gives null and is skipped, so positions in this array need not
    // match those in the registry.
    if (const IDamageReceiver* receiver = entry.Get()) fighters.push_back(DumpFighter(*receiver));
  }
  return fighters;
}

// Without a session the result is an empty object. With a session but no characters controller it
// holds only endGame and canExtraLife.
nlohmann::json DumpRound() {
  nlohmann::json round = nlohmann::json::object();
  SwordsGame* session = SwordsGame::Find();
  if (!session) return round;
  round["endGame"] = session->IsEndGame();
  round["canExtraLife"] = session->IsCanExtraLife();
  if (CharactersController* fighters = session->CharactersController()) {
    round["kills"] = fighters->CountKilled();
    round["killsNeeded"] = fighters->CountBot();
    if (const IDamageReceiver* player = fighters->GetPlayerReceiver()) round["player"] = DumpFighter(*player);
    round["fighters"] = DumpFighters(*fighters);
  }
  return round;
}

// The equipped item and the owned ones in save order, as type numbers.
template <class Type>
nlohmann::json DumpCollection(Type current, const std::vector<Type>& owned) {
  nlohmann::json collection;
  collection["current"] = static_cast<int>(current);
  nlohmann::json types = nlohmann::json::array();
  for (Type type : owned) types.push_back(static_cast<int>(type));
  collection["owned"] = std::move(types);
  return collection;
}

nlohmann::json DumpScreens() {
  nlohmann::json shown = nlohmann::json::array();
  // The search covers more screens than are on display, so IsShown does the filtering.
  for (GUIScreen* screen : engine::FindObjectsOfType<GUIScreen>(true)) {
    if (!screen->IsShown()) continue;
    // Screens are built from templates; the dump names them by their template.
    std::string name = screen->GetGameObject().Name();
    // Cuts from the last "(Clone)" to the end: "ScreenWin(Clone)" becomes "ScreenWin", and a name
    // without the mark stays whole.
    if (const auto clone = name.rfind("(Clone)"); clone != std::string::npos) name.erase(clone);
    shown.push_back(name);
  }
  return shown;
}

nlohmann::json DumpWheel() {
  nlohmann::json wheel = nlohmann::json::object();
  SwordsGame* session = SwordsGame::Find();
  const RouletteController* roulette = session ? session->RouletteController() : nullptr;
  if (!roulette) return wheel;
  wheel["ready"] = roulette->RoulettePrepare();
  // Time already run out counts as zero: a remainder of -5 is written as 0.
  wheel["secondsLeft"] = std::max<int64_t>(0, roulette->Remaining().count());
  return wheel;
}

// Names are not made unique: two reachable buttons with the same name give two equal entries.
nlohmann::json DumpButtons() {
  nlohmann::json names = nlohmann::json::array();
  for (const engine::Button* button : engine::Engine::Current().System<engine::UiSystem>().ReachableButtons()) {
    names.push_back(button->GetGameObject().Name());
  }
  return names;
}

// The live quests in the manager's order; empty before the session has them.
nlohmann::json DumpQuests() {
  nlohmann::json quests = nlohmann::json::array();
  SwordsGame* session = SwordsGame::Find();
  const DailyQuestManager* manager = session ? session->DailyQuestManager() : nullptr;
  if (!manager) return quests;
  for (const DailyQuest& quest : manager->DailyQuests()) {
    // A braced list of pairs that each begin with a string becomes a JSON object, so each quest is
    // one object with five keys.
    quests.push_back({{"type", static_cast<int>(quest.QuestType())},
                      {"need", quest.NeedProgress()},
                      {"progress", quest.CurrProgress()},
                      {"complete", quest.IsComplete()},
                      {"claimed", quest.IsRewardClaimed()}});
  }
  return quests;
}

}  // namespace

// Scripts rely on the key names here and in the helpers, so renaming one breaks its readers.
nlohmann::json DumpGameState() {
  nlohmann::json state;
  state["scene"] = engine::Engine::Current().Scenes().ActiveScene().Name();
  // Before the bootstrap (the policy window) nothing may bring the services up early.
  const bool booted = GameManager::IsAwake() && DataManager::IsAwake();
  // Until both managers are awake, the dump gives stand-by values: the Menu state, level 0 and
  // money 0.
  state["state"] = static_cast<int>(booted ? GameManager::Instance().CurrentStateGame() : StateGameEnum::Menu);
  state["level"] = booted ? DataManager::Instance().LastLevel() : 0;
  state["money"] = booted ? DataManager::Instance().Money() : 0;
  state["round"] = DumpRound();
  state["screens"] = DumpScreens();
  state["wheel"] = DumpWheel();
  state["buttons"] = DumpButtons();
  // The order matters: booted is tested first, so AdsDisabled is not asked before the bootstrap
  // and the answer is false until then.
  state["adsDisabled"] = booted && AdsStaticData::AdsDisabled();
  // Read straight from the stored preferences, so it needs no manager; only a stored 1 counts as
  // accepted.
  state["policyAccepted"] = engine::Prefs::GetInt(PrefsKeys::PrivacyPolicyAccepted) == 1;
  state["language"] = DLocalizationManager::Instance().Language();
  state["quests"] = DumpQuests();
  const PlayerData& player = DataManager::Instance().PlayerData();
  state["weapons"] = DumpCollection(player.CurrentTypeWeapon, player.UnlockWeapons);
  state["skins"] = DumpCollection(player.CurrentTypeSkin, player.UnlockSkins);
  return state;
}

}  // namespace game
