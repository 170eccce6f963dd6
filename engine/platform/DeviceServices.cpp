/*
 * Keeps a list of scheduled notifications, delivers the due ones as frames pass, and plays
 * vibrations on a rumble motor. The constructor loads the list from disk; Schedule, Cancel,
 * CancelAll and each round of deliveries in Update change it in memory and then write the whole
 * list back through Save. A backend, when set, is told of the same changes so that it can fire
 * reminders itself. Notifications run on the replaceable clock in _now, while vibration patterns
 * run on the engine's real time, so setting one clock does not disturb the other.
 */
#include "engine/platform/DeviceServices.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AtomicFile.h"
#include "engine/platform/DataDirectory.h"
#include "engine/time/Time.h"

namespace engine {

// The member names are the JSON keys in the saved file, so renaming a member loses its value from
// existing files. A key missing from the file keeps the struct's default, which lets a file
// written before a member was added still load.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LocalNotification, id, title, text, channel, smallIcon, largeIcon, number,
                                                autoCancel, fireTime, repeatHours)

namespace {

// The file's name before reminders went to the desktop; a schedule kept there is taken over.
const char* const OldFileName = "notifications.json";

int64_t WallClock() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Seconds the local zone is ahead of UTC at that moment.
int64_t LocalOffset(int64_t utc) {
  const auto time = static_cast<std::time_t>(utc);
  std::tm local{};
  // A moment the C library cannot convert is treated as UTC.
  if (!localtime_r(&time, &local)) return 0;
  return local.tm_gmtoff;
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
  // Reached only by a value outside the enum, such as a cast integer.
  return "?";
}

}  // namespace

int64_t LocalNotification::RepeatSeconds() const {
  // Rounds to whole seconds: 0.5 hours gives 1800, while 0.0001 hours (0.36 s) gives 0 and so
  // counts as one-time. A negative interval also becomes 0.
  return std::max<int64_t>(0, static_cast<int64_t>(std::llround(repeatHours * 3600)));
}

int64_t LocalNotification::NextFireAfter(int64_t now) const {
  if (fireTime > now) return fireTime;
  const int64_t interval = RepeatSeconds();
  if (interval <= 0) return 0;
  // Skips all missed repeats in one step and lands strictly after now. With fireTime 100, interval
  // 60 and now 250, 150 / 60 + 1 is 3, giving 280; with now exactly 220 it is also 280. The check
  // above keeps now - fireTime from being negative, so the division rounds down.
  return fireTime + ((now - fireTime) / interval + 1) * interval;
}

DeviceServices::DeviceServices() : _now(WallClock) {
  // Without a data directory _file stays empty, which turns Load and Save into no-ops: the
  // schedule then lives in memory only.
  if (!DataDirectory::Path().empty()) {
    _file = DataDirectory::Path() / RemindersFileName;
    const std::filesystem::path old = DataDirectory::Path() / OldFileName;
    std::error_code error;
    // The old file is moved only when the new one does not exist, so a current schedule is not
    // replaced by an older one. The error_code overloads keep a file system failure from throwing
    // out of the constructor.
    if (!std::filesystem::exists(_file, error) && std::filesystem::exists(old, error)) {
      std::filesystem::rename(old, _file, error);
    }
  }
  Load();
}

DeviceServices::~DeviceServices() {
  if (_motor) _motor->Rumble(0);
}

int64_t DeviceServices::LocalNow() const {
  const int64_t utc = _now();
  return utc + LocalOffset(utc);
}

// The offset is taken at the moment itself, so a time across a daylight-saving change lands right.
int64_t DeviceServices::LocalToUtc(int64_t local) {
  // The first offset is looked up as if the local time were UTC and may come from the wrong side
  // of a change. Take a zone going from +3600 to +7200 at UTC 3600: local 5400 first finds 7200
  // and guesses -1800; the offset there is 3600, so the result is 1800.
  const int64_t guess = local - LocalOffset(local);
  return local - LocalOffset(guess);
}

