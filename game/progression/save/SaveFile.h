#pragma once
// The save file's text: the record as compact UTF-8 JSON (see SaveJson.h), then standard Base64.

#include <optional>
#include <string>
#include <vector>

#include "game/progression/save/GameData.h"

namespace game::SaveFile {

std::string Encode(const GameData& data);
// The record, or nothing with `problem` saying why: not Base64, not JSON (or not UTF-8), or not a
// JSON object. A member of the wrong type or out of range does not refuse the record: it is
// replaced, with one line in `warnings` naming the member.
std::optional<GameData> Decode(const std::string& text, std::string* problem = nullptr,
                               std::vector<std::string>* warnings = nullptr);

}  // namespace game::SaveFile
