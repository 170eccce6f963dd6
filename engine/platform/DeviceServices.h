#pragma once
// Local stand-ins for the phone's services: local notifications (kept in a JSON file in the data
// directory and "delivered" as a log line once their time comes while the game runs), the
// vibrator and haptics (debug log lines and a counter), and the native toast (a hook the UI sets).

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"

namespace engine {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // the platform's scale: 4 is high
  bool showBadge = true;
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  std::string channel;
  std::string smallIcon;
  std::string largeIcon;
  int64_t fireTime = 0;   // seconds since 1970 (UTC)
  double repeatHours = 0;  // 0: fires once
};

enum class Haptic { Default, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class DeviceServices final : public EngineSystem {
 public:
  // Reads the scheduled notifications from the data directory.
  DeviceServices();

  static DeviceServices& Instance();

  // ---- Notifications ----
  void RegisterChannel(NotificationChannel channel);
  const NotificationChannel* FindChannel(const std::string& id) const;
  // Replaces a scheduled notification with the same id; written to disk at once.
  void Schedule(LocalNotification notification);
  void Cancel(int id);
  void CancelAll();
  const std::vector<LocalNotification>& Scheduled() const { return _scheduled; }
  int DeliveredCount() const { return _delivered; }
  // The wall clock (seconds since 1970); tests replace it.
  void SetClock(std::function<int64_t()> now);

  // ---- Vibration and haptics (no motor on the desktop: each call is a debug line) ----
  bool HasVibrator() const { return false; }
  void Vibrate(int64_t milliseconds = 400);
  void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  void TriggerHaptic(Haptic kind);
  void CancelVibration();
  int VibrationCount() const { return _vibrations; }

  // ---- Native toast ----
  // The UI shows toasts through this hook; without one a toast is a log line.
  void SetToastHook(std::function<void(const std::string&)> hook) { _toastHook = std::move(hook); }
  void ShowToast(const std::string& text);

  // Delivers every notification whose time has come.
  void Update() override;

 private:
  void Load();
  void Save() const;
  void Deliver(LocalNotification& notification, int64_t now);

  std::filesystem::path _file;
  std::vector<NotificationChannel> _channels;
  std::vector<LocalNotification> _scheduled;
  std::function<int64_t()> _now;
  std::function<void(const std::string&)> _toastHook;
  int _delivered = 0;
  int _vibrations = 0;
};

}  // namespace engine
