/*
 * Turns the argument list into a RunOptions, or into an error text for the first argument that
 * does not fit. ParseCommandLine splits each argument into a name and a value, handles the plain
 * flags itself and looks the other names up in the table from ValueOptions. The reader found there
 * checks the value and stores it, using ParseNumber where a number is wanted. Options that were
 * not given keep the defaults of RunOptions, so callers can tell an absent limit from a limit of
 * 0.
 */
#include "app/CommandLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <functional>
#include <map>

#include "game/localization/DTextSource.h"

namespace app {

namespace {

// Succeeds only when the whole text is one number that fits T. The check against the end turns
// down "12abc", where from_chars would stop happily after 12. Empty text, leading spaces and a
// leading plus sign fail too, and an out-of-range number is an error rather than a clipped value.
template <class T>
bool ParseNumber(const std::string& text, T& value) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && rest == end;
}

using ValueReader = std::function<std::string(const std::string& value, RunOptions& options)>;

// Maps each option that takes a value to its reader. A reader returns an empty string once it has
// stored the value; otherwise it returns a phrase that completes "expected ..." in the caller's
// message and leaves the option unset. The map is built on the first call and shared afterwards.
const std::map<std::string, ValueReader>& ValueOptions() {
  static const std::map<std::string, ValueReader> readers = {
      {"--frames",
       [](const std::string& value, RunOptions& options) -> std::string {
         int64_t frames = 0;
         if (!ParseNumber(value, frames) || frames < 0) return "a whole number of frames, 0 or more";
         options.frames = frames;
         return {};
       }},
      {"--seconds",
       [](const std::string& value, RunOptions& options) -> std::string {
         double seconds = 0;
         // from_chars also reads "inf" and "nan", and nan < 0 is false, so the finite check is
         // what keeps both out.
         if (!ParseNumber(value, seconds) || !std::isfinite(seconds) || seconds < 0) return "a number of seconds, 0 or more";
         options.seconds = seconds;
         return {};
       }},
      {"--seed",
       [](const std::string& value, RunOptions& options) -> std::string {
         uint64_t seed = 0;
         // For an unsigned type from_chars accepts no minus sign, so "-1" is refused instead of
         // wrapping round to the largest seed.
         if (!ParseNumber(value, seed)) return "a whole number from 0 to 18446744073709551615";
         options.seed = seed;
         return {};
       }},
      {"--data-dir",
       [](const std::string& value, RunOptions& options) -> std::string {
         if (value.empty()) return "a directory";
         options.dataDir = value;
         return {};
       }},
      {"--assets",
       [](const std::string& value, RunOptions& options) -> std::string {
         if (value.empty()) return "a directory";
         options.assets = value;
         return {};
       }},
      {"--screenshot",
       [](const std::string& value, RunOptions& options) -> std::string {
         if (value.empty()) return "a file name";
         options.screenshot = value;
         return {};
       }},
      {"--script",
       [](const std::string& value, RunOptions& options) -> std::string {
         if (value.empty()) return "a file name";
         options.script = value;
         return {};
       }},
      {"--autoplay",
       [](const std::string& value, RunOptions& options) -> std::string {
         int levels = 0;
         if (!ParseNumber(value, levels) || levels < 1) return "a number of levels, 1 or more";
         options.autoplay = levels;
         return {};
       }},
      {"--window",
       [](const std::string& value, RunOptions& options) -> std::string {
         // The message below spells these limits out as text, so both have to change together.
         constexpr int Smallest = 160, Largest = 8192;
         const auto x = value.find('x');
         glm::ivec2 size{0, 0};
         // For "720x1280" the x is at index 3, which gives "720" and "1280". The npos test must
         // come first, since npos + 1 wraps to 0 and would parse the whole text as the height. A
         // second x, as in "720x1280x2", fails as part of the height.
         if (x == std::string::npos || !ParseNumber(value.substr(0, x), size.x) || !ParseNumber(value.substr(x + 1), size.y) ||
             size.x < Smallest || size.y < Smallest || size.x > Largest || size.y > Largest) {
           return "WIDTHxHEIGHT, each from 160 to 8192 (for example 720x1280)";
         }
         options.window = size;
         return {};
       }},
      {"--autoplay-policy",
       [](const std::string& value, RunOptions& options) -> std::string {
         const auto policy = ParseAutoplayPolicy(value);
         if (!policy) return "casual or sensible";
         options.autoplayPolicy = *policy;
         return {};
       }},
      {"--language",
       [](const std::string& value, RunOptions& options) -> std::string {
         std::string code = value;
         // toupper is undefined for negative values, which a plain char can hold for non-ASCII
         // bytes, hence the cast. Lower case is accepted this way: "de" is looked up and stored as
         // "DE".
         for (char& c : code) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
         if (game::DTextSource::SystemLanguageFor(code).empty()) {
           std::string known;
           for (const std::string& each : game::DTextSource::KnownLanguageCodes()) known += (known.empty() ? "" : ", ") + each;
           return "one of " + known;
         }
         options.language = code;
         return {};
       }},
      {"--log-level",
       [](const std::string& value, RunOptions& options) -> std::string {
         if (!engine::ParseLogLevel(value, options.logLevel)) return "one of debug, info, warning, error";
         return {};
       }},
  };
  return readers;
}

}  // namespace

