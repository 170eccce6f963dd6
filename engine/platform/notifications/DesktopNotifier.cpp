/*
 * Turns the game's reminder calls into jobs for one background thread, which alone talks to
 * libnotify and the session manager. Public methods queue a closure under the mutex and return;
 * Worker::Run probes both services first, then runs the jobs in the order they came. The worker
 * state is shared between the notifier and the thread, so the destructor can stop waiting for a
 * stuck call without freeing what the thread still uses. A lock file held by the notifier keeps
 * handed-over timers quiet while the game runs.
 */
#include "engine/platform/notifications/DesktopNotifier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <libnotify/notify.h>

#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/notifications/SessionTimers.h"

namespace engine {

namespace {

// Kept so CloseShown can withdraw them; older ones are let go (the desktop keeps showing them).
constexpr size_t ShownKept = 8;
// How long the game's shutdown waits for a worker that is still talking to the bus.
constexpr auto ShutdownWait = std::chrono::milliseconds(2500);

// Without an address or the user's bus socket GLib would try to start a bus of its own.
bool SessionBusAddressKnown() {
  // A set address is taken as it stands, without a check that anything listens there; the call in
  // ProbeNotificationService finds that out.
  if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address) return true;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::error_code error;
  return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", error);
}

// Takes ownership of the error: the text is copied out before the error is freed, so callers must
// not touch it afterwards.
std::string TakeMessage(GError* error) {
  std::string message = error ? error->message : "unknown error";
  if (error) g_error_free(error);
  return message;
}

// Empty when the notification service answered within the deadline, else why not.
std::string ProbeNotificationService() {
  if (!SessionBusAddressKnown()) return "no session bus";
  GError* error = nullptr;
  GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
  if (!bus) return "session bus: " + TakeMessage(error);
  // The shared connection would otherwise end the whole game if the bus went away.
  g_dbus_connection_set_exit_on_close(bus, FALSE);
  // Any valid reply proves that the service is there, so its four strings are dropped unread. The
  // deadline keeps a hung service from holding up the jobs queued behind the probe.
  GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                                "org.freedesktop.Notifications", "GetServerInformation", nullptr,
                                                G_VARIANT_TYPE("(ssss)"), G_DBUS_CALL_FLAGS_NONE,
                                                DesktopNotifier::BusTimeoutMilliseconds, nullptr, &error);
  g_object_unref(bus);
  if (!reply) return "no notification service: " + TakeMessage(error);
  g_variant_unref(reply);
  return {};
}

}  // namespace

struct DesktopNotifier::Worker {
  Worker(std::string name, ProgramRunner run, std::filesystem::path lockFile)
      : appName(std::move(name)), timers(std::move(run), std::move(lockFile)) {}

  // ---- Shared with the game's thread, under the mutex ----
  std::mutex mutex;
  std::condition_variable wake;
  // Signalled for three things its waiters check for themselves: the probe is over, the queue has
  // run dry, the worker has finished.
  std::condition_variable idle;
  std::deque<std::function<void()>> jobs;
  bool probed = false;
  bool busy = false;
  bool stopping = false;
  bool finished = false;
  // Atomic because the game's thread reads both flags through the Available methods without taking
  // the mutex.
  std::atomic<bool> desktop{false};
  std::atomic<bool> sessionTimers{false};

  // ---- The worker's own ----
  std::string appName;
  SessionTimers timers;
  std::vector<NotifyNotification*> shown;

  void Run();
  void Probe();
  void Show(const std::string& title, const std::string& text);
  void CloseShown();
  void Release();
};

// The thread's whole life. The mutex is held only to look at the queue and the flags, not during a
// probe, a job or the release, so Enqueue on the game's thread does not wait for the bus.
void DesktopNotifier::Worker::Run() {
  Probe();
  std::unique_lock lock(mutex);
  probed = true;
  idle.notify_all();
  while (true) {
    wake.wait(lock, [&] { return stopping || !jobs.empty(); });
    // Stopping alone does not end the loop: reminders handed over just before shutdown are still
    // armed.
    if (jobs.empty()) break;  // stopping, and everything asked was done
    std::function<void()> job = std::move(jobs.front());
    jobs.pop_front();
    // Covers the gap in which the job has left the queue but is still running; without it Flush
    // would see an empty queue and return too early.
    busy = true;
    lock.unlock();
    job();
    lock.lock();
    busy = false;
    if (jobs.empty()) idle.notify_all();
  }
  lock.unlock();
  // Comes before finished is set, so a destructor that sees the flag knows libnotify is already
  // shut down.
  Release();
  lock.lock();
  finished = true;
  idle.notify_all();
}

void DesktopNotifier::Worker::Probe() {
  const std::string desktopProblem = ProbeNotificationService();
  // Show and Release both rely on this flag, so it becomes true only when libnotify really
  // initialised.
  if (desktopProblem.empty()) desktop = notify_init(appName.c_str());
  sessionTimers = timers.Probe();
  if (desktop && sessionTimers) return;
  const std::string timersProblem = "no systemd user session";
  if (!desktop && !sessionTimers) {
    Log::Info("Reminders unavailable: " + desktopProblem + "; " + timersProblem);
  } else if (!desktop) {
    Log::Info("Reminders only fire while the game is closed: " + desktopProblem);
  } else {
    Log::Info("Reminders only show while the game runs: " + timersProblem);
  }
}

