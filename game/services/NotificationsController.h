#pragma once
// The game's local notifications: its one channel, and the reminder that the prize wheel has
// reopened (the wheel is the only caller). The device services keep and deliver them.

#include <cstdint>
#include <string>

#include "game/core/Singleton.h"

namespace game {

class NotificationsController final : public Singleton<NotificationsController> {
 public:
  static constexpr const char* ANDROID_CHANNEL_ID = "arena_reminders";
  // The one reminder the game keeps; scheduling again replaces it.
  static constexpr int ReminderId = 1;

  // Cancels every notification the game has scheduled or shown.
  void DeleteAllNotification();
  // Schedules the reminder: the product name as title, the localised `message` as text, first at
  // `expectedBonusTime` (local-clock seconds since 1970), then every `repeat` hours.
  void UpdatePlan(int64_t expectedBonusTime, const std::string& message, float repeat, const std::string& smallIcon,
                  const std::string& largeIcon);

 protected:
  // The channel is registered when the controller is created, so a reminder scheduled in the
  // same frame already finds it.
  void Awake() override;
};

}  // namespace game