// Stops at the first problem and returns the options read up to that point along with the error,
// so the error has to be checked before the options are relied on.
ParseResult ParseCommandLine(const std::vector<std::string>& arguments) {
  ParseResult result;
  for (size_t i = 0; i < arguments.size(); ++i) {
    std::string name = arguments[i];
    std::string value;
    bool hasValue = false;
    // rfind with position 0 is a prefix test. The split is at the first equals sign, so
    // "--script=a=b" names the file "a=b". "--seed=" counts as having a value, an empty one, and
    // so does not swallow the next argument.
    if (const auto equals = name.find('='); name.rfind("--", 0) == 0 && equals != std::string::npos) {
      value = name.substr(equals + 1);
      name = name.substr(0, equals);
      hasValue = true;
    }
    if (name == "--headless" || name == "--help" || name == "-h") {
      if (hasValue) return {result.options, name + " takes no value"};
      (name == "--headless" ? result.options.headless : result.options.help) = true;
      continue;
    }
    const auto reader = ValueOptions().find(name);
    // Quotes the argument as typed, since name has already lost anything after the equals sign.
    if (reader == ValueOptions().end()) return {result.options, "unknown option '" + arguments[i] + "' (see --help)"};
    if (!hasValue) {
      if (i + 1 >= arguments.size()) return {result.options, name + " needs a value"};
      // Moving i on keeps the value from being read as an option in the next pass. The argument is
      // taken even when it starts with dashes: "--frames --headless" reports "--headless" as a bad
      // frame count.
      value = arguments[++i];
    }
    // A repeated option simply overwrites the earlier value, so the last one wins.
    if (std::string expected = reader->second(value, result.options); !expected.empty()) {
      return {result.options, name + " '" + value + "': expected " + expected};
    }
  }
  return result;
}

// Repeats the names, ranges and defaults by hand; a change to ValueOptions or RunOptions needs a
// matching change here.
std::string UsageText() {
  return "Usage: bladeisle [options]\n"
         "Blade Isle: an arena brawler on a small round island.\n"
         "\n"
         "  (no options)       play in a window: mouse, touch, keyboard (WASD, arrows, Esc,\n"
         "                     F11 fullscreen) or gamepad\n"
         "  --headless         run without a window, sound or waiting (virtual clock)\n"
         "  --frames N         stop after N frames\n"
         "  --seconds S        stop after S seconds of game-loop time (virtual when headless)\n"
         "  --seed N           seed the random generator, for reproducible runs\n"
         "                     (a whole number from 0 to 18446744073709551615)\n"
         "  --data-dir DIR     keep saves in DIR (default $XDG_DATA_HOME/bladeisle)\n"
         "  --assets DIR       read the game's assets from DIR instead of the built-in ones\n"
         "  --screenshot FILE  write a PNG of the last frame to FILE when the run ends\n"
         "                     (headless too: drawn off screen)\n"
         "  --script FILE      drive the game with an automation script (wait, frames, tap,\n"
         "                     play, joystick, release, key escape, fight, dump, expect)\n"
         "  --autoplay N       a built-in player plays N levels and prints one JSON line each\n"
         "  --window WxH       window size in points (default 540x960); headless, the size\n"
         "                     of the off-screen frame\n"
         "  --autoplay-policy P\n"
         "                     casual (never buys, turns videos down) or sensible (buys the\n"
         "                     upgrades it can pay for, takes the extra life and the x3; default)\n"
         "  --language CODE    play in EN, RU, CN, JP, DE or PT instead of the system's language\n"
         "  --log-level L      debug, info, warning or error (default info)\n"
         "  --help             show this text\n";
}

}  // namespace app
