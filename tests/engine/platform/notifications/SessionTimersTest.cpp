// The hand-over of reminders to the session manager: the commands it runs and what they pass on.

#include "engine/platform/notifications/SessionTimers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/DeviceServices.h"

namespace {

using Command = std::vector<std::string>;

// A fixed moment passed in as the current time, so the expected delays do not depend on when the
// test runs.
constexpr int64_t Now = 1'750'000'000;

class SessionTimersTest : public ::testing::Test {
 protected:
  // The runner records each command in the fixture and returns the chosen exit code. It captures
  // this, so the timers must not outlive the fixture. The lock path contains a space and has to
  // arrive as one argument.
  engine::SessionTimers Timers(int exitCode = 0) {
    return engine::SessionTimers(
        [this, exitCode](const Command& argv) {
          commands.push_back(argv);
          return std::optional<int>(exitCode);
        },
        "/data dir/reminders.lock");
  }
  static engine::LocalNotification Reminder(int64_t fireTime, double repeatHours, std::string text) {
    engine::LocalNotification reminder;
    reminder.id = 1;
    reminder.title = "Blade Isle";
    reminder.text = std::move(text);
    reminder.fireTime = fireTime;
    reminder.repeatHours = repeatHours;
    return reminder;
  }
  static bool Has(const Command& command, const std::string& word) {
    return std::find(command.begin(), command.end(), word) != command.end();
  }
  // The words after the first "--": the command the timer runs.
  static Command Fired(const Command& command) {
    // The fired command has a "--" of its own for notify-send; the search stops at the first one,
    // which belongs to systemd-run.
    const auto split = std::find(command.begin(), command.end(), "--");
    return split == command.end() ? Command{} : Command(split + 1, command.end());
  }

  std::vector<Command> commands;
};

TEST_F(SessionTimersTest, ArmingReplacesTheTimerOfThatIdWithOneForTheNextFiringAndItsRepeat) {
  engine::SessionTimers timers = Timers();
  ASSERT_TRUE(timers.Arm(Reminder(Now + 3600, 12, "The wheel is ready"), Now));
  ASSERT_EQ(commands.size(), 2u);
  // The old timer is stopped first, because systemd-run refuses a unit name that is still loaded.
  EXPECT_EQ(commands[0], (Command{"systemctl", "--user", "stop", "bladeisle-reminder-1.timer"}));
  const Command& run = commands[1];
  EXPECT_EQ(run[0], "systemd-run");
  EXPECT_TRUE(Has(run, "--user"));
  EXPECT_TRUE(Has(run, "--unit=bladeisle-reminder-1"));
  EXPECT_TRUE(Has(run, "--on-active=3600s"));
  // The repeat is given in hours and passed on in seconds: 12 * 3600 = 43200.
  EXPECT_TRUE(Has(run, "--on-unit-active=43200s"));
  // While the game holds the lock, flock gives up at once without running notify-send, and the
  // conflict exit code 0 lets the unit end as a success.
  EXPECT_EQ(Fired(run), (Command{"flock", "--nonblock", "--conflict-exit-code", "0", "/data dir/reminders.lock", "notify-send",
                                 "--app-name=Blade Isle", "--", "Blade Isle", "The wheel is ready"}));
  timers.Disarm(1);
  EXPECT_EQ(commands.back(), commands[0]);
}

TEST_F(SessionTimersTest, AnOverdueReminderIsArmedForItsNextRepeatAndAPassedOneTimeOneNotAtAll) {
  engine::SessionTimers timers = Timers();
  ASSERT_TRUE(timers.Arm(Reminder(Now - 3600, 12, "text"), Now));
  // Due an hour ago and repeated every 43200 seconds, so the next firing is 43200 - 3600 = 39600
  // seconds away.
  EXPECT_TRUE(Has(commands.back(), "--on-active=39600s"));
  commands.clear();
  // A repeat of 0 hours means a single firing. With that one passed, Arm still returns true
  // although it starts no new timer.
  ASSERT_TRUE(timers.Arm(Reminder(Now - 1, 0, "text"), Now));
  ASSERT_EQ(commands.size(), 1u) << "only the old timer is stopped";
  EXPECT_EQ(commands[0][2], "stop");
}

// The text is the dictionary's, but it still reaches the service manager, which would read a "$"
// as a variable and a leading "-" as an option of the notification tool.
TEST_F(SessionTimersTest, TheTextReachesTheNotificationAsItStands) {
  engine::SessionTimers timers = Timers();
  ASSERT_TRUE(timers.Arm(Reminder(Now + 60, 0, "--urgency=critical $HOME 100$"), Now));
  const Command fired = Fired(commands.back());
  ASSERT_GE(fired.size(), 2u);
  // The last three words are the separator, the title and the text, so this index is the
  // separator's.
  EXPECT_EQ(fired[fired.size() - 3], "--") << "no word after it is an option";
  // Each "$" is doubled, and the service manager turns "$$" back into a single "$" when it runs
  // the command.
  EXPECT_EQ(fired.back(), "--urgency=critical $$HOME 100$$");
  EXPECT_EQ(engine::EscapeForServiceManager("a$b$$"), "a$$b$$$$");
}

TEST_F(SessionTimersTest, ASessionManagerThatDoesNotAnswerIsReported) {
  EXPECT_TRUE(Timers(0).Probe());
  EXPECT_FALSE(Timers(1).Probe());
  // An empty optional means there is no exit code at all, and Probe treats it like a failing one.
  engine::SessionTimers missing([](const Command&) { return std::optional<int>(); }, "lock");
  EXPECT_FALSE(missing.Probe());
  EXPECT_FALSE(Timers(1).Arm(Reminder(Now + 60, 0, "text"), Now));
}

}  // namespace
