/*
 * Runs the daily-quest screen: a persisted countdown, the quest rows and the payout buttons. Each
 * changed second goes through SetTimerSec, whose event runs OnTimerChanged; at zero that handler
 * asks the quest manager for new quests and starts the next cooldown. The whole-second value is
 * the one stored and shown, while a float copy absorbs frame times and has to be set again
 * whenever the countdown jumps. Rows and buttons are rebuilt from the manager's lists and hold no
 * quest state here. Init must run before enabling or updating has any effect.
 */
#include "game/ui/screens/ScreenDailyQuest.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/time/Time.h"
#include "game/core/GameManager.h"
#include "game/core/LocalDateTime.h"
#include "game/localization/DLocalizationManager.h"
#include "game/progression/DataManager.h"
#include "game/progression/quests/ConfigDailyQuests.h"
#include "game/progression/quests/DailyQuestManager.h"
#include "game/ui/GUIController.h"
#include "game/ui/UiSound.h"
#include "game/ui/widgets/RewardedVideoRequest.h"

namespace game {

namespace {

// Null parts are skipped, so a layout may leave out any of the buttons.
void SetShown(engine::Component* part, bool shown) {
  if (part) part->GetGameObject().SetActive(shown);
}

}  // namespace

void ScreenDailyQuest::SetParts(const Parts& parts) {
  _questTimerText = parts.questTimerText;
  _questElements.assign(parts.questElements.begin(), parts.questElements.end());
  _updateQuestButton = parts.updateQuestButton;
  _getRewardButton = parts.getRewardButton;
  _getTripleRewardButton = parts.getTripleRewardButton;
  _homeButton = parts.homeButton;
  _rewardText = parts.rewardText;
  _tripleRewardText = parts.tripleRewardText;
}

// The subscriptions come before CheckTimer because it works through OnTimerValueChanged: without a
// handler, a run-out countdown would neither refresh the quests nor restart.
void ScreenDailyQuest::Init(DailyQuestManager& quests) {
  _quests = &quests;
  OnTimerValueChanged.Subscribe(this, [this] { OnTimerChanged(); });
  OnNeedQuestUpdate.Subscribe(this, [this] { RefreshRows(); });
  CheckTimer();
  BindButton(_updateQuestButton.Get(), [this] { RefreshByVideo(); });
  BindButton(_homeButton.Get(), [this] { Close(); });
  BindButton(_getRewardButton.Get(), [this] { TakeReward(); });
  BindButton(_getTripleRewardButton.Get(), [this] { TakeTripleReward(); });
  RefreshRows();
  // Until this is set, OnEnable and Update return at once. A screen that was already active has
  // therefore missed its button refresh, which the next line makes up for.
  _isInit = true;
  if (GetGameObject().ActiveInHierarchy()) RefreshButtons();
}

// ---- The countdown ----

int32_t ScreenDailyQuest::TimerSec() {
  // Read from the store once; after that the cached value is the one in use, so changes must go
  // through SetTimerSec to keep both equal.
  if (!_timerSec) _timerSec = engine::Prefs::GetInt(TimerValueKey, 0);
  return *_timerSec;
}

// Stays silent when the value is unchanged, so Update can call it every frame and still cause one
// event per counted second. The new value is cached before the event fires, because the handler
// reads TimerSec() and may call this setter again with a fresh cooldown.
void ScreenDailyQuest::SetTimerSec(int32_t seconds) {
  if (_timerSec && *_timerSec == seconds) return;
  _timerSec = seconds;
  engine::Prefs::SetInt(TimerValueKey, seconds);
  OnTimerValueChanged.Invoke();
}

const std::string& ScreenDailyQuest::DateTimeString() {
  if (!_dateTimeString) _dateTimeString = engine::Prefs::GetString(TimerDateTimeKey, "");
  return *_dateTimeString;
}

void ScreenDailyQuest::SetDateTimeString(const std::string& text) {
  _dateTimeString = text;
  engine::Prefs::SetString(TimerDateTimeKey, text);
  engine::Prefs::Save();  // rarely: at a level start, every few counted seconds and at a refresh
}

// False for an empty or unreadable date. Callers use it to tell a first cooldown, which keeps the
// current quests, from a later one, which replaces them.
bool ScreenDailyQuest::HasStoredDate() { return LocalDateTime::Parse(DateTimeString()).has_value(); }

// Takes the time since the stored date off the stored seconds. With 500 s left and 120 s gone, 380
// remain; with 600 s gone the result is 0, and the handler refreshes the quests and starts a new
// cooldown.
void ScreenDailyQuest::CheckTimer() {
  const std::optional<std::time_t> stored = LocalDateTime::Parse(DateTimeString());
  if (!stored) {
    if (!DateTimeString().empty()) {
      engine::Log::Warning(std::string("The quest countdown's stored date '") + DateTimeString() + "' (" + TimerDateTimeKey +
                           ") cannot be read; the countdown starts afresh");
    }
    SetTimerSec(0);  // the first cooldown starts without a refresh
    return;
  }
  const std::time_t now = LocalDateTime::Now();
  // A clock set back gives a negative difference, which counts as no time passed; the upper bound
  // keeps a very old date within 32 bits.
  const int64_t elapsed = std::clamp<int64_t>(static_cast<int64_t>(now) - static_cast<int64_t>(*stored), 0,
                                              std::numeric_limits<int32_t>::max());
  const auto left = static_cast<int32_t>(std::max<int64_t>(0, static_cast<int64_t>(TimerSec()) - elapsed));
  // Unchanged, the setter would stay silent; the label and a run-out countdown still need the handler.
  if (left == TimerSec()) {
    OnTimerChanged();
  } else {
    SetTimerSec(left);
  }
  // The subtracted time is now accounted for, so the date moves to now; otherwise the next check
  // would take it off again. The float is read back from TimerSec() and not from left, since the
  // handler may have restarted the cooldown.
  SetDateTimeString(LocalDateTime::Format(now));
  _floatTimerSec = static_cast<float>(TimerSec());
}

// Runs on every change of the countdown. Above zero it only updates the label and, on every tenth
// change, the stored date; at zero it ends the cooldown and begins the next one, which re-enters
// this handler through SetTimerSec.
void ScreenDailyQuest::OnTimerChanged() {
  UpdateTimerLabel();
  if (TimerSec() > 0) {
    if (++_saveTimeCounter >= SAVE_TIME_PERIOD) {
      _saveTimeCounter = 0;
      SetDateTimeString(LocalDateTime::Format(LocalDateTime::Now()));
    }
    return;
  }
  if (HasStoredDate()) {
    if (DailyQuestManager* quests = _quests.Get()) quests->UpdateQuests();
  }
  RestartCooldown();
}

// Shared by the run-out countdown and the rewarded refresh. The float must follow the new value:
// left at its old one, the next Update would pull the countdown back to where it was.
void ScreenDailyQuest::RestartCooldown() {
  SetDateTimeString(LocalDateTime::Format(LocalDateTime::Now()));
  SetTimerSec(Cooldown());
  _floatTimerSec = static_cast<float>(TimerSec());
  OnNeedQuestUpdate.Invoke();
}

// For 3725 seconds: 1 hour, 62 - 60 = 2 minutes and 5 seconds, giving "01:02:05". Hours are not
// wrapped at 24. The buffer holds even three full-width 32-bit numbers.
std::string ScreenDailyQuest::FormatTimer(int32_t seconds) {
  const int32_t hours = seconds / 3600;
  const int32_t minutes = seconds / 60 - 60 * hours;
  char text[40];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds % 60);
  return text;
}