void DesktopNotifier::Worker::Show(const std::string& title, const std::string& text) {
  if (!desktop) return;
  NotifyNotification* notification = notify_notification_new(title.c_str(), text.c_str(), nullptr);
  notify_notification_set_app_name(notification, appName.c_str());
  notify_notification_set_urgency(notification, NOTIFY_URGENCY_NORMAL);
  GError* error = nullptr;
  // A failed notification is released here and does not enter the shown list, so CloseShown
  // handles only those the service accepted.
  if (!notify_notification_show(notification, &error)) {
    Log::Warning("Reminder not shown: " + TakeMessage(error));
    g_object_unref(notification);
    return;
  }
  shown.push_back(notification);
  // With eight kept, the ninth makes the size 9 and the oldest is let go, which brings it back to
  // 8.
  if (shown.size() > ShownKept) {
    g_object_unref(shown.front());
    shown.erase(shown.begin());
  }
}

void DesktopNotifier::Worker::CloseShown() {
  for (NotifyNotification* notification : shown) {
    notify_notification_close(notification, nullptr);
    g_object_unref(notification);
  }
  shown.clear();
}

// Drops the references without closing, so reminders already on the desktop stay there after the
// game exits.
void DesktopNotifier::Worker::Release() {
  for (NotifyNotification* notification : shown) g_object_unref(notification);
  shown.clear();
  if (desktop) notify_uninit();
}

ProgramRunner DesktopNotifier::DefaultRunner() {
  return [](const std::vector<std::string>& argv) {
    return RunProgram(argv, std::chrono::milliseconds(ProgramTimeoutMilliseconds));
  };
}

// O_CLOEXEC matters for the lock: a flock belongs to the open file, so a child program that
// inherited the descriptor could keep it held after the game has closed its own.
DesktopNotifier::DesktopNotifier(std::string applicationName, std::filesystem::path lockFile, ProgramRunner run)
    : _worker(std::make_shared<Worker>(std::move(applicationName), std::move(run), lockFile)) {
  // Held for the game's lifetime and let go by the system even when the game dies.
  _lockFd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (_lockFd >= 0 && ::flock(_lockFd, LOCK_EX | LOCK_NB) != 0) {
    ::close(_lockFd);
    _lockFd = -1;  // another copy of the game holds it, which silences the timers just as well
  }
  // The thread shares the worker, so a worker left behind at shutdown never outlives its state.
  std::shared_ptr<Worker> worker = _worker;
  // Detached, not joined, because a join would have no time limit and the destructor must be able
  // to give up.
  std::thread([worker] { worker->Run(); }).detach();
}

DesktopNotifier::~DesktopNotifier() {
  {
    std::unique_lock lock(_worker->mutex);
    _worker->stopping = true;
    _worker->wake.notify_all();
    if (!_worker->idle.wait_for(lock, ShutdownWait, [&] { return _worker->finished; })) {
      Log::Warning("Reminders: the notification service did not answer; not waiting for it");
    }
  }
  // Closing the descriptor releases the lock, and from then on the session manager's timers may
  // show their reminders.
  if (_lockFd >= 0) ::close(_lockFd);
}

void DesktopNotifier::Show(const LocalNotification& notification) {
  // Title and text are copied because the job runs after this call has returned. The plain worker
  // pointer holds because jobs run only on the thread that shares ownership of the worker.
  Enqueue([worker = _worker.get(), title = notification.title, text = notification.text] { worker->Show(title, text); });
}

void DesktopNotifier::CloseShown() {
  Enqueue([worker = _worker.get()] { worker->CloseShown(); });
}

void DesktopNotifier::HandOver(const LocalNotification& notification, int64_t now) {
  Enqueue([worker = _worker.get(), notification, now] {
    // Tested inside the job, not before queueing: the probe may still be running when HandOver is
    // called, but it has ended by the time a job runs.
    if (!worker->sessionTimers) return;
    if (!worker->timers.Arm(notification, now)) {
      Log::Warning("Reminder " + std::to_string(notification.id) + " not handed to the session manager");
    }
  });
}

void DesktopNotifier::TakeBack(int id) {
  Enqueue([worker = _worker.get(), id] {
    if (worker->sessionTimers) worker->timers.Disarm(id);
  });
}

void DesktopNotifier::Enqueue(std::function<void()> job) {
  std::lock_guard lock(_worker->mutex);
  _worker->jobs.push_back(std::move(job));
  _worker->wake.notify_all();
}

bool DesktopNotifier::Flush(std::chrono::milliseconds timeout) {
  std::unique_lock lock(_worker->mutex);
  // Waiting for probed as well keeps a Flush right after construction, when the queue is still
  // empty, from returning before the availability flags are settled.
  return _worker->idle.wait_for(lock, timeout, [&] { return _worker->jobs.empty() && !_worker->busy && _worker->probed; });
}

bool DesktopNotifier::DesktopAvailable() const { return _worker->desktop; }
bool DesktopNotifier::SessionTimersAvailable() const { return _worker->sessionTimers; }

}  // namespace engine
