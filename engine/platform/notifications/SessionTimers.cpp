/*
 * Builds and runs the systemd command lines that arm and stop reminder timers. The notification's
 * id fixes the unit name, so Disarm can find a timer that an earlier run of the game armed.
 */
#include "engine/platform/notifications/SessionTimers.h"

#include <algorithm>

#include "engine/platform/DeviceServices.h"

namespace engine {

std::string EscapeForServiceManager(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    escaped += c;
    if (c == '$') escaped += '$';
  }
  return escaped;
}

SessionTimers::SessionTimers(ProgramRunner run, std::filesystem::path lockFile)
    : _run(std::move(run)), _lockFile(std::move(lockFile)) {}

bool SessionTimers::Probe() {
  const std::optional<int> code = _run({"systemctl", "--user", "show-environment"});
  return code && *code == 0;
}

std::string SessionTimers::UnitName(int id) { return "bladeisle-reminder-" + std::to_string(id); }

std::vector<std::string> SessionTimers::ArmCommand(const LocalNotification& notification, int64_t now) const {
  const int64_t next = notification.NextFireAfter(now);
  // Zero or less means there is no later firing, and the empty command tells Arm to start nothing.
  if (next <= 0) return {};
  std::vector<std::string> command = {
      "systemd-run",
      "--user",
      "--quiet",
      "--collect",
      "--unit=" + UnitName(notification.id),
      "--description=" + notification.title + " reminder",
      "--on-active=" + std::to_string(std::max<int64_t>(1, next - now)) + "s",
      "--timer-property=AccuracySec=1s",
  };
  // The first delay is relative: a firing at 1000 seen from 940 gives 60s, and one due now gives
  // 1s. The repeat then counts from the service's last activation.
  if (const int64_t repeat = notification.RepeatSeconds(); repeat > 0) {
    command.push_back("--on-unit-active=" + std::to_string(repeat) + "s");
  }
  // From here on the service manager reads the words as the command it runs later.
  const std::vector<std::string> fired = {
      "--",
      "flock",
      "--nonblock",
      "--conflict-exit-code",
      "0",
      _lockFile.string(),
      "notify-send",
      "--app-name=" + notification.title,
      "--",
      notification.title,
      notification.text,
  };
  // Only these words are escaped; a title "Win $5" arrives as "Win $$5" and is shown with one
  // dollar sign.
  for (const std::string& word : fired) command.push_back(EscapeForServiceManager(word));
  return command;
}

std::vector<std::string> SessionTimers::DisarmCommand(int id) { return {"systemctl", "--user", "stop", UnitName(id) + ".timer"}; }

bool SessionTimers::Arm(const LocalNotification& notification, int64_t now) {
  // The old timer goes first because systemd-run refuses a unit name that is still in use.
  Disarm(notification.id);
  const std::vector<std::string> command = ArmCommand(notification, now);
  if (command.empty()) return true;
  const std::optional<int> code = _run(command);
  return code && *code == 0;
}

// The result is ignored because stopping a timer that does not exist fails, and that is the usual
// case on a first Arm.
void SessionTimers::Disarm(int id) { _run(DisarmCommand(id)); }

}  // namespace engine
