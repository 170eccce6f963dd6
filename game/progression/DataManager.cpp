/*
 * Holds the player's record in memory, loads it at start and writes it back to a JSON file named
 * after the profile. Init has to run before Start, which relies on the name, the clear flag and
 * the default profile. Changes to money, levels and unlocks go through SetDataDirty, which gathers
 * them into one delayed write, while quitting or pausing writes a pending one at once. A missing
 * or damaged file leads to Clear, which starts a new record from the default profile; an
 * unreadable one blocks writing until the next Load.
 */
#include "game/progression/DataManager.h"

#include <algorithm>
#include <system_error>

#include "engine/audio/SoundManager.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/KeyValueStore.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/progression/save/PrefsKeys.h"
#include "game/progression/save/SaveFile.h"
#include "game/services/ads/AdsStaticData.h"

namespace game {

void DataManager::Awake() {
  engine::DontDestroyOnLoad(&GetGameObject());
  // Passed as a function, so the ads code reads the live record at the moment it asks, even after
  // a load has replaced it.
  AdsStaticData::SetNoAdsBoughtSource([] { return DataManager::Instance().IsAdsDisabled(); });
}
namespace {

constexpr const char* DeferredSaveName = "DefferSave";

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  // Null and repeated listeners are dropped, so each is told once per change. The list holds plain
  // pointers and owns nothing: a listener must remove itself before it is destroyed.
  if (item && std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
void Remove(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

template <class T>
bool Contains(const std::vector<T>& list, T item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

void DataManager::Init(const std::string& profileName, bool clearProfileOnStart, const DefaultProfile* defaultProfile,
                       const std::string& instanceLanguage) {
  _profileName = profileName;
  // A release build ignores the request, so a flag left on cannot wipe a player's progress.
  _clearProfileOnStart = clearProfileOnStart && engine::Application::IsDevelopmentBuild();
  _defaultProfile.reset();
  if (defaultProfile) {
    _defaultProfile = *defaultProfile;
    // Set on the copy, leaving the caller's profile untouched. Any language other than "RU" gives
    // English.
    _defaultProfile->profileData.TypeLanguage = instanceLanguage == "RU" ? TypeLanguageEnum::Russian : TypeLanguageEnum::English;
  }
}

void DataManager::Start() {
  if (_clearProfileOnStart) {
    Clear();
  } else {
    Load();
  }
}

std::filesystem::path DataManager::FilePath() const { return engine::DataDirectory::Path() / (_profileName + ".json"); }

void DataManager::Load() {
  // Lifted on each load, so writing works again once the file can be read.
  _fileOutOfReach = false;
  const engine::FileRead read = engine::ReadRegularFile(FilePath());
  switch (read.status) {
    case engine::FileRead::Status::Read:
      if (!ReadFile(read.text)) Clear();
      break;
    case engine::FileRead::Status::Missing: Clear(); break;
    case engine::FileRead::Status::NotRegular:
    case engine::FileRead::Status::Unreadable:
      // Unreadable is not damaged: the file may hold the player's progress, so it is neither
      // moved nor written over; this run plays the default profile in memory only.
      _fileOutOfReach = true;
      engine::Log::Error("The save file cannot be used: " + read.problem + "; the game will not write over it");
      _data = _defaultProfile ? _defaultProfile->profileData : GameData{};
      UpdateRuntimeByLoadedData();
      break;
  }
  CheckFirstSession();
}

// On success the whole record is replaced and the volumes applied; on failure the record in memory
// is untouched and the caller must choose a new one.
bool DataManager::ReadFile(const std::string& text) {
  const std::filesystem::path path = FilePath();
  std::string problem;
  std::vector<std::string> warnings;
  std::optional<GameData> data = SaveFile::Decode(text, &problem, &warnings);
  if (data) {
    for (const std::string& warning : warnings) engine::Log::Warning("The save file " + path.string() + ": " + warning);
    _data = std::move(*data);
    UpdateRuntimeByLoadedData();
    return true;
  }
  // Moved aside before anything is written, so the only copy of the player's progress survives.
  const std::filesystem::path kept = engine::SetAsideDamagedFile(path);
  engine::Log::Error("The save file " + path.string() + " is damaged (" + problem + "); " +
                     (kept.empty() ? "it could not be set aside" : "kept as " + kept.string()) +
                     "; starting from the default profile");
  return false;
}

void DataManager::CheckFirstSession() {
  // Deleting comes first, so the first-session mark below is set anew after a clear.
  if (_clearProfileOnStart) engine::Prefs::DeleteAll();
  if (!engine::Prefs::HasKey(PrefsKeys::FirstSession)) engine::Prefs::SetInt(PrefsKeys::FirstSession, 1);
  engine::Prefs::Save();
  engine::Log::Info("Set default quality");
}

// Writes at once but leaves a scheduled write in place, which then simply stores the record again.
void DataManager::Save() { Write(); }

bool DataManager::Write() {
  // Guards every path that writes the record, the delayed save and Clear included.
  if (_fileOutOfReach) return false;
  std::string error;
  if (engine::WriteFileAtomically(FilePath(), SaveFile::Encode(_data), &error)) return true;
  engine::Log::Error("The game could not be saved: " + error);
  return false;
}

void DataManager::Clear() {
  _data = _defaultProfile ? _defaultProfile->profileData : GameData{};
  // Read back what was written, so the live record is exactly what the next run will load. When
  // the write failed the default profile stays live and the old file (if any) is left alone.
  const std::optional<std::string> written = Write() ? engine::ReadWholeFile(FilePath()) : std::nullopt;
  if (written) {
    if (ReadFile(*written)) {
      // Start may call Clear directly, without the check that ends Load, so it is made here too.
      CheckFirstSession();
    } else {
      // The profile just written could not be read back, so the record falls back to the built-in
      // values, in memory only.
      _data = GameData{};
    }
  }
  UpdateRuntimeByLoadedData();
}

void DataManager::SetDataDirty() {
  // The delay runs from the first change, not the last: three changes within it cause one write,
  // which stores the record as it stands by then.
  if (_dataDirty) return;
  _dataDirty = true;
  Invoke(DeferredSaveName, SaveDelaySeconds, [this] { DefferSave(); });
}

void DataManager::DefferSave() {
  Save();
  // Lets the next change schedule a write again.
  _dataDirty = false;
}

void DataManager::FlushPendingSave() {
  if (!_dataDirty) return;
  // The scheduled call would otherwise still fire and write a second time.
  CancelInvoke(DeferredSaveName);
  DefferSave();
}

void DataManager::OnApplicationQuit() {
  FlushPendingSave();
  engine::Prefs::Save();
  Singleton<DataManager>::OnApplicationQuit();
}

void DataManager::OnApplicationPause(bool paused) {
  // Only going into the background matters: the platform may end a paused application without a
  // quit call.
  if (!paused) return;
  FlushPendingSave();
  engine::Prefs::Save();
}

void DataManager::DeleteSave() {
  if (engine::Prefs::HasKey(PrefsKeys::FirstSession)) engine::Prefs::DeleteKey(PrefsKeys::FirstSession);
  std::error_code error;
  // The error code overload does not throw, and a file that is already gone is no error. The
  // record in memory stays, so a later save creates the file again.
  std::filesystem::remove(FilePath(), error);
}

namespace {

// A volume is 0 to 1; anything else (not a number above all) could not be saved and read back.
float Volume(float value) { return value >= 0 ? std::min(value, 1.0f) : 0.0f; }

}  // namespace

void DataManager::SetSoundValue(float soundValue, bool autoSave) {
  // Limited before it is stored and applied, so both get the same value: 1.4 becomes 1, and a
  // negative or NaN becomes 0.
  soundValue = Volume(soundValue);
  _data.SoundValue = soundValue;
  engine::SoundManager::Instance().SetGlobalSoundsVolume(soundValue);
  if (autoSave) Save();
}

void DataManager::SetMusicValue(float musicValue, bool autoSave) {
  musicValue = Volume(musicValue);
  _data.MusicValue = musicValue;
  engine::SoundManager::Instance().SetGlobalMusicVolume(musicValue);
  if (autoSave) Save();
}

void DataManager::UpdateRuntimeByLoadedData() {
  engine::SoundManager::Instance().SetGlobalSoundsVolume(_data.SoundValue);
  engine::SoundManager::Instance().SetGlobalMusicVolume(_data.MusicValue);
}

void DataManager::SetLanguage(TypeLanguageEnum language, bool autoSave) {
  const bool russian = language == TypeLanguageEnum::Russian;
  _data.TypeLanguage = language;
  engine::Prefs::SetInt(PrefsKeys::Language, russian ? 0 : 1);
  engine::Prefs::Save();
  // Switched before the listeners are told, because they are likely to fetch their texts again
  // when called.
  DLocalizationManager::Instance().ChangeLanguage(russian ? "RU" : "EN");
  // A copy: a listener may unregister itself while it is told.
  const std::vector<ILanguageListener*> listeners = _languageListeners;
  for (ILanguageListener* listener : listeners) listener->OnLanguageChange(language);
  // Deferred, unlike the volume setters, which write immediately when asked to save.
  if (autoSave) SetDataDirty();
}

void DataManager::AddLanguageListener(ILanguageListener* listener) { AddOnce(_languageListeners, listener); }

void DataManager::RemoveLanguageListener(ILanguageListener* listener) { Remove(_languageListeners, listener); }

void DataManager::NotifyMoney(int64_t oldMoney) {
  const std::vector<IMoneyListener*> listeners = _moneyListeners;
  // The new amount is read for each call: if a listener changes the money, those after it get the
  // latest amount beside the same old one.
  for (IMoneyListener* listener : listeners) listener->OnMoneyChange(Money(), oldMoney);
}

void DataManager::SetMoney(int64_t money) {
  const int64_t oldMoney = Money();
  _data.PlayerData.Money = money;
  // Listeners are told even when the amount is unchanged, unlike in AddMoney and SpendMoney.
  NotifyMoney(oldMoney);
  SetDataDirty();
}

void DataManager::AddMoney(int64_t money) {
  const int64_t oldMoney = Money();
  // Comparing with the room left avoids overflowing the sum. At 10 below the bound, adding 9
  // works, while adding 10 is dropped whole rather than cut to fit.
  if (money < MoneyBound - oldMoney) _data.PlayerData.Money += money;
  if (Money() != oldMoney) NotifyMoney(oldMoney);
  SetDataDirty();
}

bool DataManager::SpendMoney(int64_t money) {
  // A refused purchase changes nothing, tells nobody and schedules no save.
  if (!CheckForSpend(money)) return false;
  const int64_t oldMoney = Money();
  _data.PlayerData.Money = std::max<int64_t>(0, oldMoney - money);
  if (Money() != oldMoney) NotifyMoney(oldMoney);
  SetDataDirty();
  return true;
}

void DataManager::AddMoneyListener(IMoneyListener* listener) { AddOnce(_moneyListeners, listener); }

void DataManager::RemoveMoneyListener(IMoneyListener* listener) { Remove(_moneyListeners, listener); }

void DataManager::DisableAds() {
  _data.PlayerData.adsDisabled = true;
  // The record carries the purchase into later runs; this call applies it to the running ads code.
  AdsStaticData::DisableAds();
  SetDataDirty();
}

void DataManager::SetIdLevel(int id) {
  _data.PlayerData.IdLastLevel = std::clamp(id, 0, game::PlayerData::LastLevelBound);
  SetDataDirty();
}

void DataManager::LevelUp() {
  // At the bound the level stays put, yet the save and the quest report still follow.
  if (_data.PlayerData.IdLastLevel < game::PlayerData::LastLevelBound) ++_data.PlayerData.IdLastLevel;
  SetDataDirty();
  DailyQuestManager::ReportQuest(DailyQuestType::CompletedLevel, 1);
}

void DataManager::SaveInfoQuest(const DailyQuestInfoObject& infoObject) {
  _data.PlayerData.DailyQuestInfoObject = infoObject;
  SetDataDirty();
}

// A missing upgrade is added at level 1, without scheduling a save. The result refers into the
// stored list, so do not keep it across calls that may add another upgrade.
UpgradeData& DataManager::GetInfoUpgrade(TypeUpgradeEnum typeUpgrade) {
  auto& upgrades = _data.PlayerData.UpgradeDatas;
  const auto it = std::find_if(upgrades.begin(), upgrades.end(),
                               [&](const UpgradeData& upgrade) { return upgrade.TypeUpgrade == typeUpgrade; });
  if (it != upgrades.end()) return *it;
  return upgrades.emplace_back(typeUpgrade, 1);
}

void DataManager::LevelUpUpgrade(TypeUpgradeEnum typeUpgrade) {
  // A reference, so the increment below changes the record itself.
  int32_t& level = GetInfoUpgrade(typeUpgrade).Level;
  if (level < UpgradeData::LevelBound) ++level;
  SetDataDirty();
}

// Locked means absent from the unlocked list; there is no separate flag.
bool DataManager::CheckLockWeapon(TypeWeaponEnum weapon) const { return !Contains(_data.PlayerData.UnlockWeapons, weapon); }

bool DataManager::CheckLockSkin(TypeSkinEnum skin) const { return !Contains(_data.PlayerData.UnlockSkins, skin); }

void DataManager::UnlockWeapon(TypeWeaponEnum weapon) {
  // Keeps the list free of duplicates and avoids a needless save on a repeated unlock.
  if (!CheckLockWeapon(weapon)) return;
  _data.PlayerData.UnlockWeapons.push_back(weapon);
  SetDataDirty();
}

void DataManager::UnlockSkin(TypeSkinEnum skin) {
  if (!CheckLockSkin(skin)) return;
  _data.PlayerData.UnlockSkins.push_back(skin);
  SetDataDirty();
}

// The choice is not compared with the unlocked list; a caller that cares asks CheckLockWeapon
// first.
void DataManager::SetCurrentWeapon(TypeWeaponEnum weapon) {
  _data.PlayerData.CurrentTypeWeapon = weapon;
  SetDataDirty();
}

void DataManager::SetCurrentSkin(TypeSkinEnum skin) {
  _data.PlayerData.CurrentTypeSkin = skin;
  SetDataDirty();
}

}  // namespace game
