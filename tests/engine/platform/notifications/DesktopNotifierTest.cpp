// The desktop notifier: one line and no hang without a session bus, and a real exchange with a
// notification service on a private session bus when dbus-daemon is installed.

#include "engine/platform/notifications/DesktopNotifier.h"

#include <fcntl.h>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Log.h"

namespace {

using namespace std::chrono_literals;
using Command = std::vector<std::string>;

// Puts an environment variable back as it was.
class ScopedEnv {
 public:
  // A null value removes the variable for the lifetime of the object; any other value replaces it.
  // The old value is copied before the change, because setenv and unsetenv may invalidate the
  // pointer getenv returned.
  ScopedEnv(const char* name, const char* value) : _name(name) {
    if (const char* old = std::getenv(name)) _old = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  ~ScopedEnv() { _old ? setenv(_name, _old->c_str(), 1) : unsetenv(_name); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* _name;
  // Empty means the variable did not exist, which the destructor restores by unsetting it, not by
  // setting it to "".
  std::optional<std::string> _old;
};

engine::LocalNotification Reminder() {
  engine::LocalNotification reminder;
  reminder.id = 1;
  reminder.title = "Blade Isle";
  reminder.text = "The prize wheel is ready";
  return reminder;
}

// The process id keeps test runs going on at the same time apart, and remove_all clears what an
// earlier process with the same id may have left behind.
std::filesystem::path TempDir(const char* name) {
  auto dir = std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

TEST(DesktopNotifierTest, WithoutABusOrASessionManagerItSaysSoOnceAndCarriesOn) {
  const std::filesystem::path dir = TempDir("bladeisle-nobus");
  // Both variables matter: with no address set, D-Bus clients commonly look for a socket named
  // "bus" in XDG_RUNTIME_DIR. Pointing that at a fresh empty directory keeps the real session bus
  // out of reach.
  ScopedEnv noAddress("DBUS_SESSION_BUS_ADDRESS", nullptr);
  ScopedEnv noRuntime("XDG_RUNTIME_DIR", dir.c_str());
  engine::LogCapture log;
  std::vector<Command> commands;
  {
    // The runner executes nothing: it records the command and returns exit code 1, so the session
    // manager's probe fails. The block ends the notifier before the log and the recorded commands
    // are checked.
    engine::DesktopNotifier notifier("Blade Isle", dir / "reminders.lock", [&](const Command& argv) {
      commands.push_back(argv);
      return std::optional<int>(1);
    });
    notifier.HandOver(Reminder(), 0);
    notifier.Show(Reminder());
    notifier.TakeBack(1);
    // The time limit turns a hang into a test failure, and the availability flags below are read
    // only after the flush has succeeded.
    ASSERT_TRUE(notifier.Flush(10s));
    EXPECT_FALSE(notifier.DesktopAvailable());
    EXPECT_FALSE(notifier.SessionTimersAvailable());
    // A flock lock belongs to the open file description, so opening the file a second time
    // conflicts even within one process, just as a timer's own process would. LOCK_NB makes the
    // attempt fail at once instead of waiting.
    const int other = ::open((dir / "reminders.lock").c_str(), O_RDWR);
    EXPECT_NE(::flock(other, LOCK_EX | LOCK_NB), 0) << "the running game holds the lock that quiets the timers";
    ::close(other);
  }
  EXPECT_EQ(log.Count("Reminders unavailable"), 1);
  EXPECT_TRUE(log.Contains("no session bus"));
  EXPECT_EQ(commands.size(), 1u) << "only the probe: nothing is handed to a session manager that is not there";
  std::filesystem::remove_all(dir);
}

// A stand-in for the desktop's notification service on the bus: it records what it is sent.
class NotificationService {
 public:
  // Returns once Run has finished its setup, or after ten seconds. Setup also counts as finished
  // when the connection failed, so a caller must check Owned() before relying on the service.
  explicit NotificationService(std::string address) : _address(std::move(address)) {
    // Started in the body, not in the initializer list, because Run uses the mutex, the condition
    // variable and the flags, which are declared after _thread and so are constructed later.
    _thread = std::thread([this] { Run(); });
    std::unique_lock lock(_mutex);
    // The predicate covers both a spurious wake-up and a thread that finished its setup before
    // this wait began.
    _ready.wait_for(lock, 10s, [&] { return _started; });
  }
  ~NotificationService() {
    if (_loop)
      g_main_context_invoke(
          _context,
          [](gpointer loop) {
            // Handed to the context that the loop runs on, so that a loop asleep in its poll is
            // woken to quit. G_SOURCE_REMOVE makes it run once.
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
          },
          _loop);
    // Run uses the members up to its last line, so they may not be destroyed before it returns;
    // destroying a thread that is still joinable would also terminate the program.
    _thread.join();
  }
  // Read without the lock: Run writes _owned before it sets _started under the mutex, and the
  // constructor waits for that flag under the same mutex.
  bool Owned() const { return _owned; }
  // Returns a copy made under the lock, since the bus thread may append while the test reads.
  std::vector<std::string> Calls() {
    std::lock_guard lock(_mutex);
    return _calls;
  }

 private:
  // GDBus checks incoming arguments against these signatures before it calls OnCall, so Answer can
  // unpack them without testing their types.
  static constexpr const char* Introspection =
      "<node><interface name='org.freedesktop.Notifications'>"
      "<method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/>"
      "<arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='s' direction='in'/>"
      "<arg type='as' direction='in'/><arg type='a{sv}' direction='in'/><arg type='i' direction='in'/>"
      "<arg type='u' direction='out'/></method>"
      "<method name='CloseNotification'><arg type='u' direction='in'/></method>"
      "<method name='GetCapabilities'><arg type='as' direction='out'/></method>"
      "<method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>"
      "<arg type='s' direction='out'/><arg type='s' direction='out'/></method>"
      "</interface></node>";

  // GDBus takes a plain function, so the object comes back through the user data pointer that Run
  // passed when registering.
  static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method, GVariant* parameters,
                     GDBusMethodInvocation* invocation, gpointer self) {
    static_cast<NotificationService*>(self)->Answer(method, parameters, invocation);
  }

  // Runs on the thread of Run, hence the lock shared with Calls(). Each branch replies exactly
  // once, because returning a value also gives up the invocation.
  void Answer(const std::string& method, GVariant* parameters, GDBusMethodInvocation* invocation) {
    std::lock_guard lock(_mutex);
    if (method == "Notify") {
      const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
      guint32 replaces = 0;
      // "&s" lends a pointer into the message instead of copying, so the strings are joined into a
      // std::string before the message can go away. The actions, hints and timeout, children 5 to
      // 7, are not read.
      g_variant_get_child(parameters, 0, "&s", &app);
      g_variant_get_child(parameters, 1, "u", &replaces);
      g_variant_get_child(parameters, 2, "&s", &icon);
      g_variant_get_child(parameters, 3, "&s", &summary);
      g_variant_get_child(parameters, 4, "&s", &body);
      _calls.push_back(std::string("notify ") + app + " | " + summary + " | " + body);
      // The service names the notification 7. The notifier has to remember this id and send it
      // back to close the notification, which the test sees as "close 7".
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", 7u));
    } else if (method == "CloseNotification") {
      guint32 id = 0;
      g_variant_get(parameters, "(u)", &id);
      _calls.push_back("close " + std::to_string(id));
      // A null value stands for an empty reply, matching a method declared without output
      // arguments.
      g_dbus_method_invocation_return_value(invocation, nullptr);
    } else if (method == "GetCapabilities") {
      // The "^as" format reads a C array of strings up to its null terminator.
      const gchar* capabilities[] = {"body", nullptr};
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", capabilities));
    } else {
      // What is left is GetServerInformation, the last method the interface declares; its four
      // strings are the name, vendor, version and specification version.
      g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "stand-in", "tests", "1", "1.2"));
    }
  }

