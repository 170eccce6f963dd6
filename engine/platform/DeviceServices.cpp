#include "engine/platform/DeviceServices.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"

namespace engine {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalNotification, id, title, text, channel, smallIcon, largeIcon,
                                                fireTime, repeatHours)

namespace {

const char* const FileName = "notifications.json";

int64_t WallClock() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const char* HapticName(Haptic kind) {
  switch (kind) {
    case Haptic::Default: return "default";
    case Haptic::Selection: return "selection";
    case Haptic::Success: return "success";
    case Haptic::Warning: return "warning";
    case Haptic::Failure: return "failure";
    case Haptic::LightImpact: return "light impact";
    case Haptic::MediumImpact: return "medium impact";
    case Haptic::HeavyImpact: return "heavy impact";
  }
  return "?";
}

}  // namespace

DeviceServices::DeviceServices() : _now(WallClock) {
  if (!DataDirectory::Path().empty()) _file = DataDirectory::Path() / FileName;
  Load();
}

DeviceServices& DeviceServices::Instance() { return Engine::Current().System<DeviceServices>(); }

void DeviceServices::RegisterChannel(NotificationChannel channel) {
  std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
  _channels.push_back(std::move(channel));
}

const NotificationChannel* DeviceServices::FindChannel(const std::string& id) const {
  auto it = std::find_if(_channels.begin(), _channels.end(), [&](const NotificationChannel& c) { return c.id == id; });
  return it == _channels.end() ? nullptr : &*it;
}

void DeviceServices::Schedule(LocalNotification notification) {
  if (!notification.channel.empty() && !FindChannel(notification.channel)) {
    Log::Warning("Notification " + std::to_string(notification.id) + " uses the unregistered channel \"" +
                 notification.channel + "\"");
  }
  std::erase_if(_scheduled, [&](const LocalNotification& known) { return known.id == notification.id; });
  _scheduled.push_back(std::move(notification));
  Save();
}

void DeviceServices::Cancel(int id) {
  if (std::erase_if(_scheduled, [id](const LocalNotification& known) { return known.id == id; }) > 0) Save();
}

void DeviceServices::CancelAll() {
  _scheduled.clear();
  Save();
}

void DeviceServices::SetClock(std::function<int64_t()> now) { _now = now ? std::move(now) : WallClock; }

void DeviceServices::Vibrate(int64_t milliseconds) {
  ++_vibrations;
  Log::Debug("Vibrate " + std::to_string(milliseconds) + " ms");
}

void DeviceServices::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  ++_vibrations;
  Log::Debug("Vibrate a pattern of " + std::to_string(pattern.size()) + " steps, repeat from " + std::to_string(repeat));
}

void DeviceServices::TriggerHaptic(Haptic kind) {
  ++_vibrations;
  Log::Debug(std::string("Haptic ") + HapticName(kind));
}

void DeviceServices::CancelVibration() { Log::Debug("Vibration cancelled"); }

void DeviceServices::ShowToast(const std::string& text) {
  if (_toastHook) {
    _toastHook(text);
    return;
  }
  Log::Info("Toast: " + text);
}

void DeviceServices::Update() {
  if (_scheduled.empty()) return;
  const int64_t now = _now();
  bool changed = false;
  for (LocalNotification& notification : _scheduled) {
    if (notification.fireTime > now) continue;
    Deliver(notification, now);
    changed = true;
  }
  if (!changed) return;
  std::erase_if(_scheduled, [now](const LocalNotification& n) { return n.fireTime <= now; });
  Save();
}

// A repeating notification moves on to its next time after now (one delivery for the times it
// missed while the game was closed); a one-time one keeps its past time and is dropped.
void DeviceServices::Deliver(LocalNotification& notification, int64_t now) {
  ++_delivered;
  Log::Info("Notification [" + notification.channel + "] " + notification.title + ": " + notification.text);
  const auto interval = static_cast<int64_t>(std::llround(notification.repeatHours * 3600));
  if (interval <= 0) return;
  notification.fireTime += ((now - notification.fireTime) / interval + 1) * interval;
}

void DeviceServices::Load() {
  if (_file.empty()) return;
  const std::optional<std::string> text = ReadWholeFile(_file);
  if (!text) return;
  try {
    _scheduled = nlohmann::json::parse(*text).at("notifications").get<std::vector<LocalNotification>>();
  } catch (const nlohmann::json::exception& error) {
    _scheduled.clear();
    const std::filesystem::path kept = SetAsideDamagedFile(_file);
    Log::Error(_file.string() + ": damaged notifications (" + error.what() + "); kept as " + kept.string());
  }
}

void DeviceServices::Save() const {
  if (_file.empty()) return;
  const nlohmann::json document = {{"notifications", _scheduled}};
  std::string error;
  if (!WriteFileAtomically(_file, document.dump(2), &error)) Log::Error("notifications not saved: " + error);
}

}  // namespace engine
