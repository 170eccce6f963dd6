/*
 * Checks the command-line parser through what it returns: filled-in options for good arguments and
 * a one-line error for bad ones, where an empty error means success. Arguments are passed without
 * a program name, and an empty list yields the defaults. Error texts are compared whole, so a
 * change of wording, range or language list has to be made here as well.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

TEST(CommandLineTest, ReadsEveryOptionInBothSpellings) {
  // Seconds and log level carry their value after an equals sign, while the other options with a
  // value take it from the next argument.
  const auto parsed = app::ParseCommandLine({"--headless", "--frames", "120", "--seconds=2.5", "--seed", "42", "--data-dir",
                                             "/tmp/x", "--log-level=error", "--language", "jp", "--autoplay-policy", "casual",
                                             "--window", "720x1280"});
  // Stops the test here on a parse error, before the optional seconds are dereferenced below.
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.frames, 120);
  EXPECT_DOUBLE_EQ(*parsed.options.seconds, 2.5);
  EXPECT_EQ(parsed.options.seed, 42u);
  EXPECT_EQ(parsed.options.dataDir, std::filesystem::path("/tmp/x"));
  EXPECT_EQ(parsed.options.logLevel, engine::LogLevel::Error);
  EXPECT_EQ(parsed.options.window, glm::ivec2(720, 1280));
  EXPECT_EQ(parsed.options.language, "JP") << "codes are read in either case";
  EXPECT_EQ(parsed.options.autoplayPolicy, app::AutoplayPolicy::Casual);
  EXPECT_EQ(app::ParseCommandLine({}).options.autoplayPolicy, app::AutoplayPolicy::Sensible) << "the default";
}

TEST(CommandLineTest, BadCommandLinesSayWhatIsWrongInOneLine) {
  struct Case {
    std::vector<std::string> arguments;
    std::string error;
  };
  // Several rows guard against lenient number reading: "12x" begins with a valid number, and "inf"
  // is accepted by the standard floating-point readers. "0x1280" splits into 0 and 1280, and 0 is
  // below the minimum of 160. A missing value and an empty one, as in "--language=", get different
  // errors.
  const std::vector<Case> cases = {
      {{"--fly"}, "unknown option '--fly' (see --help)"},
      {{"--frames"}, "--frames needs a value"},
      {{"--frames", "-3"}, "--frames '-3': expected a whole number of frames, 0 or more"},
      {{"--seconds", "soon"}, "--seconds 'soon': expected a number of seconds, 0 or more"},
      {{"--seconds", "inf"}, "--seconds 'inf': expected a number of seconds, 0 or more"},
      {{"--seed", "12x"}, "--seed '12x': expected a whole number from 0 to 18446744073709551615"},
      {{"--log-level", "loud"}, "--log-level 'loud': expected one of debug, info, warning, error"},
      {{"--headless=yes"}, "--headless takes no value"},
      {{"--window", "720"}, "--window '720': expected WIDTHxHEIGHT, each from 160 to 8192 (for example 720x1280)"},
      {{"--window", "0x1280"}, "--window '0x1280': expected WIDTHxHEIGHT, each from 160 to 8192 (for example 720x1280)"},
      {{"--autoplay-policy", "greedy"}, "--autoplay-policy 'greedy': expected casual or sensible"},
      {{"--language", "ja"}, "--language 'ja': expected one of EN, RU, CN, JP, DE, PT"},
      {{"--language="}, "--language '': expected one of EN, RU, CN, JP, DE, PT"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(app::ParseCommandLine(c.arguments).error, c.error) << c.arguments.front();
  }
}

TEST(CommandLineTest, TheSeedTakesEveryUnsigned64BitNumberAndTheHelpSaysSo) {
  EXPECT_EQ(app::ParseCommandLine({"--seed", "0"}).options.seed, 0u);
  EXPECT_EQ(app::ParseCommandLine({"--seed", "18446744073709551615"}).options.seed, 18446744073709551615u);
  // The first value is one past the largest 64-bit number and would wrap to 0; "-1" would wrap to
  // the largest one. Both must be refused, not wrapped.
  for (const char* outside : {"18446744073709551616", "99999999999999999999", "-1"}) {
    EXPECT_EQ(app::ParseCommandLine({"--seed", outside}).error,
              std::string("--seed '") + outside + "': expected a whole number from 0 to 18446744073709551615");
  }
  EXPECT_NE(app::UsageText().find("0 to 18446744073709551615"), std::string::npos);
}

TEST(CommandLineTest, TheAssetsOptionNamesADirectory) {
  EXPECT_EQ(app::ParseCommandLine({"--assets", "/tmp/a"}).options.assets, std::filesystem::path("/tmp/a"));
  // An empty value is an error, not a request for the default directory.
  EXPECT_EQ(app::ParseCommandLine({"--assets="}).error, "--assets '': expected a directory");
  EXPECT_NE(app::UsageText().find("--assets DIR"), std::string::npos);
}

}  // namespace
