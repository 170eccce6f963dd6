#include "game/progression/save/SaveJson.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <optional>
#include <string>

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
template <class Known>
auto TypeOf(Element element, const char* key, const Known& known) -> decltype(engine::LenientReader::ChoiceOf(element, known)) {
  if (!element.is_object()) return std::nullopt;
  const auto it = element.find(key);
  return it == element.end() ? std::optional(*std::begin(known)) : engine::LenientReader::ChoiceOf(*it, known);
}

// A quest member that must be a whole number; nothing when it is present but not one, and the
// quest is then dropped: a half-read quest would pay out or count wrongly.
std::optional<int64_t> QuestNumber(engine::LenientReader& reader, Element quest, const char* key, int64_t fallback) {
  const auto it = quest.find(key);
  if (it == quest.end()) return fallback;
  if (it->is_number_unsigned()) return static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX));
  if (it->is_number_integer()) return it->get<int64_t>();
  reader.Note(key, engine::LenientReader::Shown(*it) + " is not a whole number; the quest is dropped");
  return std::nullopt;
}

std::optional<bool> QuestFlag(engine::LenientReader& reader, Element quest, const char* key) {
  const auto it = quest.find(key);
  if (it == quest.end()) return false;
  if (it->is_boolean()) return it->get<bool>();
  reader.Note(key, engine::LenientReader::Shown(*it) + " is not true or false; the quest is dropped");
  return std::nullopt;
}

// A damaged quest costs that quest, never the rest of the save: a quest with a member it cannot
// use is dropped, a count out of range is brought back into it, each with one warning.
std::optional<DailyQuestInfo> ReadQuest(engine::LenientReader& reader, Element quest) {
  if (!quest.is_object()) {
    reader.NoteHere(engine::LenientReader::Shown(quest) + " is not a record; the quest is dropped");
    return std::nullopt;
  }
  const DailyQuestInfo defaults;
  const auto type = QuestNumber(reader, quest, "questType", static_cast<int64_t>(defaults.questType));
  const auto need = QuestNumber(reader, quest, "needCount", defaults.needCount);
  const auto current = QuestNumber(reader, quest, "currCount", defaults.currCount);
  const auto completed = QuestFlag(reader, quest, "isCompleted");
  const auto claimed = QuestFlag(reader, quest, "isRewardClaimed");
  if (!type || !need || !current || !completed || !claimed) return std::nullopt;
  if (!IsDailyQuestType(*type)) {
    reader.Note("questType", std::to_string(*type) + " is no quest type; the quest is dropped");
    return std::nullopt;
  }
  if (*need < 1) {
    reader.Note("needCount", std::to_string(*need) + " is below 1; the quest is dropped");
    return std::nullopt;
  }
  constexpr int64_t Largest = std::numeric_limits<int32_t>::max();
  if (*need > Largest) reader.Note("needCount", std::to_string(*need) + " is too large; " + std::to_string(Largest) + " is used");
  const int64_t needCount = std::min(*need, Largest);
  if (*current < 0 || *current > needCount) {
    reader.Note("currCount", std::to_string(*current) + " is out of range 0 to " + std::to_string(needCount) +
                                 "; the nearest bound is used");
  }
  DailyQuestInfo info;
  info.questType = static_cast<DailyQuestType>(*type);
  info.needCount = static_cast<int32_t>(needCount);
  info.currCount = static_cast<int32_t>(std::clamp<int64_t>(*current, 0, needCount));
  info.isCompleted = *completed;
  info.isRewardClaimed = *claimed;
  return info;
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
                                [&](Element element, const auto&) { return ReadQuest(reader, element); });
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
