#pragma once
// The save data: owns the one persistent record (GameData) and is the only writer of its file,
// <data dir>/<profile>.json. Every change of progress goes through it; changes are batched into
// one write a second of game time later, and a pending write is flushed when the game quits or
// loses the focus. Survives scene loads.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Singleton.h"
#include "game/progression/TypeSkinEnum.h"
#include "game/progression/TypeUpgradeEnum.h"
#include "game/progression/TypeWeaponEnum.h"
#include "game/progression/quests/DailyQuestInfo.h"
#include "game/progression/save/DefaultProfile.h"
#include "game/progression/save/GameData.h"
#include "game/progression/save/ILanguageListener.h"
#include "game/progression/save/IMoneyListener.h"

namespace game {

class DataManager final : public Singleton<DataManager> {
 public:
  static constexpr const char* DefaultProfileName = "MainProfile";
  // Seconds of game time between the first unsaved change and its write.
  static constexpr float SaveDelaySeconds = 1;
  // The balance never reaches this; an addition that would is dropped.
  static constexpr int64_t MoneyBound = game::PlayerData::MoneyBound;

  // Called by the bootstrap before the first frame. The default profile is copied; its language
  // becomes Russian when the dictionary chose "RU". Profile clearing works in development builds only.
  void Init(const std::string& profileName, bool clearProfileOnStart, const DefaultProfile* defaultProfile,
            const std::string& instanceLanguage);

  GameData& GetCurrentData() { return _data; }
  game::PlayerData& PlayerData() { return _data.PlayerData; }
  std::filesystem::path FilePath() const;

  // Reads the file into the live record (or clears when there is none). A damaged file is set
  // aside as "<file>.bad-<time>" with an error in the log, and the game goes on from the default
  // profile. A member out of range or of the wrong type is replaced with a warning naming it. A file
  // that cannot be read, or is no regular file, is left alone and never written: the run plays the
  // default profile in memory (the app refuses to start in that case before it gets here).
  void Load();
  // Writes the live record now; a failed write is logged and leaves the old file whole.
  void Save();
  // The live record becomes the default profile, saved and read back.
  void Clear();
  // Asks for the one deferred save; nothing when one is already pending.
  void SetDataDirty();
  void DefferSave();
  bool IsDataDirty() const { return _dataDirty; }
  // Removes the "FirstSession" key and the file; the live record stays as it is.
  void DeleteSave();

  float SoundValue() const { return _data.SoundValue; }
  float MusicValue() const { return _data.MusicValue; }
  void SetSoundValue(float soundValue, bool autoSave);
  void SetMusicValue(float musicValue, bool autoSave);
  // Pushes the stored volumes to the sound manager, without saving.
  void UpdateRuntimeByLoadedData();

  void SetLanguage(TypeLanguageEnum language, bool autoSave);
  void AddLanguageListener(ILanguageListener* listener);
  void RemoveLanguageListener(ILanguageListener* listener);

  int64_t Money() const { return _data.PlayerData.Money; }
  void SetMoney(int64_t money);
  void AddMoney(int64_t money);
  bool CheckForSpend(int64_t money) const { return Money() >= money; }
  bool SpendMoney(int64_t money);
  void AddMoneyListener(IMoneyListener* listener);
  void RemoveMoneyListener(IMoneyListener* listener);

  bool IsAdsDisabled() const { return _data.PlayerData.adsDisabled; }
  void DisableAds();

  // The saved level index, counting every level from 0.
  int LastLevel() const { return _data.PlayerData.IdLastLevel; }
  void SetIdLevel(int id);
  // Called by the win screen when it is shown; also counts a completed level for the daily quests.
  void LevelUp();

  void SaveInfoQuest(const DailyQuestInfoObject& infoObject);

  // The upgrade's record, added at level 1 when it was never bought (written with the next save).
  UpgradeData& GetInfoUpgrade(TypeUpgradeEnum typeUpgrade);
  int GetLevelUpgrade(TypeUpgradeEnum typeUpgrade) { return GetInfoUpgrade(typeUpgrade).Level; }
  void LevelUpUpgrade(TypeUpgradeEnum typeUpgrade);

  // True while the item is locked (not in its unlock list).
  bool CheckLockWeapon(TypeWeaponEnum weapon) const;
  bool CheckLockSkin(TypeSkinEnum skin) const;
  void UnlockWeapon(TypeWeaponEnum weapon);
  void UnlockSkin(TypeSkinEnum skin);
  // No unlock check: the collections decide what may be equipped.
  void SetCurrentWeapon(TypeWeaponEnum weapon);
  void SetCurrentSkin(TypeSkinEnum skin);

 protected:
  void Awake() override;
  void Start() override;
  void OnApplicationQuit() override;
  void OnApplicationPause(bool paused) override;

 private:
  bool Write();
  // False when the text is not a record; the file is then set aside.
  bool ReadFile(const std::string& text);
  void CheckFirstSession();
  void FlushPendingSave();
  void NotifyMoney(int64_t oldMoney);

  std::string _profileName = DefaultProfileName;
  bool _clearProfileOnStart = false;
  GameData _data;
  bool _dataDirty = false;
  // The save file is there but unreadable or not a file: it is never written over nor moved.
  bool _fileOutOfReach = false;
  std::optional<DefaultProfile> _defaultProfile;
  std::vector<IMoneyListener*> _moneyListeners;
  std::vector<ILanguageListener*> _languageListeners;
};

}  // namespace game