  // Body of the service thread: connects, publishes the object, claims the name, reports that it
  // has started, then answers calls until the destructor stops the loop. Without a connection it
  // skips the publishing and the loop but still reports, so the constructor does not wait out its
  // ten seconds.
  void Run() {
    _context = g_main_context_new();
    // Must come before the object is registered: GDBus delivers method calls to the context that
    // was the thread's default at registration, and _loop runs this one.
    g_main_context_push_thread_default(_context);
    GError* error = nullptr;
    // A connection of its own by address, not the process-wide shared one. The message bus flag
    // makes it introduce itself to the daemon, which gives it a unique name.
    GDBusConnection* bus = g_dbus_connection_new_for_address_sync(_address.c_str(),
                                                                  static_cast<GDBusConnectionFlags>(
                                                                      G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                                                      G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                                                                  nullptr, nullptr, &error);
    GDBusNodeInfo* node = bus ? g_dbus_node_info_new_for_xml(Introspection, nullptr) : nullptr;
    if (bus) {
      static const GDBusInterfaceVTable vtable = {OnCall, nullptr, nullptr, {}};
      // The object is registered before the name is requested, so a client that finds the name
      // also finds the methods behind it.
      g_dbus_connection_register_object(bus, "/org/freedesktop/Notifications", node->interfaces[0], &vtable, this, nullptr,
                                        nullptr);
      GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                                    "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u),
                                                    G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
      if (reply) {
        guint32 result = 0;
        g_variant_get(reply, "(u)", &result);
        // Only the answer 1, primary owner of the name, counts; a failed call leaves the flag
        // false.
        _owned = result == 1;
        g_variant_unref(reply);
      }
    }
    if (error) g_error_free(error);
    _loop = g_main_loop_new(_context, FALSE);
    {
      std::lock_guard lock(_mutex);
      // Set under the mutex and after _owned and _loop, so whoever sees the flag also sees those
      // two.
      _started = true;
    }
    _ready.notify_all();
    if (bus) g_main_loop_run(_loop);
    g_main_loop_unref(_loop);
    if (node) g_dbus_node_info_unref(node);
    if (bus) {
      g_dbus_connection_close_sync(bus, nullptr, nullptr);
      g_object_unref(bus);
    }
    g_main_context_pop_thread_default(_context);
    g_main_context_unref(_context);
  }

  std::string _address;
  std::thread _thread;
  std::mutex _mutex;
  std::condition_variable _ready;
  bool _started = false;
  bool _owned = false;
  GMainContext* _context = nullptr;
  GMainLoop* _loop = nullptr;
  std::vector<std::string> _calls;
};

// A session bus of the test's own, so nothing reaches the developer's desktop.
class PrivateBus {
 public:
  explicit PrivateBus(const std::filesystem::path& dir) {
    address = "unix:path=" + (dir / "bus").string();
    const std::string command = "dbus-daemon --session --fork --print-pid=1 --address=" + address;
    if (FILE* out = ::popen(command.c_str(), "r")) {
      // Because of --print-pid=1 the daemon writes its process id to standard output, which is
      // this pipe. If no number can be read, as when the program cannot start, the id stays 0 and
      // Running() is false.
      if (std::fscanf(out, "%d", &_pid) != 1) _pid = 0;
      ::pclose(out);
    }
  }
  ~PrivateBus() {
    // The check matters because kill with process id 0 would signal the test's whole process
    // group.
    if (_pid > 0) ::kill(_pid, SIGTERM);
  }
  bool Running() const { return _pid > 0; }

