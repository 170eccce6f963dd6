/*
 * Turns one stored timestamp into the wheel's countdown: a looping routine compares it with the
 * local clock and reports the difference to the listeners. Init has to run first, since it starts
 * that routine and supplies the segments for the draw. A finished spin moves the timestamp
 * forward, clears the ready flag and replaces the reminder. The timestamp is read from the
 * key-value store for each report, not cached in a member.
 */
#include "game/progression/RouletteController.h"

#include <algorithm>
#include <charconv>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/KeyValueStore.h"
#include "game/progression/RouletteConfig.h"
#include "game/progression/UnlockDraw.h"
#include "game/progression/save/PrefsKeys.h"
#include "game/services/NotificationsController.h"

namespace game {

namespace {

constexpr const char* SmallIcon = "icon_small";
constexpr const char* LargeIcon = "icon_big";

// Text that is not a whole number reads as 0, which makes the wheel ready.
int64_t StoredTime() {
  const std::string text = engine::Prefs::GetString(PrefsKeys::NextRouletteTime);
  int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first non-digit without an error, so "120x" would count as 120 but for
  // the end check.
  if (error != std::errc() || end != text.data() + text.size()) return 0;
  return value;
}

}  // namespace

int64_t RouletteController::Now() { return engine::DeviceServices::Instance().LocalNow(); }

// Saved at once: a cooldown must survive the game being closed right after the spin.
void RouletteController::StoreTime(int64_t localSeconds) {
  engine::Prefs::SetString(PrefsKeys::NextRouletteTime, std::to_string(localSeconds));
  engine::Prefs::Save();
}

void RouletteController::Init(const game::RouletteConfig* config) {
  _rouletteConfig = config;
  _roulettePrepare = false;
  // Storing the current time leaves nothing to wait for, so the routine's first pass sets the
  // ready flag.
  if (!engine::Prefs::HasKey(PrefsKeys::NextRouletteTime)) StoreTime(Now());
  // Without this, a second Init would leave two loops reporting.
  StopRoutine(_timer);
  _timer = StartRoutine(UpdateTimer());
}

std::chrono::seconds RouletteController::Remaining() const { return std::chrono::seconds(StoredTime() - Now()); }

void RouletteController::GetTimer() {
  // Unlike in Init, a missing key here starts a full cooldown.
  if (!engine::Prefs::HasKey(PrefsKeys::NextRouletteTime)) StoreTime(Now() + _addOpenSecond);
  Report(Remaining(), _roulettePrepare);
}

void RouletteController::OnRouletteSuccess() {
  SetNextRouletteTime();
  // Has to be cleared here, because UpdateTimer only sets the flag.
  _roulettePrepare = false;
  Report(Remaining(), false);
}

void RouletteController::SetNextRouletteTime() {
  const int64_t next = Now() + _addOpenSecond;
  StoreTime(next);
  NotificationsController& notifications = NotificationsController::Instance();
  notifications.DeleteAllNotification();
  notifications.UpdatePlan(next, _pushText, ReminderRepeatHours, SmallIcon, LargeIcon);
}

int32_t RouletteController::GenerateIdUnlock(const std::vector<int32_t>& lockIndexes) const {
  std::vector<RandomUtility::RandomInfo> candidates;
  if (!_rouletteConfig) return -1;
  const auto& rewards = _rouletteConfig->Rewards;
  // Walking the segments instead of the given list drops indexes out of range and counts
  // duplicates once: with 4 segments, {1, 1, 9} leaves only candidate 1.
  for (size_t i = 0; i < rewards.size(); ++i) {
    const auto index = static_cast<int32_t>(i);
    if (std::find(lockIndexes.begin(), lockIndexes.end(), index) == lockIndexes.end()) continue;
    candidates.emplace_back(index, rewards[i].Change);
  }
  // The unlock draw leaves a weight of 0 out, so such a segment cannot win even on a roll of 0.
  return DrawUnlock(std::move(candidates));
}

void RouletteController::Report(std::chrono::seconds remaining, bool ready) {
  if (OnTimerAction.HasSubscribers()) OnTimerAction.Invoke(remaining, ready);
}

engine::Routine RouletteController::UpdateTimer() {
  while (true) {
    const std::chrono::seconds remaining = Remaining();
    // Once set, the flag outlasts a clock that is turned back: the remaining time may grow
    // positive again, yet the wheel stays ready until a spin or Init.
    if (remaining.count() <= 0) _roulettePrepare = true;
    Report(remaining, _roulettePrepare);
    co_await engine::SecondsRealtime(TimerPeriod);
  }
}

}  // namespace game
