#pragma once
// The `expect PATH OP VALUE` step: a path into the game's state ("round.kills" or the JSON
// pointer "/round/kills"), a comparison and the JSON value to compare with.

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app {

// The path as a JSON pointer, or nothing when it is not one ("a~x": "~" must be "~0" or "~1").
std::optional<nlohmann::json::json_pointer> StatePointer(const std::string& path);

// Nothing when `state` at `path` compares with `value` by `op`; else what went wrong: no such
// place in the state, or the value found.
std::optional<std::string> CheckExpectation(const nlohmann::json& state, const std::string& path, const std::string& op,
                                            const std::string& value);

}  // namespace app
