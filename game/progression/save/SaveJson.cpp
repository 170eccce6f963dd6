#include "game/progression/save/SaveJson.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonFields.h"
#include "engine/core/Log.h"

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

constexpr const char* QuestListPath = "PlayerData.DailyQuestInfoObject";

std::string QuestPath(size_t index) { return std::string(QuestListPath) + ".info[" + std::to_string(index) + "]"; }

void QuestWarning(const std::string& field, const std::string& problem) {
  engine::Log::Warning("Save data: " + field + " " + problem);
}

// A whole number member, or none (with the warning) when it is present but not one.
std::optional<int64_t> ReadInteger(const nlohmann::json& quest, const char* key, int64_t fallback,
                                   const std::string& path) {
  const auto it = quest.find(key);
  if (it == quest.end()) return fallback;
  if (it->is_number_integer()) return it->get<int64_t>();
  QuestWarning(path + "." + key, "is not a whole number; the quest is dropped");
  return std::nullopt;
}

std::optional<bool> ReadFlag(const nlohmann::json& quest, const char* key, const std::string& path) {
  const auto it = quest.find(key);
  if (it == quest.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  QuestWarning(path + "." + key, "is not true or false; the quest is dropped");
  return std::nullopt;
}

std::optional<DailyQuestInfo> ReadQuest(const nlohmann::json& quest, const std::string& path) {
  if (!quest.is_object()) {
    QuestWarning(path, "is not an object; the quest is dropped");
    return std::nullopt;
  }
  const DailyQuestInfo defaults;
  const auto type = ReadInteger(quest, "questType", static_cast<int64_t>(defaults.questType), path);
  const auto need = ReadInteger(quest, "needCount", defaults.needCount, path);
  const auto current = ReadInteger(quest, "currCount", defaults.currCount, path);
  const auto completed = ReadFlag(quest, "isCompleted", path);
  const auto claimed = ReadFlag(quest, "isRewardClaimed", path);
  if (!type || !need || !current || !completed || !claimed) return std::nullopt;
  if (!IsDailyQuestType(*type)) {
    QuestWarning(path + ".questType", "is the unknown quest type " + std::to_string(*type) + "; the quest is dropped");
    return std::nullopt;
  }
  if (*need < 1) {
    QuestWarning(path + ".needCount", "is " + std::to_string(*need) + ", below 1; the quest is dropped");
    return std::nullopt;
  }
  constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
  if (*need > Largest) QuestWarning(path + ".needCount", "is " + std::to_string(*need) + ", too large; kept at " +
                                                             std::to_string(Largest));
  const int64_t needCount = std::min(*need, Largest);
  if (*current < 0 || *current > needCount) {
    QuestWarning(path + ".currCount", "is " + std::to_string(*current) + ", outside 0 to " +
                                          std::to_string(needCount) + "; brought into that range");
  }
  DailyQuestInfo info;
  info.questType = static_cast<DailyQuestType>(*type);
  info.needCount = static_cast<int32_t>(needCount);
  info.currCount = static_cast<int32_t>(std::clamp<int64_t>(*current, 0, needCount));
  info.isCompleted = *completed;
  info.isRewardClaimed = *claimed;
  return info;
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

// A damaged quest costs that quest, never the rest of the save: each element is checked on its
// own, a broken one is dropped and a count out of range is brought back into it, each with one
// warning naming the field.
void from_json(const nlohmann::json& json, DailyQuestInfoObject& data) {
  if (!json.is_object()) {
    QuestWarning(QuestListPath, "is not an object; the stored quests are dropped");
    return;
  }
  const auto info = json.find("info");
  if (info == json.end()) return;
  if (!info->is_array()) {
    QuestWarning(std::string(QuestListPath) + ".info", "is not a list; the stored quests are dropped");
    return;
  }
  for (size_t i = 0; i < info->size(); ++i) {
    if (std::optional<DailyQuestInfo> quest = ReadQuest((*info)[i], QuestPath(i))) data.info.push_back(*quest);
  }
}


}  // namespace game
