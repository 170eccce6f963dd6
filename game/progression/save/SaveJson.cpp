#include "game/progression/save/SaveJson.h"

#include <cstdint>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"

namespace game {
namespace {

// Floats stay 32-bit so a volume of 0.7 is written as 0.7, not as its double 0.699999988079071.
using SaveDocument =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

template <class Enum>
auto Number(Enum value) {
  return static_cast<int64_t>(value);
}

template <class Enum>
SaveDocument Numbers(const std::vector<Enum>& values) {
  SaveDocument list = SaveDocument::array();
  for (Enum value : values) list.push_back(Number(value));
  return list;
}

SaveDocument ToDocument(const DailyQuestInfo& quest) {
  SaveDocument document = SaveDocument::object();
  document["questType"] = Number(quest.questType);
  document["currCount"] = quest.currCount;
  document["needCount"] = quest.needCount;
  document["isCompleted"] = quest.isCompleted;
  document["isRewardClaimed"] = quest.isRewardClaimed;
  return document;
}

SaveDocument ToDocument(const DailyQuestInfoObject& quests) {
  SaveDocument info = SaveDocument::array();
  for (const DailyQuestInfo& quest : quests.info) info.push_back(ToDocument(quest));
  SaveDocument document = SaveDocument::object();
  document["info"] = std::move(info);
  return document;
}

SaveDocument ToDocument(const UpgradeData& upgrade) {
  SaveDocument document = SaveDocument::object();
  document["TypeUpgrade"] = Number(upgrade.TypeUpgrade);
  document["Level"] = upgrade.Level;
  return document;
}

SaveDocument ToDocument(const PlayerData& player) {
  SaveDocument upgrades = SaveDocument::array();
  for (const UpgradeData& upgrade : player.UpgradeDatas) upgrades.push_back(ToDocument(upgrade));
  SaveDocument document = SaveDocument::object();
  document["adsDisabled"] = player.adsDisabled;
  document["tutorStart"] = player.tutorStart;
  document["Money"] = player.Money;
  document["IdLastLevel"] = player.IdLastLevel;
  document["CurrentTypeWeapon"] = Number(player.CurrentTypeWeapon);
  document["CurrentTypeSkin"] = Number(player.CurrentTypeSkin);
  document["DailyQuestInfoObject"] = ToDocument(player.DailyQuestInfoObject);
  document["UpgradeDatas"] = std::move(upgrades);
  document["UnlockWeapons"] = Numbers(player.UnlockWeapons);
  document["UnlockSkins"] = Numbers(player.UnlockSkins);
  return document;
}

SaveDocument ToDocument(const GameData& data) {
  SaveDocument document = SaveDocument::object();
  document["Version"] = data.Version;
  document["SoundValue"] = data.SoundValue;
  document["MusicValue"] = data.MusicValue;
  document["Vibration"] = data.Vibration;
  document["PlayerData"] = ToDocument(data.PlayerData);
  document["TypeLanguage"] = Number(data.TypeLanguage);
  return document;
}

}  // namespace

std::string ToJsonText(const GameData& data) { return ToDocument(data).dump(); }

void from_json(const nlohmann::json& json, GameData& data) {
  engine::ReadField(json, "Version", data.Version);
  engine::ReadField(json, "SoundValue", data.SoundValue);
  engine::ReadField(json, "MusicValue", data.MusicValue);
  engine::ReadField(json, "Vibration", data.Vibration);
  engine::ReadField(json, "PlayerData", data.PlayerData);
  engine::ReadField(json, "TypeLanguage", data.TypeLanguage);
}

void from_json(const nlohmann::json& json, PlayerData& data) {
  engine::ReadField(json, "adsDisabled", data.adsDisabled);
  engine::ReadField(json, "tutorStart", data.tutorStart);
  engine::ReadField(json, "Money", data.Money);
  engine::ReadField(json, "IdLastLevel", data.IdLastLevel);
  engine::ReadField(json, "CurrentTypeWeapon", data.CurrentTypeWeapon);
  engine::ReadField(json, "CurrentTypeSkin", data.CurrentTypeSkin);
  engine::ReadField(json, "DailyQuestInfoObject", data.DailyQuestInfoObject);
  engine::ReadField(json, "UpgradeDatas", data.UpgradeDatas);
  engine::ReadField(json, "UnlockWeapons", data.UnlockWeapons);
  engine::ReadField(json, "UnlockSkins", data.UnlockSkins);
}

void from_json(const nlohmann::json& json, UpgradeData& data) {
  engine::ReadField(json, "TypeUpgrade", data.TypeUpgrade);
  engine::ReadField(json, "Level", data.Level);
}

void from_json(const nlohmann::json& json, DailyQuestInfoObject& data) { engine::ReadField(json, "info", data.info); }

void from_json(const nlohmann::json& json, DailyQuestInfo& data) {
  engine::ReadField(json, "questType", data.questType);
  engine::ReadField(json, "currCount", data.currCount);
  engine::ReadField(json, "needCount", data.needCount);
  engine::ReadField(json, "isCompleted", data.isCompleted);
  engine::ReadField(json, "isRewardClaimed", data.isRewardClaimed);
}

}  // namespace game
