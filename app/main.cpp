// bladeisle: the desktop game, or the same game headless (--headless).

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "app/HeadlessRunner.h"

// Exits with 2 for a bad command line and 0 after the help; otherwise the runner's result is the
// exit code. Errors are checked first, so a bad option beside the help one still fails.
int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const app::ParseResult parsed = app::ParseCommandLine(arguments);
  if (!parsed.error.empty()) {
    std::cerr << "bladeisle: " << parsed.error << "\n";
    return 2;
  }
  if (parsed.options.help) {
    std::cout << app::UsageText();
    return 0;
  }
  return parsed.options.headless ? app::RunHeadless(parsed.options, argv[0]) : app::RunDesktop(parsed.options, argv[0]);
}