void DeviceServices::SetNotificationBackend(std::unique_ptr<NotificationBackend> backend) {
  _backend = std::move(backend);
  if (!_backend) return;
  for (const LocalNotification& notification : _scheduled) _backend->HandOver(notification, _now());
}

DeviceServices& DeviceServices::Instance() { return Engine::Current().System<DeviceServices>(); }

void DeviceServices::RegisterChannel(NotificationChannel channel) {
  // Registering a known id replaces the earlier channel. Changing the vector invalidates pointers
  // that FindChannel gave out before.
  std::erase_if(_channels, [&](const NotificationChannel& known) { return known.id == channel.id; });
  _channels.push_back(std::move(channel));
}

const NotificationChannel* DeviceServices::FindChannel(const std::string& id) const {
  auto it = std::find_if(_channels.begin(), _channels.end(), [&](const NotificationChannel& c) { return c.id == id; });
  return it == _channels.end() ? nullptr : &*it;
}

void DeviceServices::Schedule(LocalNotification notification) {
  // An unknown channel only earns a warning; the notification is scheduled all the same.
  if (!notification.channel.empty() && !FindChannel(notification.channel)) {
    Log::Warning("Notification " + std::to_string(notification.id) + " uses the unregistered channel \"" + notification.channel +
                 "\"");
  }
  std::erase_if(_scheduled, [&](const LocalNotification& known) { return known.id == notification.id; });
  // Must come before the move below, which empties the notification's strings.
  if (_backend) _backend->HandOver(notification, _now());
  _scheduled.push_back(std::move(notification));
  Save();
}

void DeviceServices::Cancel(int id) {
  // The backend is told even when the id is not in the list; the file is rewritten only when an
  // entry was removed.
  if (_backend) _backend->TakeBack(id);
  if (std::erase_if(_scheduled, [id](const LocalNotification& known) { return known.id == id; }) > 0) Save();
}

void DeviceServices::CancelAll() {
  if (_backend) {
    // The ids come from the list, so this has to run before it is cleared.
    for (const LocalNotification& notification : _scheduled) _backend->TakeBack(notification.id);
    _backend->CloseShown();
  }
  _scheduled.clear();
  Save();
}

// An empty function brings back the system clock, so _now can be called at any time.
void DeviceServices::SetClock(std::function<int64_t()> now) { _now = now ? std::move(now) : WallClock; }

void DeviceServices::SetRumbleMotor(RumbleMotor* motor) {
  // The old motor is stopped while it can still be reached. Setting the same motor again leaves
  // its rumble running.
  if (_motor && _motor != motor) _motor->Rumble(0);
  _motor = motor;
}

