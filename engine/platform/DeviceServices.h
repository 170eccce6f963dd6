#pragma once
// The phone's services on the desktop: local notifications (kept in "reminders.json" in the data
// directory, delivered once their time comes while the game runs, through a notification backend
// when one is set and always as a log line), the vibrator (a gamepad's rumble when a rumble motor
// is set, else debug lines), haptics (debug lines and a counter), the native toast (a hook the UI
// sets) and the wall clock.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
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
  bool bypassDoNotDisturb = false;
  bool lights = false;
  bool vibration = false;
  int lockScreenVisibility = 0;  // the platform's default
};

struct LocalNotification {
  int id = 0;
  std::string title;
  std::string text;
  std::string channel;
  std::string smallIcon;
  std::string largeIcon;
  int number = 0;           // the badge count
  bool autoCancel = false;  // dismissed when tapped
  int64_t fireTime = 0;     // seconds since 1970 (UTC)
  double repeatHours = 0;   // 0: fires once

  // The repeat interval in whole seconds; 0 for a one-time notification.
  int64_t RepeatSeconds() const;
  // The first firing after `now`: the fire time itself, or the next repeat; 0 when a one-time
  // notification's time has passed.
  int64_t NextFireAfter(int64_t now) const;
};

// Where notifications leave the game. Calls come on the main thread and must not block it.
class NotificationBackend {
 public:
  virtual ~NotificationBackend() = default;
  // Shows a due notification now.
  virtual void Show(const LocalNotification& notification) = 0;
  // Withdraws what Show put up.
  virtual void CloseShown() = 0;
  // Has a session service fire the notification at its time (and repeat) while the game is
  // closed, replacing an earlier hand-over of the same id.
  virtual void HandOver(const LocalNotification& notification, int64_t now) = 0;
  // Cancels a hand-over of that id.
  virtual void TakeBack(int id) = 0;
};

// A rumble motor: a connected gamepad's, for the desktop's vibrator.
class RumbleMotor {
 public:
  virtual ~RumbleMotor() = default;
  virtual bool Connected() const = 0;
  // Runs the motor at full strength for `milliseconds`; 0 stops it.
  virtual void Rumble(int milliseconds) = 0;
};

enum class Haptic { Default, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };

class DeviceServices final : public EngineSystem {
 public:
  static constexpr const char* RemindersFileName = "reminders.json";

  // Reads the scheduled notifications from the data directory.
  DeviceServices();
  ~DeviceServices() override;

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
  // The wall clock (seconds since 1970, UTC); tests replace it.
  void SetClock(std::function<int64_t()> now);
  int64_t Now() const { return _now(); }
  // The same moment on the device's local clock: UTC plus the local zone's offset.
  int64_t LocalNow() const;
  // A local-clock time back on the UTC clock.
  static int64_t LocalToUtc(int64_t local);
  // Takes over showing and handing over notifications; the ones already scheduled are handed over
  // again (a session service may have lost them with a restart). Null: log lines only.
  void SetNotificationBackend(std::unique_ptr<NotificationBackend> backend);

  // ---- Vibration and haptics ----
  // The motor outlives its use here or is taken away first (the desktop's input owns it).
  void SetRumbleMotor(RumbleMotor* motor);
  bool HasVibrator() const { return _motor && _motor->Connected(); }
  void Vibrate(int64_t milliseconds = 400);
  // Android's form: off and on durations in turn, starting with a pause; `repeat` is the index to
  // loop from, -1 for once.
  void Vibrate(const std::vector<int64_t>& pattern, int repeat);
  void TriggerHaptic(Haptic kind);
  void CancelVibration();
  int VibrationCount() const { return _vibrations; }

  // ---- Native toast ----
  // The UI shows toasts through this hook; without one a toast is a log line.
  void SetToastHook(std::function<void(const std::string&)> hook) { _toastHook = std::move(hook); }
  void ShowToast(const std::string& text);

  // Delivers every notification whose time has come and steps a vibration pattern.
  void Update() override;

 private:
  void Load();
  void Save() const;
  void Deliver(LocalNotification& notification, int64_t now);
  void StepPattern();

  std::filesystem::path _file;
  std::vector<NotificationChannel> _channels;
  std::vector<LocalNotification> _scheduled;
  std::function<int64_t()> _now;
  std::function<void(const std::string&)> _toastHook;
  std::unique_ptr<NotificationBackend> _backend;
  RumbleMotor* _motor = nullptr;
  // A vibration pattern under way: the durations, the step playing and when it ends (real time).
  std::vector<int64_t> _pattern;
  int _patternRepeat = -1;
  size_t _patternStep = 0;
  double _patternStepEnd = 0;
  int _delivered = 0;
  int _vibrations = 0;
};

}  // namespace engine
