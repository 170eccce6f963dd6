#pragma once
// Standard Base64 (A-Z, a-z, 0-9, "+", "/", "=" padding, no line breaks), as the save file uses.

#include <optional>
#include <string>
#include <string_view>

namespace game::Base64 {

std::string Encode(std::string_view bytes);
// The bytes, or nothing with `problem` naming the first fault (a foreign character, a bad length,
// padding in the middle).
std::optional<std::string> Decode(std::string_view text, std::string* problem = nullptr);

}  // namespace game::Base64
