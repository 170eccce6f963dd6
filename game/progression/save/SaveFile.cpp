/*
 * Wraps the JSON form of the save record in Base64 and unwraps it again. Decode goes through three
 * gates, Base64, JSON syntax and a top-level object, and the first that fails ends it with a
 * reason. Past them, ReadGameData mends single members instead of refusing the record.
 */
#include "game/progression/save/SaveFile.h"

#include <string_view>

#include <nlohmann/json.hpp>

#include "game/progression/save/Base64.h"
#include "game/progression/save/SaveJson.h"

namespace game::SaveFile {
namespace {

std::optional<GameData> Fail(std::string* problem, const std::string& what) {
  if (problem) *problem = what;
  return std::nullopt;
}

// A file touched by a text editor may have gained a final line break; nothing else is forgiven.
std::string_view WithoutTrailingSpace(const std::string& text) {
  // A view into the caller's string, valid only as long as that string. "TQ==" with a line break
  // has 5 characters, which Base64 would refuse.
  std::string_view view = text;
  while (!view.empty() && (view.back() == '\n' || view.back() == '\r' || view.back() == ' ')) view.remove_suffix(1);
  return view;
}

}  // namespace

std::string Encode(const GameData& data) { return Base64::Encode(ToJsonText(data)); }

std::optional<GameData> Decode(const std::string& text, std::string* problem, std::vector<std::string>* warnings) {
  std::string base64Problem;
  const std::optional<std::string> json = Base64::Decode(WithoutTrailingSpace(text), &base64Problem);
  if (!json) return Fail(problem, "not Base64: " + base64Problem);
  nlohmann::json document;
  try {
    // Empty text passes Base64 as zero bytes and is refused here, as JSON cannot be empty.
    document = nlohmann::json::parse(*json);
  } catch (const nlohmann::json::exception& error) {
    return Fail(problem, std::string("not JSON: ") + error.what());
  }
  if (!document.is_object()) return Fail(problem, "not a save record: the document is not a JSON object");
  std::vector<std::string> replaced;
  GameData data = ReadGameData(document, replaced);
  // Replaces the caller's list instead of adding to it; a refused text leaves that list untouched.
  if (warnings) *warnings = std::move(replaced);
  return data;
}

}  // namespace game::SaveFile
