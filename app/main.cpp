// bladeisle: the desktop game, or the same game headless (--headless).

#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"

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
  if (!parsed.options.headless) {
    std::cerr << "bladeisle: the desktop window is not available in this build; run with --headless\n";
    return 1;
  }
  return app::RunHeadless(parsed.options, argv[0]);
}