void ScreenDailyQuest::UpdateTimerLabel() {
  engine::Text* label = _questTimerText.Get();
  if (!label) return;
  label->SetText(DLocalizationManager::Instance().GetLocalText(_keyTimerReset) + " " + FormatTimer(TimerSec()));
}

void ScreenDailyQuest::Update() {
  // Real time: the countdown runs on while the game clock is stopped.
  if (!_isInit || !IsShowed() || _floatTimerSec <= 0) return;
  _floatTimerSec -= engine::Time::RealDeltaTime();
  // The cast drops the fraction, so 9.98 counts as 9 and the value changes once per second. Zero
  // is reached as soon as less than one second is left.
  SetTimerSec(std::max(0, static_cast<int32_t>(_floatTimerSec)));
}

// ---- Rows and payouts ----

void ScreenDailyQuest::OnEnable() {
  if (!_isInit) return;
  RefreshRows();
  RefreshButtons();
}

// Rows and quests are matched by index; quests beyond the last row are not shown.
void ScreenDailyQuest::RefreshRows() {
  DailyQuestManager* quests = _quests.Get();
  if (!quests) return;
  const std::vector<DailyQuest>& live = quests->DailyQuests();
  for (size_t i = 0; i < _questElements.size(); ++i) {
    QuestElementUI* row = _questElements[i].Get();
    if (!row) continue;
    // A row without a quest would show whatever it showed last.
    SetShown(row, i < live.size());
    if (i < live.size()) row->SetInfo(&live[i], RewardPerQuest());
  }
}

