/*
 * Checks that the message for a missing window gives the reason in brackets and repeats the
 * launching command in both suggestions, one headless and one under xvfb-run.
 */
#include "app/DesktopRunner.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(DesktopRunnerTest, TheNoWindowAdviceNamesTheCommandThePlayerTyped) {
  struct Case {
    const char* launcher;  // BLADEISLE_COMMAND, or none
    const char* command;
  };
  // An unset variable and an empty one both fall back to the program path passed in.
  for (const Case& c : {Case{"./scripts/play.sh", "./scripts/play.sh"}, Case{nullptr, "build/release/app/bladeisle"},
                        Case{"", "build/release/app/bladeisle"}}) {
    SCOPED_TRACE(c.launcher ? c.launcher : "(unset)");
    if (c.launcher)
      setenv("BLADEISLE_COMMAND", c.launcher, 1);
    else
      unsetenv("BLADEISLE_COMMAND");
    const std::string message = app::NoWindowMessage("no display server is running", "build/release/app/bladeisle");
    EXPECT_NE(message.find("(no display server is running)"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("try ") + c.command + " --headless"), std::string::npos) << message;
    EXPECT_NE(message.find(std::string("xvfb-run ") + c.command), std::string::npos) << message;
  }
  // The environment belongs to the whole process, so a leftover value would reach later tests.
  unsetenv("BLADEISLE_COMMAND");
}

}  // namespace
