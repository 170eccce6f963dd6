/*
 * Checks reminders, vibration and toasts without a real desktop or gamepad. Tests that need a
 * clock go through Services(), which makes the shared instance read the fixture's now; they move
 * now and then step the app, since due reminders are delivered during a step. Results are read
 * from the schedule, the delivery and vibration counters, the captured log, or a fake backend and
 * motor that record their calls. Two tests build a second DeviceServices instead, to see what it
 * makes of the file in the app's data directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/platform/DeviceServices.h"
#include "tests/support/TestApp.h"

using engine::DeviceServices;
using engine::LocalNotification;

namespace {

constexpr int64_t Hour = 3600;

class DeviceServicesTest : public ::testing::Test {
 protected:
  // The clock reads now at each call, so a test moves time by changing that member. GoogleTest
  // builds a new fixture for each test, so the clock has to be set again through here.
  DeviceServices& Services() {
    DeviceServices& services = DeviceServices::Instance();
    services.SetClock([this] { return now; });
    return services;
  }

  // The id is fixed at 1, so scheduling two of these replaces the first. With repeatHours at 0 the
  // reminder fires once and leaves the schedule.
  static LocalNotification Reminder(int64_t fireTime, double repeatHours = 0) {
    LocalNotification reminder;
    reminder.id = 1;
    reminder.title = "Blade Isle";
    reminder.text = "The wheel is ready";
    reminder.channel = "arena_reminders";
    reminder.fireTime = fireTime;
    reminder.repeatHours = repeatHours;
    return reminder;
  }

  test::TestApp app;
  int64_t now = 1'700'000'000;
};

TEST_F(DeviceServicesTest, SchedulingTheSameIdAgainKeepsOnlyTheLater) {
  DeviceServices& services = Services();
  services.Schedule(Reminder(now + Hour));
  services.Schedule(Reminder(now + 2 * Hour));
  ASSERT_EQ(services.Scheduled().size(), 1u);
  EXPECT_EQ(services.Scheduled()[0].fireTime, now + 2 * Hour);
  services.Cancel(1);
  EXPECT_TRUE(services.Scheduled().empty());
}

TEST_F(DeviceServicesTest, ANotificationIsDeliveredWhenItsTimeComes) {
  engine::LogCapture log;
  DeviceServices& services = Services();
  services.Schedule(Reminder(now + Hour));
  app.Step();
  EXPECT_EQ(services.DeliveredCount(), 0);

  // now lands exactly on fireTime, so a reminder is due at equality and not just after it. The
  // second frame would show a repeated delivery.
  now += Hour;
  app.Step(2);
  EXPECT_EQ(services.DeliveredCount(), 1) << "delivered once, not on every frame after";
  EXPECT_TRUE(log.Contains("The wheel is ready"));
  EXPECT_TRUE(services.Scheduled().empty());
}

// Counted from the first due time, the reminder falls due at 0, 12, 24 and 36 hours. At hour 30
// the next one still ahead is 36, hence now + 6 hours, and the missed times collapse into one
// delivery.
TEST_F(DeviceServicesTest, ARepeatingNotificationMovesPastTheTimesItMissed) {
  DeviceServices& services = Services();
  services.Schedule(Reminder(now, 12));
  now += 30 * Hour;  // the game was closed through two due times
  app.Step();
  EXPECT_EQ(services.DeliveredCount(), 1);
  ASSERT_EQ(services.Scheduled().size(), 1u);
  EXPECT_EQ(services.Scheduled()[0].fireTime, now + 6 * Hour);
}

TEST_F(DeviceServicesTest, ScheduledNotificationsSurviveARestart) {
  Services().Schedule(Reminder(now + Hour, 12));
  // The first instance is neither saved by hand nor destroyed, so the second can find the reminder
  // only if Schedule stored it at once.
  DeviceServices reopened;
  ASSERT_EQ(reopened.Scheduled().size(), 1u);
  EXPECT_EQ(reopened.Scheduled()[0].text, "The wheel is ready");
  EXPECT_EQ(reopened.Scheduled()[0].repeatHours, 12);
}

TEST_F(DeviceServicesTest, ADamagedFileIsKeptAsideAndNothingIsScheduled) {
  // The JSON breaks off inside the first entry, so no part of the list can be used.
  std::ofstream(app.DataDir() / "reminders.json") << "{\"notifications\": [{\"id\": ";
  engine::LogCapture log;
  DeviceServices services;
  EXPECT_TRUE(services.Scheduled().empty());
  EXPECT_TRUE(log.Contains("damaged notifications"));
  EXPECT_FALSE(std::filesystem::exists(app.DataDir() / "reminders.json"));
}

TEST_F(DeviceServicesTest, VibrationIsCountedAndToastsGoToTheHook) {
  engine::LogCapture log;
  DeviceServices& services = Services();
  services.Vibrate(50);
  // A pattern counts as one vibration although it buzzes twice, so the three calls make three.
  services.Vibrate({0, 100, 50, 100}, -1);
  services.TriggerHaptic(engine::Haptic::HeavyImpact);
  EXPECT_EQ(services.VibrationCount(), 3);
  EXPECT_TRUE(log.Contains("Haptic heavy impact"));

  services.ShowToast("Not enough coins");
  EXPECT_TRUE(log.Contains("Toast: Not enough coins")) << "without a hook a toast is a log line";
  std::string shown;
  services.SetToastHook([&](const std::string& text) { shown = text; });
  services.ShowToast("Purchase failed");
  EXPECT_EQ(shown, "Purchase failed");
}

// Records what the device services ask of the desktop.
class RecordingBackend final : public engine::NotificationBackend {
 public:
  explicit RecordingBackend(std::vector<std::string>& journal) : _journal(journal) {}
  void Show(const LocalNotification& n) override { _journal.push_back("show " + n.text); }
  void CloseShown() override { _journal.push_back("close shown"); }
  // The second argument goes unrecorded, so no expectation covers its value.
  void HandOver(const LocalNotification& n, int64_t) override {
    _journal.push_back("hand over " + std::to_string(n.id) + " at " + std::to_string(n.fireTime));
  }
  void TakeBack(int id) override { _journal.push_back("take back " + std::to_string(id)); }

 private:
  std::vector<std::string>& _journal;
};

// Setting a backend hands over what was already scheduled. Rescheduling id 1 sends one new
// hand-over with no take-back before it. Because the reminder repeats, it stays scheduled after
// being shown, and CancelAll still has something to take back.
TEST_F(DeviceServicesTest, TheBackendShowsDueRemindersAndFollowsEveryScheduleAndCancel) {
  DeviceServices& services = Services();
  services.Schedule(Reminder(now + Hour, 12));
  std::vector<std::string> journal;
  services.SetNotificationBackend(std::make_unique<RecordingBackend>(journal));
  const std::string first = std::to_string(now + Hour);
  EXPECT_EQ(journal, (std::vector<std::string>{"hand over 1 at " + first})) << "a restart hands it over again";

  journal.clear();
  services.Schedule(Reminder(now + 2 * Hour, 12));
  // now becomes the reminder's fireTime, which is why the expected hand-over below can be written
  // with now.
  now += 2 * Hour;
  app.Step();
  services.CancelAll();
  EXPECT_EQ(journal, (std::vector<std::string>{"hand over 1 at " + std::to_string(now), "show The wheel is ready", "take back 1",
                                               "close shown"}));
  EXPECT_TRUE(services.Scheduled().empty());
}

// Keeps each requested duration in order; a 0 is how a pattern's wait or a stop shows up.
class RecordingMotor final : public engine::RumbleMotor {
 public:
  bool Connected() const override { return connected; }
  void Rumble(int milliseconds) override { calls.push_back(milliseconds); }

  bool connected = true;
  std::vector<int> calls;
};

TEST_F(DeviceServicesTest, VibrationRunsAGamepadsRumbleAndAPatternStepByStep) {
  DeviceServices& services = Services();
  EXPECT_FALSE(services.HasVibrator());
  services.Vibrate(50);  // no motor: nothing to drive, nothing breaks

  RecordingMotor motor;
  services.SetRumbleMotor(&motor);
  EXPECT_TRUE(services.HasVibrator());
  services.Vibrate(50);
  EXPECT_EQ(motor.calls, (std::vector<int>{50}));

  motor.calls.clear();
  // The steps begin at 0, 100, 300 and 350 ms. The runs below end at 120 ms, after the first buzz
  // began, and at 520 ms, after the second did. An index of -1 means no repeat.
  services.Vibrate({100, 200, 50, 300}, -1);  // wait, buzz, wait, buzz
  EXPECT_EQ(motor.calls, (std::vector<int>{0}));
  app.RunFor(0.12f);
  EXPECT_EQ(motor.calls, (std::vector<int>{0, 200}));
  app.RunFor(0.4f);
  EXPECT_EQ(motor.calls, (std::vector<int>{0, 200, 0, 300}));
  app.RunFor(1.0f);
  EXPECT_EQ(motor.calls.size(), 4u) << "played once";

  motor.calls.clear();
  // Each round lasts 100 ms and makes two calls, 0 and 100. Five rounds begin within 450 ms, about
  // ten calls; asking for eight leaves room for frame timing.
  services.Vibrate({0, 100}, 0);
  app.RunFor(0.45f);
  EXPECT_GE(motor.calls.size(), 8u) << "repeats from the index given";
  services.CancelVibration();
  // Counted after the cancel, so the stop it sends is included. From here the number must not
  // grow, and the last call must be that 0.
  const size_t cancelled = motor.calls.size();
  app.RunFor(0.5f);
  EXPECT_EQ(motor.calls.size(), cancelled);
  EXPECT_EQ(motor.calls.back(), 0);

  motor.connected = false;
  EXPECT_FALSE(services.HasVibrator());
  // motor is a local and the shared services outlive it, so it has to be detached before the test
  // returns.
  services.SetRumbleMotor(nullptr);
}

}  // namespace