  std::string address;

 private:
  int _pid = 0;
};

TEST(DesktopNotifierTest, ADueReminderReachesTheSessionBusNotificationServiceAndIsWithdrawnOnCancel) {
  if (std::system("command -v dbus-daemon >/dev/null 2>&1") != 0) {
    GTEST_SKIP() << "dbus-daemon is not installed, so there is no session bus to talk to";
  }
  const std::filesystem::path dir = TempDir("bladeisle-bus");
  PrivateBus bus(dir);
  if (!bus.Running()) GTEST_SKIP() << "dbus-daemon did not start a session bus";
  // The notifier finds the bus through this variable, while the service is given the same address
  // directly, so the two meet on the private bus.
  ScopedEnv address("DBUS_SESSION_BUS_ADDRESS", bus.address.c_str());
  NotificationService service(bus.address);
  ASSERT_TRUE(service.Owned());
  {
    engine::DesktopNotifier notifier("Blade Isle", dir / "reminders.lock", [](const Command&) { return std::optional<int>(1); });
    notifier.Show(Reminder());
    ASSERT_TRUE(notifier.Flush(10s));
    EXPECT_TRUE(notifier.DesktopAvailable());
    // Shown and flushed first, so that the notification's id has come back from the service before
    // it is asked to close.
    notifier.CloseShown();
    ASSERT_TRUE(notifier.Flush(10s));
  }
  // The application name and the title are both "Blade Isle", hence the repetition.
  EXPECT_EQ(service.Calls(), (std::vector<std::string>{"notify Blade Isle | Blade Isle | The prize wheel is ready", "close 7"}));
  std::filesystem::remove_all(dir);
}

}  // namespace
