/*
 * Turns a script's text into steps, or into the message for its first bad line. Each line loses
 * its comment, is split at white space and goes to ParseLine, which checks the verb, the number of
 * arguments and their ranges. Mistakes that can be seen in the text are thus reported before a
 * step runs, and the runner can rely on the checked values.
 */
#include "app/automation/Script.h"

#include <charconv>
#include <cmath>
#include <set>
#include <sstream>

#include "app/automation/Expectation.h"

namespace app {

namespace {

std::vector<std::string> Words(const std::string& line) {
  std::istringstream stream(line);
  std::vector<std::string> words;
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

// The whole word has to be a number: "1.5" passes, "1.5s" leaves a rest and is refused. from_chars
// also reads "inf" and "nan", hence the test for a finite value.
bool ToNumber(const std::string& text, double& value) {
  const char* end = text.data() + text.size();
  auto [rest, error] = std::from_chars(text.data(), end, value);
  return error == std::errc() && rest == end && std::isfinite(value);
}

// The step of one line, or the reason it is not one.
std::variant<ScriptStep, std::string> ParseLine(const std::vector<std::string>& words) {
  using Kind = ScriptStep::Kind;
  // Needs at least one word; ParseScript skips empty lines before it calls this.
  const std::string& verb = words[0];
  const size_t arguments = words.size() - 1;
  // An empty string means the count is right, so callers test the result with empty().
  auto expectArguments = [&](size_t count, const char* usage) -> std::string {
    return arguments == count ? std::string() : std::string("expected '") + usage + "'";
  };
  ScriptStep step{};
  if (verb == "wait" || verb == "frames") {
    if (auto error = expectArguments(1, verb == "wait" ? "wait SECONDS" : "frames N"); !error.empty()) return error;
    if (!ToNumber(words[1], step.number) || step.number < 0) return "'" + words[1] + "' is not a number 0 or more";
    if (verb == "frames" && step.number != std::floor(step.number)) return "'" + words[1] + "' is not a whole number";
    // Beyond this a count of frames is no longer exact as the number it is read into.
    constexpr double MostFrames = 9007199254740992.0;  // 2^53
    if (verb == "frames" && step.number > MostFrames) return "'" + words[1] + "' is more frames than a run can count";
    step.kind = verb == "wait" ? Kind::Wait : Kind::Frames;
    return step;
  }
  if (verb == "tap" || verb == "dump") {
    if (auto error = expectArguments(1, verb == "tap" ? "tap NAME" : "dump FILE"); !error.empty()) return error;
    step.kind = verb == "tap" ? Kind::Tap : Kind::Dump;
    step.text = words[1];
    return step;
  }
  if (verb == "play") {
    if (auto error = expectArguments(0, "play"); !error.empty()) return error;
    step.kind = Kind::Play;
    // The step carries the button's name so that the runner can press it the way it presses a tap
    // step's button.
    step.text = "ButtonPlay";
    return step;
  }
  if (verb == "joystick") {
    if (auto error = expectArguments(2, "joystick X Y"); !error.empty()) return error;
    double x = 0, y = 0;
    // The range is checked on the doubles, before they are narrowed to float.
    if (!ToNumber(words[1], x) || !ToNumber(words[2], y) || std::abs(x) > 1 || std::abs(y) > 1) {
      return "joystick X and Y are numbers from -1 to 1";
    }
    step.kind = Kind::Joystick;
    step.x = static_cast<float>(x);
    step.y = static_cast<float>(y);
    return step;
  }
  if (verb == "fight") {
    if (auto error = expectArguments(0, "fight"); !error.empty()) return error;
    step.kind = Kind::Fight;
    return step;
  }
  if (verb == "release") {
    if (auto error = expectArguments(0, "release"); !error.empty()) return error;
    step.kind = Kind::Release;
    return step;
  }
  if (verb == "key") {
    if (arguments != 1 || words[1] != "escape") return "expected 'key escape'";
    step.kind = Kind::KeyEscape;
    return step;
  }
  if (verb == "expect") {
    static const std::set<std::string> ops = {"==", "!=", "<", "<=", ">", ">="};
    // More than three arguments are fine, since the value may contain spaces.
    if (arguments < 3) return "expected 'expect PATH OP VALUE'";
    // Compare treats an operator it does not know as ">=", so a mistyped one has to be stopped
    // here.
    if (!ops.count(words[2])) return "'" + words[2] + "' is not one of == != < <= > >=";
    if (!StatePointer(words[1])) return "'" + words[1] + "' is not a state path (a '~' must be written ~0, a '/' ~1)";
    step.kind = Kind::Expect;
    step.text = words[1];
    step.op = words[2];
    // Joins the rest of the line with single spaces: the words Level and 2 give "Level 2", however
    // wide the gap was.
    for (size_t i = 3; i < words.size(); ++i) step.value += (i > 3 ? " " : "") + words[i];
    return step;
  }
  return "unknown step '" + verb + "'";
}

}  // namespace

std::variant<Script, std::string> ParseScript(const std::string& text, const std::string& fileName) {
  Script script;
  std::istringstream lines(text);
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    // The cut is made at the first '#', even inside quotes, so no argument can contain one.
    // Skipped lines are still counted, which keeps the numbers in messages equal to those in the
    // file.
    if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    const auto words = Words(line);
    if (words.empty()) continue;
    auto parsed = ParseLine(words);
    if (auto* error = std::get_if<std::string>(&parsed)) return fileName + ":" + std::to_string(number) + ": " + *error;
    auto step = std::get<ScriptStep>(parsed);
    step.line = number;
    script.steps.push_back(std::move(step));
  }
  return script;
}

}  // namespace app
