/*
 * Reads a flag's bands, layout and disc from JSON and hands them to a fighter's name tag.
 */
#include "game/progression/profile/FlagSprite.h"

#include <string>

#include "engine/core/JsonFields.h"
#include "engine/render/NameTag.h"

namespace game {

void FlagSprite::ApplyTo(engine::NameTag& tag) const {
  tag.SetFlagBands(_bands);
  tag.SetFlagVertical(_vertical);
  tag.SetFlagDisc(_disc, _discSize);
}

void from_json(const nlohmann::json& json, FlagSprite& flag) {
  engine::ReadField(json, "_bands", flag._bands);
  std::string layout = flag._vertical ? "vertical" : "horizontal";
  engine::ReadField(json, "_layout", layout);
  if (layout != "horizontal" && layout != "vertical") {
    // The starting text is a valid layout, so a bad one must have come from the field, and at()
    // finds it.
    throw nlohmann::json::other_error::create(501, "must be \"horizontal\" or \"vertical\"", &json.at("_layout"));
  }
  flag._vertical = layout == "vertical";
  engine::ReadField(json, "_disc", flag._disc);
  engine::ReadField(json, "_discSize", flag._discSize);
}

}  // namespace game
