#pragma once
// Reminders that fire while the game is closed: each is handed to the user's session manager
// (systemd --user) as a transient timer that runs notify-send at the reminder's time and then at
// its repeat interval. The timer skips its notification while the game runs and holds the lock
// file, because the game then shows the reminder itself.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/notifications/ProgramRunner.h"

namespace engine {

struct LocalNotification;

class SessionTimers {
 public:
  SessionTimers(ProgramRunner run, std::filesystem::path lockFile);

  // True when the session manager answers.
  bool Probe();
  // Replaces the timer of the notification's id with one for its next firing after `now`; a
  // one-time notification whose time has passed gets none.
  bool Arm(const LocalNotification& notification, int64_t now);
  void Disarm(int id);

  // The command lines, for what they pass on (tests look at them).
  static std::string UnitName(int id);
  std::vector<std::string> ArmCommand(const LocalNotification& notification, int64_t now) const;
  static std::vector<std::string> DisarmCommand(int id);

 private:
  ProgramRunner _run;
  std::filesystem::path _lockFile;
};

// The service manager expands "$NAME" in a command's arguments; "$$" stands for one "$".
std::string EscapeForServiceManager(const std::string& text);

}  // namespace engine
