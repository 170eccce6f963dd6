#pragma once
// The members of every saved record, in their stored order, with the range each may hold. The
// writer and the readers of the save all run these lists (see SaveJson.cpp), so a member cannot
// be written without being read back, or read without being written.
//
// A list calls, on its `fields`, one of:
//   Text, Flag(key, field)                    a text, true or false
//   Fraction, Whole(key, field, min, max)     a number within [min, max]
//   Choice(key, field, known)                 an enumeration stored as its number, one of `known`
//   Count(key, field)                         a whole number whose bounds the record's own rule checks
//   Record(key, field)                        a nested record, by its own list
//   RecordList(key, field, limit)             records, at most `limit`
//   ChoiceList(key, field, known)             each of `known` at most once, in the stored order

#include <concepts>
#include <cstdint>
#include <iterator>
#include <type_traits>

#include "game/progression/quests/DailyQuestInfo.h"
#include "game/progression/save/GameData.h"
#include "game/progression/save/PlayerData.h"
#include "game/progression/save/UpgradeData.h"

namespace game {

// The record itself for reading, a const one for writing.
template <class T, class Record>
concept SavedAs = std::same_as<std::remove_const_t<T>, Record>;

template <class Fields, SavedAs<DailyQuestInfo> Quest>
void SaveFields(Fields& fields, Quest& quest) {
  fields.Choice("questType", quest.questType, AllDailyQuestTypes);
  fields.Count("currCount", quest.currCount);
  fields.Count("needCount", quest.needCount);
  fields.Flag("isCompleted", quest.isCompleted);
  fields.Flag("isRewardClaimed", quest.isRewardClaimed);
}

template <class Fields, SavedAs<DailyQuestInfoObject> Quests>
void SaveFields(Fields& fields, Quests& quests) {
  fields.RecordList("info", quests.info, PlayerData::QuestBound);
}

// The kind comes first: a list entry is known by it.
template <class Fields, SavedAs<UpgradeData> Upgrade>
void SaveFields(Fields& fields, Upgrade& upgrade) {
  fields.Choice("TypeUpgrade", upgrade.TypeUpgrade, EveryUpgrade);
  fields.Whole("Level", upgrade.Level, 1, UpgradeData::LevelBound);
}

template <class Fields, SavedAs<PlayerData> Player>
void SaveFields(Fields& fields, Player& player) {
  fields.Flag("adsDisabled", player.adsDisabled);
  fields.Flag("tutorStart", player.tutorStart);
  fields.Whole("Money", player.Money, int64_t{0}, PlayerData::MoneyBound - 1);
  fields.Whole("IdLastLevel", player.IdLastLevel, 0, PlayerData::LastLevelBound);
  fields.Choice("CurrentTypeWeapon", player.CurrentTypeWeapon, EveryWeapon);
  fields.Choice("CurrentTypeSkin", player.CurrentTypeSkin, EverySkin);
  fields.Record("DailyQuestInfoObject", player.DailyQuestInfoObject);
  fields.RecordList("UpgradeDatas", player.UpgradeDatas, std::size(EveryUpgrade));
  fields.ChoiceList("UnlockWeapons", player.UnlockWeapons, EveryWeapon);
  fields.ChoiceList("UnlockSkins", player.UnlockSkins, EverySkin);
}

template <class Fields, SavedAs<GameData> Data>
void SaveFields(Fields& fields, Data& data) {
  fields.Text("Version", data.Version);
  fields.Fraction("SoundValue", data.SoundValue, 0, 1);
  fields.Fraction("MusicValue", data.MusicValue, 0, 1);
  fields.Flag("Vibration", data.Vibration);
  fields.Record("PlayerData", data.PlayerData);
  fields.Choice("TypeLanguage", data.TypeLanguage, EveryLanguage);
}

}  // namespace game