// Claiming is offered while some finished quest is unpaid, and the refresh video only when nothing
// is finished or the full set is claimed. With a maximum of 3, two finished and one claimed show
// the claim buttons; three and three show the refresh. With ads off, both video buttons stay
// hidden.
void ScreenDailyQuest::RefreshButtons() {
  DailyQuestManager* quests = _quests.Get();
  if (!quests) return;
  const size_t complete = quests->GetCompleteQuests().size();
  const size_t claimed = quests->GetRewardedQuests().size();
  const bool adsOff = AdsSwitchedOff();
  const bool canClaim = claimed < complete;
  const int32_t maxCount = Config() ? Config()->MaxQuestCount() : 0;
  SetShown(_updateQuestButton.Get(), !adsOff && (complete == 0 || claimed == static_cast<size_t>(maxCount)));
  SetShown(_getRewardButton.Get(), canClaim);
  SetShown(_getTripleRewardButton.Get(), !adsOff && canClaim);
  // Two unclaimed quests at 50 coins read 100 on the plain button and 300 on the tripled one.
  const int64_t sum = static_cast<int64_t>(quests->CompleteNonClaimedQuestCount()) * RewardPerQuest();
  if (engine::Text* text = _rewardText.Get()) text->SetText(std::to_string(sum));
  if (engine::Text* text = _tripleRewardText.Get()) text->SetText(std::to_string(sum * TripleMultiplier));
}

void ScreenDailyQuest::TakeReward() { Pay(1); }

void ScreenDailyQuest::TakeTripleReward() {
  PlayUiSound(_clickSound);
  // The video ends later, when the screen may be gone, so the callback holds a Ref and checks it
  // instead of capturing this.
  engine::Ref<ScreenDailyQuest> self(this);
  RequestRewardedVideo([self] {
    if (ScreenDailyQuest* screen = self.Get()) screen->Pay(TripleMultiplier);
  });
}

// The count is taken at payout time, not at the click, so a video that ends after the quests were
// claimed pays nothing. Claims are marked before the refresh, because rows and buttons read their
// state from the manager.
void ScreenDailyQuest::Pay(int multiplier) {
  DailyQuestManager* quests = _quests.Get();
  if (!quests) return;
  const int count = quests->CompleteNonClaimedQuestCount();
  if (count == 0) return;
  const int64_t sum = static_cast<int64_t>(count) * RewardPerQuest() * multiplier;
  // Not a GetMoney event: quest payouts do not feed the quests.
  DataManager::Instance().AddMoney(sum);
  quests->MarkCompleteQuestsClaimed();
  RefreshRows();
  RefreshButtons();
  quests->Save();
  PlayUiSound(_getMoneySound);
  quests->QuestsUpdated.Invoke();
}

void ScreenDailyQuest::RefreshByVideo() {
  PlayUiSound(_clickSound);
  engine::Ref<ScreenDailyQuest> self(this);
  RequestRewardedVideo([self] {
    ScreenDailyQuest* screen = self.Get();
    if (!screen) return;
    engine::Log::Info("Update quests force");
    if (screen->HasStoredDate()) {
      if (DailyQuestManager* quests = screen->_quests.Get()) quests->UpdateQuests();
    }
    screen->RestartCooldown();
    // RestartCooldown's event redraws only the rows, so the buttons need their own refresh.
    screen->RefreshButtons();
  });
}

void ScreenDailyQuest::Close() {
  PlayUiSound(_clickSound);
  GUIController::Instance().HideScreen(this);
}

bool ScreenDailyQuest::AdsSwitchedOff() const { return GameManager::Instance().RuntimeConfig().DisableAds; }

const ConfigDailyQuests* ScreenDailyQuest::Config() const {
  const DailyQuestManager* quests = _quests.Get();
  return quests ? quests->ConfigDailyQuests() : nullptr;
}

// Without a quest manager or its config, the cooldown falls back to the default of a fresh config,
// whereas the reward falls back to zero.
int32_t ScreenDailyQuest::Cooldown() const { return Config() ? Config()->QuestCooldown() : ConfigDailyQuests{}.QuestCooldown(); }

int32_t ScreenDailyQuest::RewardPerQuest() const { return Config() ? Config()->RewardPerQuest() : 0; }

}  // namespace game
