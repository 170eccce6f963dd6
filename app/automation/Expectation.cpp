/*
 * Checks one expectation: the path becomes a JSON pointer, the value is parsed as JSON, and the
 * two are compared. A malformed path, a missing place or a value that is not JSON ends in a
 * message or a fallback, not in an exception.
 */
#include "app/automation/Expectation.h"

#include <algorithm>

namespace app {
namespace {

// Only numbers have an order, so "<" on a string or null is false. An operator that is none of the
// others counts as ">=", so callers must pass one of the six.
bool Compare(const nlohmann::json& actual, const std::string& op, const nlohmann::json& expected) {
  if (op == "==") return actual == expected;
  if (op == "!=") return actual != expected;
  if (!actual.is_number() || !expected.is_number()) return false;
  const double a = actual.get<double>();
  const double b = expected.get<double>();
  if (op == "<") return a < b;
  if (op == "<=") return a <= b;
  if (op == ">") return a > b;
  return a >= b;
}

}  // namespace

std::optional<nlohmann::json::json_pointer> StatePointer(const std::string& path) {
  std::string pointer = path;
  if (pointer.empty() || pointer[0] != '/') {
    std::replace(pointer.begin(), pointer.end(), '.', '/');
    pointer.insert(pointer.begin(), '/');
  }
  try {
    return nlohmann::json::json_pointer(pointer);
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;
  }
}

std::optional<std::string> CheckExpectation(const nlohmann::json& state, const std::string& path, const std::string& op,
                                            const std::string& value) {
  const auto pointer = StatePointer(path);
  const nlohmann::json* actual = nullptr;
  if (pointer) {
    // An index the state cannot hold ("screens.99999999999999999999") is no place in it, like a missing key.
    try {
      if (state.contains(*pointer)) actual = &state.at(*pointer);
    } catch (const nlohmann::json::exception&) {
      actual = nullptr;
    }
  }
  if (!actual) return "the state has no '" + path + "'";
  // 12 and true parse as a number and a boolean; to compare with the string "12" the script must
  // write the quotes.
  nlohmann::json expected = nlohmann::json::parse(value, nullptr, false);
  if (expected.is_discarded()) expected = value;  // a bare word is a string
  if (Compare(*actual, op, expected)) return std::nullopt;
  const auto shown = [](const nlohmann::json& json) {
    // The replace handler matters because dump would throw on text that is not valid UTF-8.
    return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  return "expected " + path + " " + op + " " + shown(expected) + ", but it is " + shown(*actual);
}

}  // namespace app
