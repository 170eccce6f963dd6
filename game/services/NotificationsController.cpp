/*
 * Turns the game's reminder into calls on the engine's device services: Awake registers the
 * channel, and UpdatePlan fills a notification that names this channel and hands it over.
 */
#include "game/services/NotificationsController.h"

#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "game/localization/DLocalizationManager.h"

namespace game {

void NotificationsController::Awake() {
  engine::NotificationChannel channel;
  channel.id = ANDROID_CHANNEL_ID;
  channel.name = "Default Channel";
  channel.description = "Generic Notifications";
  channel.importance = 4;
  channel.showBadge = true;
  engine::DeviceServices::Instance().RegisterChannel(std::move(channel));
}

void NotificationsController::DeleteAllNotification() { engine::DeviceServices::Instance().CancelAll(); }

void NotificationsController::UpdatePlan(int64_t expectedBonusTime, const std::string& message, float repeat,
                                         const std::string& smallIcon, const std::string& largeIcon) {
  engine::DeviceServices& services = engine::DeviceServices::Instance();
  engine::LocalNotification reminder;
  reminder.id = ReminderId;
  reminder.title = engine::Application::ProductName();
  // Localised now: the reminder keeps the language it was scheduled in.
  reminder.text = DLocalizationManager::Instance().GetLocalText(message);
  // Has to match the id registered in Awake; both read the same constant.
  reminder.channel = ANDROID_CHANNEL_ID;
  reminder.smallIcon = smallIcon;
  reminder.largeIcon = largeIcon;
  reminder.number = 1;
  reminder.autoCancel = true;
  // The caller counts in local-clock seconds while the notification fires by UTC, so the offset
  // comes off here: on a clock two hours ahead, 7200 becomes 0.
  reminder.fireTime = services.LocalToUtc(expectedBonusTime);
  reminder.repeatHours = repeat;
  services.Schedule(std::move(reminder));
}

}  // namespace game