void DeviceServices::Vibrate(int64_t milliseconds) {
  ++_vibrations;
  // Drops a running pattern, whose next step would otherwise override this vibration.
  _pattern.clear();
  Log::Debug("Vibrate " + std::to_string(milliseconds) + " ms");
  // A negative duration becomes 0, which stops the motor; the upper bound also makes the cast to
  // int lossless.
  if (HasVibrator()) _motor->Rumble(static_cast<int>(std::clamp<int64_t>(milliseconds, 0, 60'000)));
}

void DeviceServices::Vibrate(const std::vector<int64_t>& pattern, int repeat) {
  ++_vibrations;
  Log::Debug("Vibrate a pattern of " + std::to_string(pattern.size()) + " steps, repeat from " + std::to_string(repeat));
  _pattern = pattern;
  // An index outside the pattern plays it once; so does a looped part without any time in it,
  // which would otherwise loop forever within one frame.
  _patternRepeat = repeat >= 0 && static_cast<size_t>(repeat) < pattern.size() ? repeat : -1;
  // For example {0, 100, 0, 0} with repeat 2 would loop over two empty steps, so it plays once.
  if (_patternRepeat >= 0 &&
      std::all_of(pattern.begin() + _patternRepeat, pattern.end(), [](int64_t step) { return step <= 0; })) {
    _patternRepeat = -1;
  }
  _patternStep = 0;
  // The step "before the first" ends now, so the call below starts step 0 at once instead of in
  // the next frame.
  _patternStepEnd = Time::RealtimeSinceStartup();
  StepPattern();
}

// Even steps are pauses and odd ones run the motor, each for its duration in milliseconds.
void DeviceServices::StepPattern() {
  const double now = Time::RealtimeSinceStartup();
  // Loops so that a long frame catches up on every step that has ended. {0, 100, 50, 200} started
  // at 10.0 passes the empty pause at once, runs the motor until 10.1, pauses until 10.15 and runs
  // it again until 10.35.
  while (!_pattern.empty() && now >= _patternStepEnd) {
    if (_patternStep >= _pattern.size()) {
      if (_patternRepeat < 0) {
        _pattern.clear();
        break;
      }
      _patternStep = static_cast<size_t>(_patternRepeat);
    }
    const int64_t duration = std::max<int64_t>(0, _pattern[_patternStep]);
    const bool on = _patternStep % 2 == 1;
    if (HasVibrator()) _motor->Rumble(on ? static_cast<int>(std::min<int64_t>(duration, 60'000)) : 0);
    // Added to the planned end rather than to now, so late frames do not add up to a drift.
    _patternStepEnd += static_cast<double>(duration) / 1000.0;
    ++_patternStep;
  }
}

void DeviceServices::TriggerHaptic(Haptic kind) {
  ++_vibrations;
  Log::Debug(std::string("Haptic ") + HapticName(kind));
}

void DeviceServices::CancelVibration() {
  _pattern.clear();
  if (_motor) _motor->Rumble(0);
  Log::Debug("Vibration cancelled");
}

void DeviceServices::ShowToast(const std::string& text) {
  if (_toastHook) {
    _toastHook(text);
    return;
  }
  Log::Info("Toast: " + text);
}

void DeviceServices::Update() {
  if (!_pattern.empty()) StepPattern();
  if (_scheduled.empty()) return;
  // Read once, so that delivery, the next repeat and the removal below all judge by the same
  // moment.
  const int64_t now = _now();
  bool changed = false;
  for (LocalNotification& notification : _scheduled) {
    if (notification.fireTime > now) continue;
    Deliver(notification, now);
    changed = true;
  }
  if (!changed) return;
  // Repeating notifications were moved strictly past now by Deliver, so only one-time ones match
  // here.
  std::erase_if(_scheduled, [now](const LocalNotification& n) { return n.fireTime <= now; });
  Save();
}

// A repeating notification moves on to its next time after now (one delivery for the times it
// missed while the game was closed); a one-time one keeps its past time and is dropped.
void DeviceServices::Deliver(LocalNotification& notification, int64_t now) {
  ++_delivered;
  Log::Info("Notification [" + notification.channel + "] " + notification.title + ": " + notification.text);
  // Shown before the fire time moves on, so the backend sees the time that came due.
  if (_backend) _backend->Show(notification);
  if (notification.RepeatSeconds() <= 0) return;
  notification.fireTime = notification.NextFireAfter(now);
}

void DeviceServices::Load() {
  if (_file.empty()) return;
  const std::optional<std::string> text = ReadWholeFile(_file);
  if (!text) return;
  try {
    // A missing "notifications" key or a single entry of the wrong type throws as well, so the
    // whole file then counts as damaged.
    _scheduled = nlohmann::json::parse(*text).at("notifications").get<std::vector<LocalNotification>>();
  } catch (const nlohmann::json::exception& error) {
    _scheduled.clear();
    // Set aside so that the next Save does not replace the damaged file's contents.
    const std::filesystem::path kept = SetAsideDamagedFile(_file);
    Log::Error(_file.string() + ": damaged notifications (" + error.what() + "); kept as " + kept.string());
  }
}

void DeviceServices::Save() const {
  if (_file.empty()) return;
  const nlohmann::json document = {{"notifications", _scheduled}};
  std::string error;
  // A failed write is only logged; the list stays in memory, and the next Save writes it in full.
  if (!WriteFileAtomically(_file, document.dump(2), &error)) Log::Error("notifications not saved: " + error);
}

}  // namespace engine
