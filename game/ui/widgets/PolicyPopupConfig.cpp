/*
 * Reads the policy window's settings from JSON and chooses the style to use. For the enums and
 * colours an absent key keeps the value the struct already holds, so an asset needs to name only
 * what differs from the defaults. PickStyle then works on the loaded list.
 */
#include "game/ui/widgets/PolicyPopupConfig.h"

#include "engine/core/JsonFields.h"
#include "game/core/ConfigJson.h"

namespace game {

namespace {

constexpr EnumName<PolicyStyleType> StyleTypes[] = {{PolicyStyleType::Dark, "Dark"}, {PolicyStyleType::Light, "Light"}};
constexpr EnumName<PolicyViewOrientation> Orientations[] = {{PolicyViewOrientation::Landscape, "Landscape"},
                                                            {PolicyViewOrientation::Portrait, "Portrait"}};

// Leaves the colour untouched when the key is absent, but throws when it is present and not a
// parsable string, so a typing error in the asset does not pass as the default colour.
void ReadColor(const nlohmann::json& json, const char* key, engine::Color& color) {
  if (!json.contains(key)) return;
  const nlohmann::json& value = json.at(key);
  if (!value.is_string() || !engine::ParseHexColor(value.get_ref<const std::string&>().c_str(), color)) {
    throw nlohmann::json::type_error::create(302, "not a colour like \"#rrggbb\": " + value.dump(), &value);
  }
}

}  // namespace

// The JSON library finds this overload through the namespace of PolicyStyle, so it has to stay in
// game.
void from_json(const nlohmann::json& json, PolicyStyle& style) {
  if (json.contains("type")) EnumFromJson(json.at("type"), style.type, StyleTypes, "policy style type");
  ReadColor(json, "windowColor", style.windowColor);
  ReadColor(json, "headerColor", style.headerColor);
  ReadColor(json, "bodyColor", style.bodyColor);
  ReadColor(json, "buttonColor", style.buttonColor);
  ReadColor(json, "buttonTextColor", style.buttonTextColor);
}

void from_json(const nlohmann::json& json, PolicyPopupConfig& config) {
  if (json.contains("orientation")) EnumFromJson(json.at("orientation"), config.orientation, Orientations, "orientation");
  if (json.contains("type")) EnumFromJson(json.at("type"), config.type, StyleTypes, "policy style type");
  engine::ReadField(json, "document", config.document);
  engine::ReadField(json, "styles", config.styles);
}

PolicyStyle PolicyPopupConfig::PickStyle() const {
  // List order matters among styles of one type: with type Light and the list Dark, Light, Light,
  // the second entry wins. With a Dark entry alone, that one is used despite its type.
  for (const PolicyStyle& style : styles) {
    if (style.type == type) return style;
  }
  // front() is undefined on an empty vector, hence the test.
  return styles.empty() ? PolicyStyle{} : styles.front();
}

}  // namespace game
