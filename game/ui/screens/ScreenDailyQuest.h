#pragma once
// The daily quests: one row per quest, the payout of finished quests (plain, or tripled for a
// rewarded video), and the refresh countdown. The countdown is stored as the seconds left plus
// the date of the last store, so time spent with the game closed counts at the next level start;
// while the game runs it only moves while this screen is shown. A rewarded video refreshes the
// quests at once.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "game/ui/GUIScreen.h"
#include "game/ui/widgets/QuestElementUI.h"

namespace game {

class DailyQuestManager;
struct ConfigDailyQuests;

class ScreenDailyQuest final : public GUIScreen {
 public:
  static constexpr const char* TimerValueKey = "Daily_Quest_Timer_Value";
  static constexpr const char* TimerDateTimeKey = "Daily_Quest_Timer_DateTime";
  // The stored date follows the countdown every this many counted seconds.
  static constexpr int SAVE_TIME_PERIOD = 10;
  static constexpr int TripleMultiplier = 3;

  struct Parts {
    engine::Text* questTimerText = nullptr;
    std::vector<QuestElementUI*> questElements;
    engine::Button* updateQuestButton = nullptr;
    engine::Button* getRewardButton = nullptr;
    engine::Button* getTripleRewardButton = nullptr;
    engine::Button* homeButton = nullptr;
    engine::Text* rewardText = nullptr;
    engine::Text* tripleRewardText = nullptr;
  };
  void SetParts(const Parts& parts);
  void SetSounds(const engine::AudioClip* click, const engine::AudioClip* getMoney) {
    _clickSound = click;
    _getMoneySound = getMoney;
  }
  void SetKeyTimerReset(std::string key) { _keyTimerReset = std::move(key); }

  engine::Event<> OnTimerValueChanged;
  engine::Event<> OnNeedQuestUpdate;

  // Called by the quest manager at every level start, before the screen is first shown.
  void Init(DailyQuestManager& quests);

  int32_t TimerSec();
  void SetTimerSec(int32_t seconds);
  const std::string& DateTimeString();
  void SetDateTimeString(const std::string& text);

  // "hh:mm:ss", each part at least two digits.
  static std::string FormatTimer(int32_t seconds);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void CheckTimer();
  void OnTimerChanged();
  void UpdateTimerLabel();
  void RestartCooldown();
  void RefreshRows();
  void RefreshButtons();
  void Close();
  void TakeReward();
  void TakeTripleReward();
  void Pay(int multiplier);
  void RefreshByVideo();
  bool AdsSwitchedOff() const;
  const ConfigDailyQuests* Config() const;
  int32_t Cooldown() const;
  int32_t RewardPerQuest() const;
  // A stored date that reads back as a date.
  bool HasStoredDate();

  engine::Ref<engine::Text> _questTimerText;
  std::string _keyTimerReset = "reset_quests";
  std::vector<engine::Ref<QuestElementUI>> _questElements;
  engine::Ref<engine::Button> _updateQuestButton;
  engine::Ref<engine::Button> _getRewardButton;
  engine::Ref<engine::Button> _getTripleRewardButton;
  engine::Ref<engine::Button> _homeButton;
  engine::Ref<engine::Text> _rewardText;
  engine::Ref<engine::Text> _tripleRewardText;
  const engine::AudioClip* _clickSound = nullptr;
  const engine::AudioClip* _getMoneySound = nullptr;
  engine::Ref<DailyQuestManager> _quests;

  std::optional<int32_t> _timerSec;
  std::optional<std::string> _dateTimeString;
  float _floatTimerSec = 0;
  int32_t _saveTimeCounter = 0;
  bool _isInit = false;
};

}  // namespace game
