/*
 * Carries a look's colours from JSON to the renderer: from_json fills the palette in place, and
 * ToEnvironment copies the sea, sky, fog, cloud and ambient values into a fresh Environment.
 */
#include "game/arena/WorldPalette.h"

#include "engine/core/JsonFields.h"

namespace game {

engine::Environment WorldPalette::ToEnvironment() const {
  engine::Environment environment;
  environment.ambient = _ambient;
  environment.skyTop = _skyTop;
  environment.skyHorizon = _skyHorizon;
  environment.fogColor = _fog;
  environment.seaColor = _sea;
  environment.cloudColor = _clouds;
  environment.cloudCover = _cloudCover;
  return environment;
}

// The JSON library finds this function by argument-dependent lookup, so it must keep its name and
// stay in the palette's namespace. The keys include the leading underscore and must match the
// asset's spelling.
void from_json(const nlohmann::json& json, WorldPalette& palette) {
  engine::ReadField(json, "_ground", palette._ground);
  engine::ReadField(json, "_cliff", palette._cliff);
  engine::ReadField(json, "_sea", palette._sea);
  engine::ReadField(json, "_skyTop", palette._skyTop);
  engine::ReadField(json, "_skyHorizon", palette._skyHorizon);
  engine::ReadField(json, "_fog", palette._fog);
  engine::ReadField(json, "_ambient", palette._ambient);
  engine::ReadField(json, "_clouds", palette._clouds);
  engine::ReadField(json, "_cloudCover", palette._cloudCover);
}

}  // namespace game
