#pragma once
// One text in the game's two languages, kept with the asset that uses it.

#include <string>

#include <nlohmann/json_fwd.hpp>

namespace game {

struct LocalizedText {
 public:
  const std::string& En() const { return _en; }
  const std::string& Ru() const { return _ru; }
  // The text for a dictionary language code ("EN", "RU"); English when the language has none.
  const std::string& In(const std::string& languageCode) const;

  friend void from_json(const nlohmann::json& json, LocalizedText& text);

 private:
  std::string _en;
  std::string _ru;
};

}  // namespace game
