#include "game/progression/save/SaveJson.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/core/LenientReader.h"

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

namespace {

using Element = const nlohmann::json&;

// The kind of a list entry: an entry of no known kind is dropped, and one without a kind has the
// first, as a new record would.
template <class Enum, std::size_t N>
std::optional<Enum> TypeOf(Element element, const char* key, const Enum (&known)[N]) {
  if (!element.is_object()) return std::nullopt;
  const auto it = element.find(key);
  return it == element.end() ? std::optional<Enum>(known[0]) : engine::LenientReader::ChoiceOf(*it, known);
}

DailyQuestInfo ReadQuest(engine::LenientReader& reader, const nlohmann::json& json) {
  DailyQuestInfo quest;
  reader.Whole<int32_t>(json, "currCount", quest.currCount, 0, std::numeric_limits<int32_t>::max());
  reader.Whole<int32_t>(json, "needCount", quest.needCount, 0, std::numeric_limits<int32_t>::max());
  reader.Flag(json, "isCompleted", quest.isCompleted);
  reader.Flag(json, "isRewardClaimed", quest.isRewardClaimed);
  return quest;
}

void ReadPlayer(engine::LenientReader& reader, const nlohmann::json& json, PlayerData& data) {
  reader.Flag(json, "adsDisabled", data.adsDisabled);
  reader.Flag(json, "tutorStart", data.tutorStart);
  reader.Whole<int64_t>(json, "Money", data.Money, 0, PlayerData::MoneyBound - 1);
  reader.Whole<int32_t>(json, "IdLastLevel", data.IdLastLevel, 0, PlayerData::LastLevelBound);
  reader.Choice(json, "CurrentTypeWeapon", data.CurrentTypeWeapon, EveryWeapon);
  reader.Choice(json, "CurrentTypeSkin", data.CurrentTypeSkin, EverySkin);
  reader.Record(json, "DailyQuestInfoObject", [&](const nlohmann::json& quests) {
    reader.List<DailyQuestInfo>(quests, "info", data.DailyQuestInfoObject.info, PlayerData::QuestBound,
                                [&](Element element, const auto&) -> std::optional<DailyQuestInfo> {
                                  const auto type = TypeOf(element, "questType", EveryQuestType);
                                  if (!type) return std::nullopt;
                                  DailyQuestInfo quest = ReadQuest(reader, element);
                                  quest.questType = *type;
                                  return quest;
                                });
  });
  // One record per upgrade, the first of each type as the game reads them.
  reader.List<UpgradeData>(json, "UpgradeDatas", data.UpgradeDatas, std::size(EveryUpgrade),
                           [&](Element element, const std::vector<UpgradeData>& sofar) -> std::optional<UpgradeData> {
                             const auto type = TypeOf(element, "TypeUpgrade", EveryUpgrade);
                             const bool repeated = type && std::any_of(sofar.begin(), sofar.end(), [&](const UpgradeData& kept) {
                                                     return kept.TypeUpgrade == *type;
                                                   });
                             if (!type || repeated) return std::nullopt;
                             // A record without a level is one never bought, at the starting level.
                             UpgradeData upgrade(*type, 1);
                             reader.Whole<int32_t>(element, "Level", upgrade.Level, 1, UpgradeData::LevelBound);
                             return upgrade;
                           });
  auto unique = [](const auto& known) {
    return [&known](Element element, const auto& sofar) {
      auto value = engine::LenientReader::ChoiceOf(element, known);
      if (value && std::find(sofar.begin(), sofar.end(), *value) != sofar.end()) value.reset();
      return value;
    };
  };
  reader.List<TypeWeaponEnum>(json, "UnlockWeapons", data.UnlockWeapons, std::size(EveryWeapon), unique(EveryWeapon));
  reader.List<TypeSkinEnum>(json, "UnlockSkins", data.UnlockSkins, std::size(EverySkin), unique(EverySkin));
}

}  // namespace

GameData ReadGameData(const nlohmann::json& document, std::vector<std::string>& warnings, const std::string& path) {
  engine::LenientReader reader(warnings, path);
  GameData data;
  reader.Text(document, "Version", data.Version);
  reader.Fraction(document, "SoundValue", data.SoundValue, 0, 1);
  reader.Fraction(document, "MusicValue", data.MusicValue, 0, 1);
  reader.Flag(document, "Vibration", data.Vibration);
  reader.Record(document, "PlayerData", [&](const nlohmann::json& player) { ReadPlayer(reader, player, data.PlayerData); });
  reader.Choice(document, "TypeLanguage", data.TypeLanguage, EveryLanguage);
  return data;
}

}  // namespace game
