#pragma once
// The desktop's notification service behind the engine's device services: due reminders go to the
// freedesktop notification service on the session bus (through libnotify), and each scheduled one
// is also handed to the session manager so it fires while the game is closed (see SessionTimers).
//
// Nothing here blocks the game: the bus and the session manager are only ever talked to on one
// worker thread, in order, every call with a deadline. When neither answers the game logs one
// line and carries on without them.

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/DeviceServices.h"
#include "engine/platform/notifications/ProgramRunner.h"

namespace engine {

class DesktopNotifier final : public NotificationBackend {
 public:
  // Seconds the notification service gets to answer the first call.
  static constexpr int BusTimeoutMilliseconds = 2000;
  static constexpr int ProgramTimeoutMilliseconds = 5000;

  // `lockFile` is held while the game runs, so a handed-over reminder stays quiet meanwhile;
  // `run` starts the session manager's commands (tests record them).
  DesktopNotifier(std::string applicationName, std::filesystem::path lockFile, ProgramRunner run = DefaultRunner());
  ~DesktopNotifier() override;

  void Show(const LocalNotification& notification) override;
  void CloseShown() override;
  void HandOver(const LocalNotification& notification, int64_t now) override;
  void TakeBack(int id) override;

  // Waits until the worker has done everything asked of it so far, at most `timeout`; true when
  // it has. For tests and for an orderly shutdown.
  bool Flush(std::chrono::milliseconds timeout);
  // What the start-up probes found (false until they ran).
  bool DesktopAvailable() const;
  bool SessionTimersAvailable() const;

  static ProgramRunner DefaultRunner();

 private:
  struct Worker;
  void Enqueue(std::function<void()> job);

  std::shared_ptr<Worker> _worker;
  int _lockFd = -1;
};

}  // namespace engine
