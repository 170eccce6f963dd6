#pragma once
// A country's flag drawn from simple shapes: equal bands, horizontal (top first) or vertical
// (left first), and optionally a disc in the middle. Colours are "#rrggbb" in the assets.

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Color.h"

namespace engine {
class NameTag;
}

namespace game {

struct FlagSprite {
 public:
  // Top to bottom, or left to right when Vertical.
  const std::vector<engine::Color>& Bands() const { return _bands; }
  bool Vertical() const { return _vertical; }
  bool HasDisc() const { return _disc.a > 0; }
  const engine::Color& Disc() const { return _disc; }
  // Disc diameter as a share of the flag's height.
  float DiscSize() const { return _discSize; }

  // Draws this flag on a fighter's name tag; a flag without bands clears the tag's flag.
  void ApplyTo(engine::NameTag& tag) const;

  friend void from_json(const nlohmann::json& json, FlagSprite& flag);

 private:
  std::vector<engine::Color> _bands;
  bool _vertical = false;
  engine::Color _disc = engine::Colors::Clear;  // fully transparent: no disc
  float _discSize = 0.6f;
};

}  // namespace game
